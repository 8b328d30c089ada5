/*
 * Switches the child objects that serve as a boost button's faces, driven by the stock count given
 * to SetIcons and the chosen state given to IconActivation.
 */
#include "BoostButtonIcons.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "shell/localization/TextUtil.h"

namespace meta {

ENGINE_TYPE(BoostButtonIcons);

void BoostButtonIcons::Describe(engine::Fields<BoostButtonIcons>& fields) {
    fields("boostNeedToBuyIcon", &BoostButtonIcons::boostNeedToBuyIcon)(
        "boostUnselectedIcon", &BoostButtonIcons::boostUnselectedIcon)("boostSelectedIcon",
                                                                       &BoostButtonIcons::boostSelectedIcon);
}

void BoostButtonIcons::Init() {
    // One missing reference makes all three be looked up again by name, replacing those already
    // set. Once all are found, the calls from SetIcons and IconActivation end here.
    if (boostNeedToBuyIcon && boostUnselectedIcon && boostSelectedIcon) return;
    engine::Object& self = GetObject();
    boostNeedToBuyIcon = self.Find(kNeedToBuyName);
    boostUnselectedIcon = self.Find(kUnselectedName);
    boostSelectedIcon = self.Find(kSelectedName);
}

// A count of 3 shows the stock face with "3"; 0 or less shows the buy-more face and leaves the
// hidden count's text as it was.
void BoostButtonIcons::SetIcons(int boostAmount) {
    Init();
    const bool inStock = boostAmount > 0;
    if (boostNeedToBuyIcon) boostNeedToBuyIcon->SetActive(!inStock);
    if (boostSelectedIcon) boostSelectedIcon->SetActive(false);
    if (!boostUnselectedIcon) return;
    boostUnselectedIcon->SetActive(inStock);
    if (auto* count = boostUnselectedIcon->FindInChildren<engine::Text>(true); count && inStock)
        shell::TextUtil::SetText(*count, std::to_string(boostAmount));
}

// Does not touch the buy-more face, so it relies on an earlier SetIcons for that one.
void BoostButtonIcons::IconActivation(bool condition) {
    Init();
    if (boostSelectedIcon) boostSelectedIcon->SetActive(condition);
    if (boostUnselectedIcon) boostUnselectedIcon->SetActive(!condition);
}

}  // namespace meta

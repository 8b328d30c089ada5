/*
 * Shows the goal icons that match a TargetGroup and hides the rest. SetTargetUI goes through
 * DeactivateAllTargetUI, which calls Init, so it works even before Awake and starts with the
 * collected icons hidden, leaving none over from an earlier group.
 */
#include "TargetUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace level {

ENGINE_TYPE(TargetUIManager);

void TargetUIManager::Describe(engine::Fields<TargetUIManager>& fields) {
    fields("goalAmountText", &TargetUIManager::goalAmountText)("secondaryTargetParent",
                                                               &TargetUIManager::secondaryTargetParent);
    fields.Call("Init", &TargetUIManager::Init);
    fields.Call("DeactivateAllTargetUI", &TargetUIManager::DeactivateAllTargetUI);
}

void TargetUIManager::Init() {
    // The optionals count as set even when their lists are empty, so a display without icons is
    // also searched just once.
    if (mainTargets || secondaryTargets) return;
    mainTargets.emplace();
    secondaryTargets.emplace();
    // Icons switched off in the layout stay out; a display still hidden as a whole, such as a
    // window not yet open, collects the rest.
    for (TargetUI* icon : GetObject().FindAllInChildren<TargetUI>(true)) {
        if (!icon->GetObject().ActiveSelf()) continue;
        (icon->isSecondary ? *secondaryTargets : *mainTargets).emplace_back(icon);
        // Hiding the icon is why collecting must not be repeated: a second search would skip it as
        // switched off.
        icon->GetObject().SetActive(false);
    }
}

void TargetUIManager::DeactivateAllTargetUI() {
    Init();
    for (const auto* list : {&*mainTargets, &*secondaryTargets})
        for (const auto& icon : *list)
            if (icon) icon->GetObject().SetActive(false);
}

void TargetUIManager::SetTargetUI(const TargetGroup& targetGroup) {
    DeactivateAllTargetUI();
    for (const auto& icon : *mainTargets) {
        if (!icon || icon->target != targetGroup.target) continue;
        icon->GetObject().SetActive(true);
        // Only the first icon of the main goal is shown, whereas the secondary loop below shows
        // each icon whose goal is listed.
        break;
    }
    SetTargetValueText(fmt::format("{}", targetGroup.targetValue));
    const auto& wanted = targetGroup.additionalTargets;
    if (secondaryTargetParent) secondaryTargetParent->SetActive(!wanted.empty());
    for (const auto& icon : *secondaryTargets) {
        if (!icon) continue;
        const bool listed = std::find(wanted.begin(), wanted.end(), icon->secondaryTarget) != wanted.end();
        if (listed) icon->GetObject().SetActive(true);
    }
}

void TargetUIManager::SetTargetValueText(std::string stringToPass) {
    if (goalAmountText) goalAmountText->SetText(std::move(stringToPass));
}

}  // namespace level

/*
 * Fills UI texts in two ways: SetText takes finished wording and only shapes it for right-to-left
 * languages, while ChangeLocalizationOfTheText takes a key and leaves the translating to the
 * localised-text component when there is one.
 */
#include "TextUtil.h"

#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"

namespace shell {

void TextUtil::SetText(engine::Text& textComponent, std::string text) {
    engine::Object& object = textComponent.GetObject();
    // Only a missing component is added and set up; one already there keeps the terms it has.
    if (!object.Get<engine::LocalizedText>()) {
        auto& localize = object.Add<engine::LocalizedText>();
        localize.term.value = engine::Localization::kNoTerm;
        localize.SetSecondaryTerm(kFontTerm);
    }
    if (engine::Localization::IsRightToLeft())
        text = engine::Localization::FixRightToLeft(text, kRightToLeftLineLength);
    textComponent.SetText(std::move(text));
}

void LocalizationUtil::ChangeLocalizationOfTheText(engine::Text* textObject, const std::string& localizationKey) {
    if (!textObject) return;
    if (auto* localize = textObject->GetObject().Get<engine::LocalizedText>()) {
        localize->SetTerm(localizationKey);
        return;
    }
    textObject->SetText(engine::Localization::FixRightToLeft(engine::Localization::Translate(localizationKey)));
}

}  // namespace shell

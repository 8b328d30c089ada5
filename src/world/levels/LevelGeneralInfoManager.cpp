/*
 * Passes the heading's values on to its text, star row and difficulty label. LevelDetails calls
 * the two setters separately, so name and stars can change while the difficulty stays as it was.
 */
#include "LevelGeneralInfoManager.h"

#include "StarManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/localization/TextUtil.h"

namespace world {

ENGINE_TYPE(LevelGeneralInfoManager);

void LevelGeneralInfoManager::Describe(engine::Fields<LevelGeneralInfoManager>& fields) {
    fields("levelNameText", &LevelGeneralInfoManager::levelNameText)(
        "starManager", &LevelGeneralInfoManager::starManager)("starDifficultyContainer",
                                                              &LevelGeneralInfoManager::starDifficultyContainer)(
        "starDifficultyText", &LevelGeneralInfoManager::starDifficultyText);
}

void LevelGeneralInfoManager::SetNameAndStar(const std::string& levelName, int starCount) {
    if (levelNameText) shell::TextUtil::SetText(*levelNameText, levelName);
    if (starManager) starManager->SetStars(starCount);
}

void LevelGeneralInfoManager::SetDifficultyDetails(const std::string& text, engine::Color color) {
    if (!starDifficultyContainer) return;
    // An empty text hides the whole container, and its old text and colour remain untouched.
    starDifficultyContainer->SetActive(!text.empty());
    if (text.empty()) return;
    // The text is a localization term, unlike the level name, which is set as given.
    shell::LocalizationUtil::ChangeLocalizationOfTheText(starDifficultyText.Get(), text);
    if (auto* label = starDifficultyContainer->Get<engine::Image>()) label->color = color;
}

}  // namespace world

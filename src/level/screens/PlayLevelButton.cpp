/*
 * Labels a menu button with the number of the next level and starts that level on a click. Both
 * paths ask LevelToPlay, which settles the map through MapToPlay and may first load that map's
 * data into the shared CommonDataManager.
 */
#include "PlayLevelButton.h"

#include <fmt/format.h>

#include "MenuManager.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace level {

ENGINE_TYPE(PlayLevelButton);

namespace {

constexpr int kFirstMapIndex = 1;
constexpr const char* kLevelTerm = "Common/Level";

}  // namespace

void PlayLevelButton::Describe(engine::Fields<PlayLevelButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("levelText", &PlayLevelButton::levelText);
}

int PlayLevelButton::MapToPlay() {
    const auto& common = data::CommonDataManager::Instance;
    // A map ID of 0 or below counts as no current map, and the map at index 1 is used instead.
    if (common && common->MapID() > 0) return common->MapID();
    const auto* maps = data::MapRequirementsInfo::Instance();
    return maps ? maps->GetMapIDByMapIndex(kFirstMapIndex) : kFirstMapIndex;
}

int PlayLevelButton::LevelToPlay() {
    const auto& common = data::CommonDataManager::Instance;
    if (!common) return 0;
    // Loading on a mismatch keeps the level ID read below tied to the map that MapToPlay names.
    if (common->MapID() != MapToPlay() || !common->dataManager) common->SetDataManager(MapToPlay());
    return common->dataManager ? common->dataManager->GetPlayLastLevelButtonId() : 0;
}

void PlayLevelButton::OnEnable() {
    if (!levelText) return;
    const std::string format = engine::Localization::Translate(kLevelTerm);
    // Level IDs count from 0 and the label from 1, so ID 4 reads as 5.
    levelText->SetText(engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), LevelToPlay() + 1)));
}

void PlayLevelButton::OnButtonClick(std::string tag) {
    ButtonType::OnButtonClick(std::move(tag));
    auto* loader = GetObject().FindInParents<MenuManager>();
    if (!loader) return;
    const int level = LevelToPlay();
    loader->LoadGameCanvasAndStartTheGame(MapToPlay(), level);
}

}  // namespace level

/*
 * Names the highest bought map and its recommended level on the play button, and starts that level
 * on a tap. The texts are rebuilt from saved data at start, after downloaded assets have loaded
 * and after a language change. Drawing and tapping each call GetLastMapID afresh, so a tap follows
 * the save and not the label. A map whose food table is absent counts as not downloaded: its level
 * number is blank and a tap is passed on to that map's island.
 */
#include "LastLevelPlayButton.h"

#include <fmt/format.h>

#include "MapButton.h"
#include "data/bundles/LoadAssets.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "level/screens/MenuManager.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(LastLevelPlayButton);

namespace {

constexpr const char* kNameTerm = "Map{:02}Name";
constexpr const char* kLevelTerm = "Common/Level";

}  // namespace

void LastLevelPlayButton::Describe(engine::Fields<LastLevelPlayButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("additionalTime", &LastLevelPlayButton::additionalTime);
}

int LastLevelPlayButton::GetLastMapID() {
    // Counts down so that the first hit is the highest id; gaps do not matter. With maps 1, 2 and
    // 5 bought the result is 5.
    for (int map = data::CommonDataManager::TOTAL_MAP_COUNT; map >= 1; --map)
        if (data::SaveManager::GetIsMapPurchased(data::MapId::Text(map))) return map;
    return 1;
}

void LastLevelPlayButton::Awake() {
    ButtonType::Awake();
    if (auto* text = GetObject().Find("MapName/MapNameText")) mapName = text->Get<engine::Text>();
    if (auto* text = GetObject().Find("MapLevelNumber")) mapLevelNumber = text->Get<engine::Text>();
    // Held from Awake to OnDestroy, longer than the language listener, which OnEnable and
    // OnDisable add and remove.
    data::LoadAssets::DownloadedAssetsLoaded.Add(this, &LastLevelPlayButton::SetTheTextsOfPlayButton);
}

void LastLevelPlayButton::OnDestroy() {
    data::LoadAssets::DownloadedAssetsLoaded.Remove(this, &LastLevelPlayButton::SetTheTextsOfPlayButton);
}

void LastLevelPlayButton::OnEnable() {
    engine::Localization::OnLanguageChanged.Add(this, &LastLevelPlayButton::OnLanguageChanged);
}

void LastLevelPlayButton::OnDisable() {
    engine::Localization::OnLanguageChanged.Remove(this, &LastLevelPlayButton::OnLanguageChanged);
}

void LastLevelPlayButton::Start() {
    // Until the player picks a restaurant, the one this button names is the current one, so that
    // whatever reads the current map's data in the main menu finds some.
    auto& common = data::CommonDataManager::Instance;
    // Id 0 means that no map has been chosen; a choice already made is left alone.
    if (common && common->MapID() == 0) common->SetDataManager(GetLastMapID());
    SetTheTextsOfPlayButton();
}

void LastLevelPlayButton::OnLanguageChanged() {
    SetTheTextsOfPlayButton();
}

void LastLevelPlayButton::ShowMapName(int mapID) {
    if (mapName) mapName->SetText(engine::Localization::Translate(fmt::format(kNameTerm, mapID)));
}

void LastLevelPlayButton::SetTheTextsOfPlayButton() {
    const int map = GetLastMapID();
    ShowMapName(map);
    // Built for the named map instead of taking the current one, so drawing the label does not
    // change which map is selected.
    const data::DataManager data(map);
    if (!mapLevelNumber) return;
    if (!data.FoodTypeMap()) {
        mapLevelNumber->SetText({});
        return;
    }
    // The translated text is itself the format string, and the recommended level counts from zero:
    // a result of 4 is shown as 5.
    const std::string format = engine::Localization::Translate(kLevelTerm);
    mapLevelNumber->SetText(
        engine::Localization::FixRightToLeft(fmt::format(fmt::runtime(format), data.GetRecommendedLevel() + 1)));
}

void LastLevelPlayButton::OnButtonClick(const std::string& tag) {
    ButtonType::OnButtonClick(tag);
    if (auto& sounds = shell::SoundManagerWwise::Instance)
        sounds->PlayEvent(shell::SoundManagerWwise::ui_level_selected);
    const int map = GetLastMapID();
    auto& common = data::CommonDataManager::Instance;
    if (!common) return;
    // Must come before DataManager() is read below, because that gives the data of the current
    // map.
    common->SetDataManager(map);
    const auto& data = common->DataManager();
    if (data && data->FoodTypeMap()) {
        if (auto* loader = GetObject().FindInParents<level::MenuManager>())
            loader->LoadGameCanvasAndStartTheGame(map, data->GetPlayLastLevelButtonId());
        return;
    }
    // The map's content is still to be downloaded: its island opens the window that does it.
    engine::Scene* scene = GetObject().GetScene();
    if (!scene) return;
    // Passes the tap to the island of the same map, which fills the window itself. Without such an
    // island nothing opens.
    for (MapButton* island : scene->Root().FindAllInChildren<MapButton>())
        if (island->MapID() == map) return island->OnButtonClick(kUntagged);
}

}  // namespace world

// The driver's shortcuts: commands that take a script straight to a screen or a level.

#include <fmt/format.h>

#include <cmath>

#include "Driver.h"
#include "Tree.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/maps/DataManager.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "data/tables/FoodTypeMap.h"
#include "data/tables/SlotTypeMap.h"
#include "data/upgrades/UpgradeLevels.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "level/screens/MenuManager.h"
#include "meta/energy/EnergyManager.h"
#include "shell/menus/MenuSystem.h"

namespace driver {

namespace {

constexpr double kMenuSettleSeconds = 5.0;
constexpr double kLevelStartSeconds = 15.0;
constexpr int kLevelsPerMap = 40;
constexpr const char* kMainMenuScene = "MainMenu";

int ParseWhole(const std::string& text, int low, int high, const char* what) {
    int64_t value = 0;
    if (!engine::text::ParseInt(text, value) || value < low || value > high)
        throw CommandFailed(fmt::format("{} must be a whole number from {} to {}", what, low, high));
    return static_cast<int>(value);
}

// What a player would have after reaching the level: the map bought, a star on every earlier
// level that has none, and a full energy bar.
void PrepareProgress(int mapID, int levelID) {
    // The first-run values the game logo sets on the way in (the first experience level among them).
    if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
    // Such a player has opened the game before: the main menu does not send them to the first level
    // again, nor start the menu tutorial over.
    data::SaveManager::SetFirstOpen(true);
    const std::string mapName = data::MapId::Text(mapID);
    data::SaveManager::SaveIsMapPurchased(mapName, true);
    data::LevelUnlockInfo stars = data::SaveManager::GetLevelUnlockInfo(mapName).value_or(data::LevelUnlockInfo());
    if (stars.LevelStars.size() < static_cast<size_t>(levelID)) stars.LevelStars.resize(levelID);
    for (int level = 0; level < levelID; ++level)
        if (stars.LevelStars[level] == 0) stars.LevelStars[level] = 1;
    data::SaveManager::SaveLevelUnlockInfo(mapName, stars);
    const meta::EnergyManager* energy = meta::EnergyManager::Instance();
    const int full = energy ? energy->MaxEnergyCount() : meta::EnergyManager::kDefaultMaxEnergyCount;
    if (data::SaveManager::GetMoneyCount(data::MoneyType::Health) < full)
        data::SaveManager::SetMoneyCount(data::MoneyType::Health, full);
    // The map's data is read again from the saved records, as when a player picks the map.
    if (auto* common = data::CommonDataManager::Instance.Get()) common->SetDataManager(mapID);
}

// The upgrade key of a dish or station, from its key ("Cooker_0") or its template's base name ("Grill").
std::string UpgradeKey(int mapID, const std::string& name) {
    if (const auto foods = data::DataManager::LoadData<data::FoodTypeMap>(mapID, "FoodTypeMap"))
        for (const auto& entry : foods->foodTypeEntries)
            if (entry.prefabName == name) return entry.foodData.ToString();
    if (const auto slots = data::DataManager::LoadData<data::SlotTypeMap>(mapID, "SlotTypeMap"))
        for (const auto& entry : slots->slotTypeEntries)
            if (entry.slotName == name) return data::EnumName(entry.slotType);
    return name;
}

level::MenuManager* FindMenuManager() {
    engine::Scene* scene = engine::Scenes::Active();
    if (!scene || scene->Name() != kMainMenuScene) return nullptr;
    return scene->Root().FindInChildren<level::MenuManager>(true);
}

shell::MenuSystem& MenuStack() {
    engine::Scene* scene = engine::Scenes::Active();
    auto* menus = scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
    if (!menus) throw CommandFailed("this scene has no menu stack");
    return *menus;
}

}  // namespace

void Driver::PassUntil(const std::function<bool()>& done, double limit, const std::string& what) {
    const long frames = std::lround(limit / kFrameSeconds);
    for (long i = 0; i <= frames; ++i) {
        if (done()) return;
        if (i < frames) RunFrames(1);
    }
    throw CommandFailed(fmt::format("{} within {} s", what, limit));
}

void Driver::Show(const Command& command) {
    if (command.args.size() != 1) throw CommandFailed("usage: show SCREEN");
    const std::string& name = command.args[0];
    shell::MenuSystem& menus = MenuStack();
    if (!menus.GetScreen(name)) throw CommandFailed(fmt::format("the menu stack has no screen {}", name));
    PassUntil([&] { return !menus.MenuChangeLock(); }, kMenuSettleSeconds, "the menus did not settle");
    menus.ShowScreenByName(name);
    PassUntil([&] { return !menus.MenuChangeLock() && !FindShowing(name).empty(); }, kMenuSettleSeconds,
              fmt::format("{} did not show", name));
}

// Runs an operation that scene wiring may bind to a control but nothing in the game calls, on the
// first active object whose path ends with the target.
void Driver::Call(const Command& command) {
    if (command.args.size() != 2) throw CommandFailed("usage: call TARGET KIND.OPERATION");
    const std::string& call = command.args[1];
    const size_t dot = call.find('.');
    if (dot == std::string::npos) throw CommandFailed("usage: call TARGET KIND.OPERATION");
    const std::string kind = call.substr(0, dot);
    const std::string operationName = call.substr(dot + 1);
    for (engine::Object* object : FindAny(command.args[0])) {
        if (!object->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            engine::Component& component = object->ComponentAt(i);
            const engine::TypeInfo* type = component.Type();
            if (!type || type->name != kind) continue;
            const engine::OperationInfo* operation = type->FindOperation(operationName);
            if (!operation) throw CommandFailed(fmt::format("{} has no operation {}", kind, operationName));
            if (operation->argument != engine::CallArgument::Kind::None)
                throw CommandFailed(fmt::format("{} takes an argument", call));
            operation->invoke(type->castComponent(component), engine::CallArgument{});
            RunFrames(1);
            return;
        }
    }
    throw CommandFailed(fmt::format("no active {} with a {}", command.args[0], kind));
}

}  // namespace driver

namespace driver {

void Driver::Level(const Command& command) {
    if (command.args.size() != 2) throw CommandFailed("usage: level MAP N");
    const int mapID = ParseWhole(command.args[0], 1, data::MapId::kTotalMapCount, "MAP");
    const int levelID = ParseWhole(command.args[1], 1, kLevelsPerMap, "N") - 1;
    PrepareProgress(mapID, levelID);
    // From a fresh main menu, as after leaving a level, whatever the screens showed before.
    engine::Time::SetScale(1);
    engine::Scenes::Load(kMainMenuScene);
    RunFrames(1);
    PassUntil([] { return FindMenuManager() && !MenuStack().MenuChangeLock(); }, kLevelStartSeconds,
              "the main menu did not open");
    FindMenuManager()->LoadGameCanvasAndStartTheGame(mapID, levelID);
    PassUntil(
        [levelID] {
            const level::GamePlayController* level = level::GamePlayController::Instance.Get();
            return level && level->lastPlayedLevelID == levelID && !level->isGameFinished &&
                   !FindShowing(level::GamePlayController::kGameMenuName).empty();
        },
        kLevelStartSeconds, fmt::format("level {} of map {} did not start", levelID + 1, mapID));
}

}  // namespace driver

namespace driver {

void Driver::Upgrade(const Command& command) {
    if (command.args.size() != 3) throw CommandFailed("usage: upgrade MAP NAME LEVEL");
    const int mapID = ParseWhole(command.args[0], 1, data::MapId::kTotalMapCount, "MAP");
    const int upgradeLevel =
        ParseWhole(command.args[2], data::UpgradeLevels::kLowestLevel, data::UpgradeLevels::kTopLevel, "LEVEL");
    if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
    const std::string mapName = data::MapId::Text(mapID);
    const auto saved = data::SaveManager::GetMapUpgradeInfo(mapName);
    data::UpgradeInfo upgrades = saved ? data::UpgradeLevels::From(mapID, *saved)
                                       : data::UpgradeLevels::New(mapID, data::UpgradeLevels::kLowestLevel);
    if (command.args[1] == "all") {
        // Every dish, station and decor object of the map, as a player who has bought everything.
        for (auto& entry : upgrades.UpgradeValues) entry.second = upgradeLevel;
    } else {
        const std::string key = UpgradeKey(mapID, command.args[1]);
        int* value = upgrades.UpgradeValues.Find(key);
        if (!value) throw CommandFailed(fmt::format("map {} has nothing to upgrade called {}", mapID, command.args[1]));
        *value = upgradeLevel;
    }
    data::SaveManager::SaveMapUpgradeInfo(mapName, upgrades);
    if (auto* common = data::CommonDataManager::Instance.Get()) common->SetDataManager(mapID);
}

}  // namespace driver

// The driver's checks for long random runs and for kills: the way back to the world map, and a
// line of what the save holds of money, restaurants, upgrades and store purchases.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdio>
#include <vector>

#include "Driver.h"
#include "Tree.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "local/LocalStore.h"
#include "world/interior/InteriorVisualsController.h"

namespace driver {

namespace {

constexpr const char* kWorldMapPlayButton = "MapsMenu/PlayButton";
// Where the back key does not lead towards the world map, a player takes these: the pause
// menus' way home, the terms, the way in as a guest and the story's skip.
constexpr std::array<const char*, 5> kWaysHome = {"PauseMenu/MainMenuButton", "PauseMenu/HomeButton", "Approve",
                                                  "GuestButton", "SkipButton"};
constexpr double kReachStepSeconds = 1.5;
constexpr double kDefaultReachSeconds = 120;

constexpr std::array<data::MoneyType, 5> kBoosts = {
    data::MoneyType::BoostMoreCustomer, data::MoneyType::BoostSecondChance, data::MoneyType::BoostDoublePrice,
    data::MoneyType::BoostInstantCook, data::MoneyType::BoostBurnProof};

bool WorldMapInReach() {
    const auto showing = FindShowing(kWorldMapPlayButton);
    return !showing.empty() && TapReaches(*showing.front());
}

engine::Object* WayHome() {
    for (const char* target : kWaysHome) {
        const auto showing = FindShowing(target);
        if (!showing.empty() && TapReaches(*showing.front())) return showing.front();
    }
    return nullptr;
}

int Money(data::MoneyType type) {
    return data::SaveManager::GetMoneyCount(type);
}

}  // namespace

// A player who wants the world map: the back key, or the way home where there is one, a step at
// a time, until the map's Play button shows and a tap would reach it.
void Driver::ReachMap(const Command& command) {
    NeedArgs(command, 0, 1, "[SECONDS]");
    const double limit = command.args.empty() ? kDefaultReachSeconds : ParseSeconds(command, 0);
    for (int step = 0; step * kReachStepSeconds <= limit; ++step) {
        if (WorldMapInReach()) {
            Print(fmt::format("reach-map: the world map after {} steps\n", step));
            return;
        }
        if (engine::Object* way = WayHome()) {
            const auto corners = way->WorldCorners();
            TapAt(engine::Screen::ToPixels((corners[0] + corners[2]) * 0.5f));
        } else {
            engine::Input::Back();
            RunFrames(1);
        }
        PassSeconds(kReachStepSeconds);
    }
    throw CommandFailed(fmt::format("the world map was not in reach within {} s; showing:\n{}", limit, PrintTree()));
}

void Driver::Ledger(const Command& command) {
    NeedArgs(command, 0, 1, "[MOMENT]");
    PrintLedger(command.args.empty() ? "now" : command.args[0]);
}

// One line, flushed at once so that a kill right after leaves it in the output.
void Driver::PrintLedger(const std::string& moment) {
    if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
    std::vector<int> maps;
    int upgradeLevels = 0;
    for (int map = 1; map <= data::MapId::kTotalMapCount; ++map) {
        const std::string name = data::MapId::Text(map);
        if (data::SaveManager::GetIsMapPurchased(name)) maps.push_back(map);
        if (const auto upgrades = data::SaveManager::GetMapUpgradeInfo(name))
            for (const auto& [key, level] : upgrades->UpgradeValues) upgradeLevels += level;
    }
    const auto building = world::InteriorVisualsController::SavedRecord();
    int boosts = 0;
    for (const data::MoneyType boost : kBoosts) boosts += Money(boost);
    Print(fmt::format(
        "ledger: {}: coins={} diamonds={} tickets={} energy={} boosts={} maps={} upgrades={} "
        "building={} purchases={}\n",
        moment, Money(data::MoneyType::Coin), Money(data::MoneyType::Diamond), Money(data::MoneyType::Ticket),
        Money(data::MoneyType::Health), boosts, fmt::join(maps, ","), upgradeLevels, building ? building->Count() : 0,
        engine::Preferences::GetLong(local::LocalStore::kTransactionCountKey)));
    std::fflush(stdout);
}

}  // namespace driver

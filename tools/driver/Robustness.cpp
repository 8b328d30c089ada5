// The driver's checks for long random runs and for kills: the way back to the world map, and a
// line of what the save holds of money, restaurants, upgrades and store purchases.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Driver.h"
#include "Tree.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "level/GamePlayController.h"
#include "local/LocalStore.h"
#include "tutorial/GameTutorialManager.h"
#include "world/interior/InteriorVisualsController.h"

namespace driver {

namespace {

constexpr const char* kWorldMapPlayButton = "MapsMenu/PlayButton";
// Where the back key does not lead towards the world map, a player takes these: the warning that
// leaving a level costs energy accepted, the pause menus' way home, a level's pause button, the
// terms, the way in as a guest, the story's skip, and the level menu's own back button (its back
// key is ignored while a menu lesson runs, the button is not).
constexpr std::array<const char*, 8> kWaysHome = {"IfYouLeavePopUp/Window/Buttons/Accept",
                                                  "PauseMenu/Window/Buttons/MainMenuButton",
                                                  "PauseMenu/Window/HomeButton",
                                                  "GameMenu/PauseButton",
                                                  "Approve",
                                                  "GuestButton",
                                                  "SkipButton",
                                                  "MainMenu(LevelMenu)/BackButton"};

constexpr const char* kMenuLessonFocus = "FocusMask/Focus";
// The store's own dialog covers everything, a lesson's hand included: a player cancels it first.
constexpr const char* kStoreDialogCancel = "StoreDialog/Window/Buttons/Cancel";
constexpr double kReachStepSeconds = 1.5;
constexpr double kDefaultReachSeconds = 120;

constexpr std::array<data::MoneyType, 5> kBoosts = {
    data::MoneyType::BoostMoreCustomer, data::MoneyType::BoostSecondChance, data::MoneyType::BoostDoublePrice,
    data::MoneyType::BoostInstantCook, data::MoneyType::BoostBurnProof};

bool WorldMapInReach() {
    const auto showing = FindShowing(kWorldMapPlayButton);
    return !showing.empty() && TapReaches(*showing.front());
}

// A greyed-out button is no way home: the player tries the back key instead.
engine::Object* WayHome() {
    for (const char* target : kWaysHome) {
        const auto showing = FindShowing(target);
        if (showing.empty() || !TapReaches(*showing.front())) continue;
        const auto* button = showing.front()->Get<engine::Button>();
        if (!button || button->interactable) return showing.front();
    }
    return nullptr;
}

bool LessonHoldsLevel() {
    const auto* level = level::GamePlayController::Instance.Get();
    const tutorial::GameTutorialManager* lessons = level ? level->TutorialManager() : nullptr;
    return lessons && lessons->IsTutorialActive() && !level->isGameFinished;
}

engine::Object* StoreDialogCancel() {
    const auto showing = FindShowing(kStoreDialogCancel);
    return !showing.empty() && TapReaches(*showing.front()) ? showing.front() : nullptr;
}

glm::vec2 Middle(const engine::Object& target) {
    const auto corners = target.WorldCorners();
    return engine::Screen::ToPixels((corners[0] + corners[2]) * 0.5f);
}

int Money(data::MoneyType type) {
    return data::SaveManager::GetMoneyCount(type);
}

}  // namespace

// A player who wants the world map: the store's dialog cancelled, a level that a lesson holds played to its end, the
// button that a lesson over the menus shows, else the way home where there is one, else the back key, a step at a time,
// until the map's Play button shows and a tap would reach it.
void Driver::ReachMap(const Command& command) {
    NeedArgs(command, 0, 1, "[SECONDS]");
    const double limit = command.args.empty() ? kDefaultReachSeconds : ParseSeconds(command, 0);
    for (int step = 0; step * kReachStepSeconds <= limit; ++step) {
        if (WorldMapInReach()) {
            Print(fmt::format("reach-map: the world map after {} steps\n", step));
            return;
        }
        // A level with a lesson cannot be left: the player follows the cook to the level's end.
        if (engine::Object* cancel = StoreDialogCancel()) {
            TapAt(Middle(*cancel));
        } else if (LessonHoldsLevel()) {
            Command play{"autoplay", {}, command.file, command.line};
            Autoplay(play);
        } else if (const auto hand = LessonHand()) {
            // A lesson over the menus goes on only by the button its hand shows.
            TapAt(engine::Screen::ToPixels(*hand));
        } else if (!FindShowing(kMenuLessonFocus).empty()) {
            // Between two steps of such a lesson the player waits for its hand.
        } else if (engine::Object* way = WayHome()) {
            if (std::getenv("GRILLMONT_BOT_TRACE")) std::fprintf(stderr, "reach-map: %s\n", way->Path().c_str());
            TapAt(Middle(*way));
        } else {
            if (std::getenv("GRILLMONT_BOT_TRACE")) std::fprintf(stderr, "reach-map: back\n");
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

/*
 * Plays the game's maps through its own screens: it taps, scrolls and waits as a player would,
 * buys upgrades between levels and counts the stars won. Driver::Campaign parses the command, runs
 * a CampaignRun and compares its stars with the number asked for. The run prepares the save, buys
 * each later map of a whole game, opens the level list and repeats a level until its stars are
 * full or a goal is given up. Progress is read back from the save and the level's controller,
 * while plays_, spent_, maxRetries_ and givenUp_ gather the totals. A wait that runs out ends the
 * run with CommandFailed.
 */
#include "Campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Driver.h"
#include "Tree.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "data/economy/EconomyCalculator.h"
#include "data/maps/DataManager.h"
#include "data/maps/MapRequirementsInfo.h"
#include "data/save/MapId.h"
#include "data/save/SaveManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "level/GamePlayController.h"
#include "meta/energy/EnergyManager.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusMaskManager.h"
#include "tutorial/tutor/Tutor.h"
#include "tutorial/tutor/TutorPointer.h"
#include "world/interior/InteriorVisualsController.h"
#include "world/upgrades/InfoBox.h"
#include "world/upgrades/UpgradeMenu.h"

namespace driver {

namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kLevelTab = "TabGroup/LevelTab";
constexpr const char* kUpgradeButton = "InfoBox/ButtonHolder/UpgradeButton";
constexpr const char* kUpgradeList = "UpgradeWindow/List";
constexpr const char* kLevelList = "LevelList/View";
constexpr const char* kMapScroll = "MapsMenu/Scroll View";
// Limits and pauses are in seconds of driver frames. Loops that poll for themselves divide them by
// Driver::kFrameSeconds and count frames, so the limits hold however fast the frames run.
constexpr double kScreenSeconds = 20;
constexpr double kLevelStartSeconds = 15;
// The pause after a tap, so that the menus can answer before the next look at them.
constexpr double kMenuStepSeconds = 0.6;
constexpr double kLookSeconds = 0.25;
constexpr double kSettleSeconds = 1.0;
// Compared with the name of the top screen in TapNamed, which closes this popup whenever it covers
// some other target.
constexpr const char* kOfferPopup = "CampaignMenu";
constexpr const char* kLevelName = "LevelDetails/GeneralInfo/Name/Text";
// The longest drag of one try, along the list's own axis. It is in the units of WorldCorners, as
// DragFrom turns points into pixels only when it sends them.
constexpr float kListSwipe = 500;
constexpr float kMapSwipe = 900;
constexpr int kScrollTries = 12;
// The share of its distance from the list's middle that a target is dragged at each try.
constexpr float kApproachShare = 0.5f;
// From the last quarter of a map on, coins are kept for the next restaurant.
constexpr int kSaveForNextMapFromLevel = 31;
// A station's upgrade is worth more to a player than a dish's, and both more than decor's.
constexpr float kSlotWeight = 1.0f;
// A weight multiplies the price and the lowest product is bought first, so a larger weight puts a
// thing further back. A dish at 100 coins counts as 125 and loses to a station at 120.
constexpr float kFoodWeight = 1.25f;
constexpr float kInteriorWeight = 1.5f;

// Reads into 64 bits first, so that a number too large for an int is refused rather than cut
// short: 3000000000 fails the range check. The text in what only names the setting in the error.
int ParseInt(const std::string& text, const std::string& what) {
    int64_t value = 0;
    if (!engine::text::ParseInt(text, value) || value < 0 || value > std::numeric_limits<int>::max())
        throw CommandFailed(fmt::format("{} must be a whole number of at least 0", what));
    return static_cast<int>(value);
}

// Looked up afresh on each call, because loading a scene replaces the objects below the root. Null
// while no scene is active, and callers must allow for that.
shell::MenuSystem* Menus() {
    engine::Scene* scene = engine::Scenes::Active();
    return scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
}

// The name of the screen or popup on top, or empty while no menu stack is up.
std::string TopName() {
    shell::MenuSystem* menus = Menus();
    shell::MenuScreen* top = menus ? menus->CurrentScreen(false) : nullptr;
    return top ? top->GetObject().Name() : std::string();
}

// False also while there is no menu stack at all, so waiting on it covers a scene that is still
// loading. Input sent during a menu change could be lost, which is why taps and Back wait for
// this.
bool MenusSettled() {
    shell::MenuSystem* menus = Menus();
    return menus && menus->IsInitialized() && !menus->MenuChangeLock();
}

// An object without a Button of its own counts as interactable; only a button that is switched off
// says no.
bool Interactable(const engine::Object& object) {
    const auto* button = object.Get<engine::Button>();
    return !button || button->IsInteractable();
}

// The midpoint of a diagonal, which is right for a rectangle whatever its pivot or size.
glm::vec2 Centre(const engine::Object& object) {
    const auto corners = object.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Whether a tap at the object's centre reaches it or something inside it. A list's frame behind a
// half-hidden entry does not count: the entry must be scrolled into view.
bool LevelRunning() {
    // The controller is still there after a level ends, and PlayOnce reads the result from it
    // then. Its mere presence therefore does not mean that a level runs; the finished flag must be
    // looked at too.
    const level::GamePlayController* running = level::GamePlayController::Instance.Get();
    return running && !running->isGameFinished;
}

// Whether a lesson of the level list or its tabs still waits for its next button.
bool MenuLessonRuns() {
    // The level menu and the three upgrade tabs each keep a lesson of their own, so one that
    // continues in any of them is enough.
    for (const char* menu : {tutorial::FocusMaskManager::kLevelMenuName, "Slot", "Food", "Interior"})
        if (tutorial::FocusMaskManager::Continues(menu)) return true;
    return false;
}

int Coins() {
    return data::SaveManager::GetMoneyCount(data::MoneyType::Coin);
}
int Diamonds() {
    return data::SaveManager::GetMoneyCount(data::MoneyType::Diamond);
}

// The experience level and points as the log prints them and the csv's last two columns.
std::string Experience() {
    return fmt::format("experience level {} ({} xp)", data::SaveManager::GetExperienceLevel(),
                       data::SaveManager::GetExperiencePoints());
}
// Yields two csv fields with the comma between them, so a row's format string needs just one
// placeholder for both.
std::string ExperienceColumns() {
    return fmt::format("{},{}", data::SaveManager::GetExperienceLevel(), data::SaveManager::GetExperiencePoints());
}

const char* GoalName(level::MainTarget target) {
    switch (target) {
        case level::MainTarget::Coin: return "coins";
        case level::MainTarget::Customer: return "guests";
        case level::MainTarget::Order: return "dishes";
        case level::MainTarget::Like: return "likes";
    }
    // Reached only by a value outside the four cases, so the log and the csv still get some text.
    return "?";
}

// A key the save does not hold gives 0. NextPurchase passes over levels below 1, so such a thing
// is never offered for buying.
int LevelAt(const data::UpgradeInfo& upgrades, const std::string& key) {
    const int* level = upgrades.UpgradeValues.Find(key);
    return level ? *level : 0;
}

// The entry at index level is the price of going from that level to the next. With prices {0, 100,
// 250, 600}, level 2 gives 250, the cost of reaching level 3, and level 4 gives -1 because no
// entry is left.
int PriceAt(const std::vector<int>& prices, int level) {
    return level >= 0 && static_cast<size_t>(level) < prices.size() ? prices[static_cast<size_t>(level)] : -1;
}

}  // namespace

CampaignSettings CampaignSettings::Parse(const Command& command) {
    CampaignSettings settings;
    size_t first = 0;
    // Only the first word may stand without an equals sign, and it is the map. "campaign 3
    // coins=500" sets map 3 and starts the loop at index 1; "campaign coins=500" starts it at 0
    // and is refused further down for want of a map.
    if (!command.args.empty() && command.args[0].find('=') == std::string::npos) {
        settings.map = ParseInt(command.args[0], "MAP");
        // Zero is refused here because map 0 means the whole game in the rest of the code, and
        // that is chosen by leaving the map out.
        if (settings.map < 1 || settings.map > data::MapId::kTotalMapCount)
            throw CommandFailed(fmt::format("MAP must be from 1 to {}", data::MapId::kTotalMapCount));
        first = 1;
    }
    for (size_t i = first; i < command.args.size(); ++i) {
        const std::string& word = command.args[i];
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw CommandFailed(
                "usage: campaign [MAP] [coins=N] [diamonds=N] [level=N] [xp=N] [purse=saved] [pace=TAPS_PER_S] "
                "[upgrades=no] [stars=N] [csv=FILE]");
        // Split at the first equals sign, so a value such as a csv path may contain more of them.
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        if (key == "coins") {
            settings.coins = ParseInt(value, "coins");
        } else if (key == "diamonds") {
            settings.diamonds = ParseInt(value, "diamonds");
        } else if (key == "level") {
            settings.experienceLevel = ParseInt(value, "level");
            if (settings.experienceLevel < data::SaveManager::kFirstExperienceLevel)
                throw CommandFailed("level is an experience level, from 1");
        } else if (key == "xp") {
            settings.experiencePoints = ParseInt(value, "xp");
        } else if (key == "purse") {
            if (value != "saved") throw CommandFailed("purse is saved: the purse the save holds");
            settings.savedPurse = true;
        } else if (key == "pace") {
            if (!engine::text::ParseFloat(value, settings.pace) || settings.pace <= 0)
                throw CommandFailed("pace must be a positive number of taps a second");
        } else if (key == "upgrades") {
            if (value != "yes" && value != "no") throw CommandFailed("upgrades is yes or no");
            settings.upgrades = value == "yes";
        } else if (key == "stars") {
            settings.stars = ParseInt(value, "stars");
        } else if (key == "csv") {
            settings.csv = value;
        } else {
            throw CommandFailed(fmt::format("campaign knows no setting \"{}\"", key));
        }
    }
    // These checks come after the loop because the settings may be given in any order.
    // StartFromSave sets no purse and no experience, so values given without a map would otherwise
    // be dropped in silence.
    if (settings.map == 0 && (settings.coins > 0 || settings.diamonds > 0))
        throw CommandFailed("the whole game starts from a new save: name a MAP to start from a purse");
    if (settings.map == 0 && (settings.experienceLevel > 0 || settings.experiencePoints > 0))
        throw CommandFailed("the whole game starts from a new save: name a MAP to start at an experience level");
    // StartWithPurse writes the points only together with a level, so points alone would have no
    // effect.
    if (settings.experiencePoints > 0 && settings.experienceLevel == 0)
        throw CommandFailed("xp counts towards a level: give the level too");
    return settings;
}

// What to buy next: a thing of one upgrade tab and the price of its next level.
struct CampaignRun::Purchase {
    std::string tab;  // "SlotTab", "FoodTab" or "InteriorTab"
    std::string key;  // the thing's upgrade key, which names its button
    // The level after the purchase. Buy compares it with the save at the end to make sure that the
    // upgrade took hold.
    int toLevel = 0;
    int coins = 0;
    int diamonds = 0;
    int buildSeconds = 0;  // decor takes time to build
    // Used only to rank candidates in NextPurchase; what is paid and checked is the plain price.
    float weight = 1;
};

// The csv is opened before anything is played, so a path that cannot be written fails at once
// instead of after hours of play. An existing file is emptied. csv_ carries fclose as its deleter
// and thus also closes the file when an exception ends the run.
CampaignRun::CampaignRun(Driver& driver, CampaignSettings settings)
    : driver_(driver), settings_(std::move(settings)), csv_(nullptr, &std::fclose) {
    if (settings_.csv.empty()) return;
    csv_.reset(std::fopen(settings_.csv.c_str(), "w"));
    if (!csv_) throw CommandFailed(fmt::format("cannot write {}", settings_.csv));
    // Every row kind shares these columns and leaves blank what does not apply: plays have no item
    // or price, purchases no goal or result. Adding a column means changing the comma counts in
    // WriteCosts, BuyMap, Buy and Report as well.
    std::fputs(
        "kind,map,level,sublevel,attempt,goal,target,reached,passed,earned,coins,diamonds,spent,item,price,"
        "experience,xp\n",
        csv_.get());
}

CampaignRun::~CampaignRun() = default;

void CampaignRun::Say(const std::string& text) {
    driver_.Print("campaign: " + text + "\n");
}

// With a map named, the loop runs once and BuyMap is not called, since StartWithPurse has already
// marked that map as bought. In a whole game the first map needs no purchase, and the first map
// that cannot be bought ends the run.
int CampaignRun::Run() {
    const int firstMap = settings_.map == 0 ? 1 : settings_.map;
    const int lastMap = settings_.map == 0 ? data::MapId::kTotalMapCount : settings_.map;
    if (settings_.map == 0)
        StartFromSave();
    else
        StartWithPurse();
    int stars = 0;
    for (int map = firstMap; map <= lastMap; ++map) {
        if (map > 1 && settings_.map == 0 && !BuyMap(map)) break;
        stars += PlayMap(map);
    }
    // Counts the maps of the whole range, also those the player never reached, so a game that ends
    // early shows the stars it missed.
    const int possible = (lastMap - firstMap + 1) * kLevelsPerMap * kStarsPerLevel;
    Say(fmt::format("{} plays, at most {} retries of a goal, {} goals given up{}{}", plays_, maxRetries_,
                    givenUp_.size(), givenUp_.empty() ? "" : ": ", fmt::join(givenUp_, ", ")));
    driver_.Print(fmt::format("stars: {}/{}\n", stars, possible));
    return stars;
}

// A player who has opened the game before, with the map bought and the stated purse.
void CampaignRun::StartWithPurse() {
    // The save must exist before values are written to it, and all of them are written before the
    // main menu loads, so the menu finds the finished state as it opens.
    if (!data::SaveManager::HasInitialized()) data::SaveManager::Init();
    data::SaveManager::SetFirstOpen(true);
    data::SaveManager::SetTutorialDone(true);
    data::SaveManager::SaveIsMapPurchased(data::MapId::Text(settings_.map), true);
    // The world map opens on the restaurant the player reached last.
    data::SaveManager::SetLastUnlockedMapID(settings_.map);
    // With purse=saved the coins and diamonds settings are ignored and the save's own money stays.
    if (!settings_.savedPurse) {
        data::SaveManager::SetMoneyCount(data::MoneyType::Coin, settings_.coins);
        data::SaveManager::SetMoneyCount(data::MoneyType::Diamond, settings_.diamonds);
    }
    // A player who reaches a later map has long since had the level-ups, and their diamonds,
    // that a newcomer's first plays would bring.
    if (settings_.experienceLevel > 0) {
        // Without a level setting, the experience in the save is left as it is.
        data::SaveManager::SetExperienceLevel(settings_.experienceLevel);
        data::SaveManager::SetExperiencePoints(settings_.experiencePoints);
    }
    engine::Time::SetScale(1);
    engine::Scenes::Load(kMainMenuScene);
    driver_.RunFrames(1);
    // Waits for the base menu by name, not just for settled menus, so play does not begin under
    // another screen that opens first.
    driver_.PassUntil([] { return MenusSettled() && TopName() == shell::MenuSystem::kBaseMenuName; }, kScreenSeconds,
                      "the world map did not open");
    Say(fmt::format("map {} from {}{} coins and {} diamonds at {}, at {} taps a second{}", settings_.map,
                    settings_.savedPurse ? "the saved " : "", Coins(), Diamonds(), Experience(), settings_.pace,
                    settings_.upgrades ? "" : ", buying no upgrade"));
}

// A new player: the terms, the way in as a guest and the story, after which the first level starts by itself.
void CampaignRun::StartFromSave() {
    Say(fmt::format("the whole game from a new save, at {} taps a second{}", settings_.pace,
                    settings_.upgrades ? "" : ", buying no upgrade"));
    // The logo and the story come before the main menu and its menu stack.
    for (const char* target : {"Approve", "GuestButton", "SkipButton"}) {
        // TapNamed cannot serve here: it waits for MenusSettled, which stays false while there is
        // no menu stack. The three targets are therefore looked up directly, each awaited before
        // its tap.
        driver_.PassUntil(
            [&] {
                const auto showing = FindShowing(target);
                return !showing.empty() && TapReaches(*showing.front());
            },
            kScreenSeconds, fmt::format("{} did not show within reach", target));
        Command tap{"tap", {target}, "campaign", 0};
        driver_.Tap(tap);
        driver_.PassSeconds(kMenuStepSeconds);
    }
    driver_.PassUntil(LevelRunning, kScreenSeconds, "the first level did not start after the story");
}

int CampaignRun::PlayMap(int map) {
    // After StartFromSave the first level is already running and there is no list to open;
    // PlayOnce then takes over the running level.
    if (!LevelRunning()) OpenLevelList(map);
    WriteCosts(map);
    int lastPlayed = 0;
    for (int level = 1; level <= kLevelsPerMap; ++level) {
        PlayLevel(map, level);
        lastPlayed = level;
        // One star is enough to go on, even if a later goal of the level was given up. With none
        // the level was not passed, and the map ends here.
        if (StarsOfLevel(map, level) == 0) {
            Say(fmt::format("map {} stops at level {}: it was not passed", map, level));
            break;
        }
    }
    // Read from the save and not summed over the plays, so stars won before this run count too.
    const int stars = Stars(map);
    Say(fmt::format("map {}: {}/{} stars over {} levels; {} coins and {} diamonds held, {} spent so far, {}", map,
                    stars, kLevelsPerMap * kStarsPerLevel, lastPlayed, Coins(), Diamonds(), spent_, Experience()));
    return stars;
}

// On the world map, by its island and the map window, with what was earned so far.
// What buying everything of the map costs, and the next restaurant, for the balance plots.
void CampaignRun::WriteCosts(int map) {
    if (!csv_) return;
    const data::DataManager tables(map);
    const auto& items = tables.ItemInfoList();
    const auto& slots = tables.SlotInfoList();
    // Tables the map does not have are passed as null pointers.
    const auto sums = data::EconomyCalculator::SumTables(items ? &*items : nullptr, slots ? &*slots : nullptr);
    int upgrades = 0;
    for (int level : sums.coins) upgrades += level;
    int decor = 0;
    // Index 0 is skipped because decor starts at level 1, and entry 1 is the price of reaching
    // level 2. The cap of 3 matches the top level of 4 in NextPurchase. With prices {0, 50, 80,
    // 120} the row adds 250.
    if (const auto& interiors = tables.InteriorInfoList())
        for (const auto& row : interiors->InteriorInfos)
            for (size_t level = 1; level < row.PriceInCoins.size() && level <= 3; ++level)
                decor += row.PriceInCoins[level];
    const data::MapRequirementsInfo* table = data::MapRequirementsInfo::Instance();
    // The last map has no successor, so its row says 0 rather than asking the table for a map
    // beyond the end.
    const int next = table && map < data::MapId::kTotalMapCount ? table->GetCoinByMapID(map + 1) : 0;
    std::fputs(fmt::format("cost,{},,,,,,,,,,,,,{}\ndecor,{},,,,,,,,,,,,,{}\nnext,{},,,,,,,,,,,,,{}\n", map, upgrades,
                           map, decor, map, next)
                   .c_str(),
               csv_.get());
}

// Returns false when the game ends for the player, either because the map is not open yet or
// because stars or money fall short. That is a normal end of the run, whereas a purchase that
// fails on the screen throws.
bool CampaignRun::BuyMap(int map) {
    const data::MapRequirementsInfo* table = data::MapRequirementsInfo::Instance();
    if (!table || table->IsMapUnderConstruction(map)) {
        Say(fmt::format("map {} is still being built: the game ends here", map));
        return false;
    }
    // Stars are counted over all maps, not only the one just played.
    const int stars = TotalStars(), needStars = table->GetStarByMapID(map);
    const int needCoins = table->GetCoinByMapID(map), needDiamonds = table->GetDiamondByMapID(map);
    if (stars < needStars || Coins() < needCoins || Diamonds() < needDiamonds) {
        Say(fmt::format(
            "map {} asks {} stars, {} coins and {} diamonds; the player has {}, {} and {}: the game ends here", map,
            needStars, needCoins, needDiamonds, stars, Coins(), Diamonds()));
        return false;
    }
    ReachWorldMap();
    // Islands are numbered by the map's index in the table, which need not equal its id.
    const std::string island = fmt::format("Location{}/Island/MapButton", table->GetMapIndexByMapID(map));
    ScrollUntilReachable(island, kMapScroll, kMapSwipe, 0);
    TapNamed(island);
    driver_.PrintLedger(fmt::format("buying map {}", map));
    TapNamed("BuyPopup/LevelWindow/MapInfoContainer/BuyButton");
    const std::string name = data::MapId::Text(map);
    // The save decides whether the purchase went through. Only after that is the price added to
    // spent_ and the row written, so the totals hold no purchase that did not happen.
    driver_.PassUntil([&] { return data::SaveManager::GetIsMapPurchased(name); }, kScreenSeconds,
                      fmt::format("map {} was not bought", map));
    spent_ += needCoins;
    Say(fmt::format("map {} bought for {} coins and {} diamonds with {} stars, at {}", map, needCoins, needDiamonds,
                    stars, Experience()));
    if (csv_)
        std::fputs(fmt::format("buy,{},,,,,,,,,{},{},{},map,{},{}\n", map, Coins(), Diamonds(), spent_, needCoins,
                               ExperienceColumns())
                       .c_str(),
                   csv_.get());
    return true;
}

// From the level list back to the world map, past whatever opens over it.
void CampaignRun::ReachWorldMap() {
    const long frames = std::lround(kScreenSeconds / Driver::kFrameSeconds);
    // Back is pressed once per step and only while the menus are settled, then time passes before
    // the next look. Pressing it during a change of screens could close one screen too many.
    for (long waited = 0; waited < frames;) {
        const std::string top = TopName();
        if (MenusSettled() && (top.empty() || top == shell::MenuSystem::kBaseMenuName)) {
            // The map gets a moment to come to rest before callers measure where its islands
            // stand.
            driver_.PassSeconds(kSettleSeconds);
            return;
        }
        if (MenusSettled()) engine::Input::Back();
        const long step = std::lround(kMenuStepSeconds / Driver::kFrameSeconds);
        driver_.RunFrames(step);
        waited += step;
    }
    throw CommandFailed(fmt::format("the world map did not come back; {} is on top", TopName()));
}

// Each turn of the loop shops first, so money earned by a failed try can already buy the upgrade
// that helps the next one. Returns the stars the save holds in the end, which may be fewer than
// the full number.
int CampaignRun::PlayLevel(int map, int level) {
    int failures = 0;
    while (StarsOfLevel(map, level) < kStarsPerLevel) {
        // From level 31 on, the next map's price is held back. Before that 0 is passed, for which
        // PriceOf returns nothing to reserve.
        if (settings_.upgrades) Shop(map, level >= kSaveForNextMapFromLevel ? map + 1 : 0);
        const int before = StarsOfLevel(map, level);
        const auto play = PlayOnce(map, level, failures + 1);
        if (!play) break;
        // A new star starts the count of failures afresh, as the next goal gets its own retries.
        // So does a play of another level, which happens when a lesson started it; that play says
        // nothing about the level asked for.
        if (play->level != level || StarsOfLevel(map, level) > before) {
            failures = 0;
            continue;
        }
        // Records the retry about to be made, but not one beyond the limit. Were kRetries 3, the
        // third failure would record 3, and the fourth would leave it at 3 and give the goal up.
        maxRetries_ = std::max(maxRetries_, failures + 1 <= kRetries ? failures + 1 : failures);
        if (++failures > kRetries) {
            // The last number is the goal that was not met: with one star held before the play, it
            // is 2.
            givenUp_.push_back(fmt::format("{}-{}-{}", map, level, std::min(before, 2) + 1));
            break;
        }
    }
    return StarsOfLevel(map, level);
}

std::optional<CampaignPlay> CampaignRun::PlayOnce(int map, int level, int attempt) {
    // A lesson of the level list ends by starting the next level itself, a level not yet played:
    // that level is played, and known by its number once it is over.
    const bool startedByLesson = LevelRunning();
    int starsBefore = startedByLesson ? 0 : StarsOfLevel(map, level);
    if (!startedByLesson) {
        FillEnergy();
        StartLevel(level);
    }
    // Autoplay's own output would drown the campaign's lines, so it is dropped for the length of
    // the level. The sink is needed because a moved-from function must not be called, and both the
    // normal and the throwing path put the real output back.
    const auto output = std::move(driver_.output_);
    driver_.output_ = [](const std::string&) {};
    try {
        Command autoplay{"autoplay", {fmt::format("{}", settings_.pace)}, "campaign", 0};
        driver_.Autoplay(autoplay);
    } catch (...) {
        driver_.output_ = output;
        throw;
    }
    driver_.output_ = output;
    level::GamePlayController* running = level::GamePlayController::Instance.Get();
    if (!running) throw CommandFailed(fmt::format("level {} of map {} was left before its end", level, map));
    // The controller counts levels from 0. This corrects the number when a lesson started a
    // different level than the caller asked for, and PlayLevel compares it afterwards.
    if (running->LastPlayedLevelID() >= 0) level = running->LastPlayedLevelID() + 1;
    CampaignPlay play;
    play.map = map;
    play.level = level;
    // The goal played for: no star gives 1, one star gives 2, and two or more give 3.
    play.subLevel = std::min(starsBefore, 2) + 1;
    play.attempt = attempt;
    // The result must be read before BackToLevelList, because a lesson there may start the next
    // level, and the controller would then describe that one.
    play.goal = GoalName(running->Target().target);
    play.target = running->Target().targetValue;
    play.reached = running->TargetCurrentReachedValue();
    play.passed = running->IsLevelPassed();
    play.earned = running->GamePlayData().TotalEarnings();
    BackToLevelList();
    // The purse is read only after the way back, so whatever changes it on the end screen or in a
    // lesson is included.
    play.coins = Coins();
    play.diamonds = Diamonds();
    play.spent = spent_;
    ++plays_;
    Report(play);
    return play;
}

void CampaignRun::Report(const CampaignPlay& play) {
    Say(fmt::format("{}-{}-{} {}: {} {}/{}, {}; earned {}, {} coins and {} diamonds held", play.map, play.level,
                    play.subLevel, play.attempt > 1 ? fmt::format("try {}", play.attempt) : std::string("played"),
                    play.goal, play.reached, play.target, play.passed ? "passed" : "failed", play.earned, play.coins,
                    play.diamonds));
    if (!csv_) return;
    std::fputs(fmt::format("play,{},{},{},{},{},{},{},{},{},{},{},{},,,{}\n", play.map, play.level, play.subLevel,
                           play.attempt, play.goal, play.target, play.reached, play.passed ? 1 : 0, play.earned,
                           play.coins, play.diamonds, play.spent, ExperienceColumns())
                   .c_str(),
               csv_.get());
    // Flushed after each play so that the rows so far, purchases among them, are on file if the
    // run breaks off later.
    std::fflush(csv_.get());
}

// The coins and diamonds a restaurant asks, while the whole game is played and it is not bought.
std::pair<int, int> CampaignRun::PriceOf(int map) const {
    // Nothing is reserved when a single map is played, for the 0 that PlayLevel passes early in a
    // map, or for the number after the last map.
    if (settings_.map != 0 || map < 1 || map > data::MapId::kTotalMapCount) return {0, 0};
    if (data::SaveManager::GetIsMapPurchased(data::MapId::Text(map))) return {0, 0};
    const data::MapRequirementsInfo* table = data::MapRequirementsInfo::Instance();
    return table ? std::pair{table->GetCoinByMapID(map), table->GetDiamondByMapID(map)} : std::pair{0, 0};
}

void CampaignRun::Shop(int map, int saveFor) {
    // The lesson's cover lets only its own button be tapped, and it may have started a level.
    if (MenuLessonRuns() || LevelRunning()) return;
    while (auto purchase = NextPurchase(map, PriceOf(saveFor))) Buy(*purchase);
    // Upgrades leave their own tab open, while StartLevel needs the list of levels, so the level
    // tab is chosen again.
    if (FindShowing(kLevelTab).empty()) return;
    TapNamed(kLevelTab);
}

// Picks the affordable upgrade with the lowest weighted price, or nothing. Shop calls it again
// after each purchase, as both the purse and the levels have changed; the loop ends because every
// purchase raises a level and levels stop at 4.
std::optional<CampaignRun::Purchase> CampaignRun::NextPurchase(int map, std::pair<int, int> reserve) {
    // The tables are those of the map now open, while the saved levels are those of the map passed
    // in, so the two must be the same map. The variable hides nothing in data:: names, since
    // lookup before the colons considers only namespaces and types.
    const data::DataManager* data = data::CommonDataManager::CurrentMap();
    const auto saved = data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(map));
    if (!data || !saved) return std::nullopt;
    // Level ids count from 0, and unlock values are compared with the level's number.
    const int opened = data->GetLastUnlockedLevelId() + 1;
    // May turn negative when the reserve exceeds the purse; every price then fails the comparison
    // below.
    const int coins = Coins() - reserve.first;
    const int diamonds = Diamonds() - reserve.second;
    std::optional<Purchase> best;
    auto consider = [&](Purchase candidate, const data::UpgradableObject& thing, const std::vector<int>& coinPrices,
                        const std::vector<int>& diamondPrices) {
        const int level = LevelAt(*saved, candidate.key);
        if (level < 1 || level >= 4) return;
        // A negative value, or one past the last opened level, means that the thing cannot be
        // upgraded yet.
        const int opening = world::UpgradeMenu::UnlockValue(thing, *data);
        if (opening < 0 || opening > opened) return;
        candidate.toLevel = level + 1;
        candidate.coins = PriceAt(coinPrices, level);
        // A missing diamond price counts as free, while a missing coin price stays -1 and rules
        // the candidate out two lines below.
        candidate.diamonds = std::max(0, PriceAt(diamondPrices, level));
        if (candidate.coins < 0 || candidate.coins > coins || candidate.diamonds > diamonds) return;
        // On a tie the earlier candidate stays, so stations go before dishes and dishes before
        // decor. A station at 120 coins and decor at 80 both weigh 120, and the station is bought.
        if (best && best->coins * best->weight <= candidate.coins * candidate.weight) return;
        best = std::move(candidate);
    };
    if (const auto& slots = data->SlotInfoList())
        for (const auto& row : slots->SlotInfos)
            consider({"SlotTab", data::EnumName(row.SlotType), 0, 0, 0, 0, kSlotWeight},
                     data::UpgradableObject(row.SlotType), row.PriceInCoins, row.PriceInDiamonds);
    if (const auto& items = data->ItemInfoList())
        for (const auto& row : items->ItemInfos)
            if (!row.isNonUgradable)
                consider({"FoodTab", row.ItemFoodType.ToString(), 0, 0, 0, 0, kFoodWeight},
                         data::UpgradableObject(row.ItemFoodType), row.PriceInCoins, row.PriceInDiamonds);
    if (const auto& interiors = data->InteriorInfoList())
        for (const auto& row : interiors->InteriorInfos) {
            // A build still under way (the app was closed while it stood, or the clock went back)
            // shows the time left instead of a price; it stands on its own once that has passed.
            if (world::InteriorVisualsController::DoesActiveUpgObjectsContain(map, data::EnumName(row.ItemType)))
                continue;
            // The build time is indexed by the current level like the price. A missing entry
            // becomes 0, and Buy then does not wait.
            const int level = LevelAt(*saved, data::EnumName(row.ItemType));
            consider({"InteriorTab", data::EnumName(row.ItemType), 0, 0, 0,
                      std::max(0, PriceAt(row.SecondDetail, level)), kInteriorWeight},
                     data::UpgradableObject(row.ItemType), row.PriceInCoins, row.PriceInDiamonds);
        }
    return best;
}

void CampaignRun::Buy(const Purchase& purchase) {
    // The tab fills its list from a pool as it opens: its buttons take their names then.
    const std::string button = std::string(kUpgradeList) + "/Content/" + purchase.key;
    // FindAny may also return pooled buttons that are switched off, so at least one match must be
    // active before the list is taken as filled.
    const auto listed = [&] {
        for (const engine::Object* found : FindAny(button))
            if (found->ActiveInHierarchy()) return true;
        return false;
    };
    for (int attempt = 0; !listed(); ++attempt) {
        if (attempt == kScrollTries)
            throw CommandFailed(fmt::format("{} shows no button {}", purchase.tab, purchase.key));
        TapNamed("TabGroup/" + purchase.tab);
    }
    ScrollUntilReachable(button, kUpgradeList, 0, kListSwipe);
    TapNamed(button);
    const world::InfoBox* box = nullptr;
    if (engine::Scene* scene = engine::Scenes::Active()) box = scene->Root().FindInChildren<world::InfoBox>();
    // Comparing the box with the table catches a tap that chose another entry, before any money is
    // spent.
    if (!box || box->CurrentCoinCost() != purchase.coins)
        throw CommandFailed(fmt::format("the upgrade box shows {} coins for {}, not the table's {}",
                                        box ? box->CurrentCoinCost() : -1, purchase.key, purchase.coins));
    const int coinsBefore = Coins();
    driver_.PrintLedger(fmt::format("buying {} {}", purchase.key, purchase.toLevel));
    TapNamed(kUpgradeButton);
    // The exact difference is checked, so a tap that bought nothing or something else stops the
    // run at once.
    if (Coins() != coinsBefore - purchase.coins)
        throw CommandFailed(fmt::format("buying {} {} took {} coins, not {}", purchase.key, purchase.toLevel,
                                        coinsBefore - Coins(), purchase.coins));
    spent_ += purchase.coins;
    // Decor is built on the wall clock: the player comes back once it stands.
    if (purchase.buildSeconds > 0) {
        // One second more than the build time, so that the build is over and not just due when the
        // player returns.
        Command away{"away", {fmt::format("{}", purchase.buildSeconds + 1)}, "campaign", 0};
        driver_.Away(away);
        driver_.PassSeconds(kMenuStepSeconds);
    }
    // Decor must have had its time away before this check, which is why the level is looked up
    // only now.
    const auto saved = data::SaveManager::GetMapUpgradeInfo(data::MapId::Text(data::CommonDataManager::CurrentMapID()));
    if (!saved || LevelAt(*saved, purchase.key) != purchase.toLevel)
        throw CommandFailed(fmt::format("{} did not reach level {}", purchase.key, purchase.toLevel));
    if (csv_) {
        std::fputs(
            fmt::format("buy,{},,,,,,,,,{},{},{},{} {},{},{}\n", data::CommonDataManager::CurrentMapID(), Coins(),
                        Diamonds(), spent_, purchase.key, purchase.toLevel, purchase.coins, ExperienceColumns())
                .c_str(),
            csv_.get());
    }
}

void CampaignRun::OpenLevelList(int map) {
    ReachWorldMap();
    const data::MapRequirementsInfo* table = data::MapRequirementsInfo::Instance();
    const int index = table ? table->GetMapIndexByMapID(map) : map;
    const std::string island = fmt::format("Location{}/Island/MapButton", index);
    ScrollUntilReachable(island, kMapScroll, kMapSwipe, 0);
    TapNamed(island);
    // Either the level list or a popup for a closed map may open, so the first wait takes any
    // screen. The popup is then told apart, which gives a clearer error than waiting in vain for
    // the list.
    driver_.PassUntil([] { return MenusSettled() && !TopName().empty(); }, kScreenSeconds, "nothing opened");
    if (!FindShowing("MapInfoPopup/ConstructionPopup").empty())
        throw CommandFailed(fmt::format("map {} is still being built: its island opens no level list", map));
    WaitForScreen(shell::MenuSystem::kLevelMenuName, kScreenSeconds);
    // Prices and lessons depend on the current map, so a wrong island must stop the run here.
    if (data::CommonDataManager::CurrentMapID() != map)
        throw CommandFailed(
            fmt::format("the island of map {} opened map {}", map, data::CommonDataManager::CurrentMapID()));
}

// After a level: through the end screen and whatever opens over the level list.
void CampaignRun::BackToLevelList() {
    // Three times the usual limit, as several screens may follow one another after a level.
    const long frames = std::lround(kScreenSeconds * 3 / Driver::kFrameSeconds);
    for (long waited = 0; waited < frames;) {
        const std::string top = TopName();
        if (top == shell::MenuSystem::kLevelMenuName && MenusSettled()) {
            FollowMenuLessons();
            return;
        }
        if (MenusSettled() && top == shell::MenuSystem::kRestartMenuName) {
            // The button may show before it can be pressed. Until then the loop only lets frames
            // pass, and a tap that fails is tried again at the next look.
            const auto continues = FindShowing("RestartMenu/RestartWindow/Buttons/ContinueButton");
            if (!continues.empty() && Interactable(*continues.front()))
                TryTap("RestartMenu/RestartWindow/Buttons/ContinueButton");
        } else if (MenusSettled() && !top.empty() && top != shell::MenuSystem::kLevelMenuName &&
                   top != shell::MenuSystem::kBaseMenuName) {
            engine::Input::Back();  // a popup over the list: a rescue, a level-up, an offer
        }
        const long step = std::lround(kLookSeconds / Driver::kFrameSeconds);
        driver_.RunFrames(step);
        waited += step;
    }
    throw CommandFailed(fmt::format("the level list did not come back after the level; {} is on top", TopName()));
}

void CampaignRun::StartLevel(int level) {
    if (FindShowing("Level01").empty()) TapNamed(kLevelTab);
    // The list chooses the level it recommends as it opens; the player then picks theirs.
    driver_.PassSeconds(kSettleSeconds);
    const std::string button = fmt::format("Content/Level{:02}", level);
    // The dash belongs to the comparison: for level 1 the text must start with "1-", so details
    // reading "11-2" are not mistaken for it.
    const std::string name = fmt::format("{}-", level);
    // The list may change its choice after the tap, so the tap is repeated until the details name
    // the wanted level. The last try, number 13 counting from attempt 0, throws.
    for (int attempt = 0;; ++attempt) {
        ScrollUntilReachable(button, kLevelList, 0, kListSwipe);
        TapNamed(button);
        const auto shown = FindShowing(kLevelName);
        const std::string* text = shown.empty() ? nullptr : ShownText(*shown.front());
        if (text && text->starts_with(name)) break;
        if (attempt == kScrollTries)
            throw CommandFailed(
                fmt::format("the level details show {}, not level {}", text ? *text : "nothing", level));
    }
    TapNamed("LevelDetails/StartButton");
    const int index = level - 1;
    // All parts are needed: the controller may still hold an earlier level, the same level may be
    // there from its last, finished play, and the game's own menu must show before Autoplay can
    // act.
    const auto started = [index] {
        const level::GamePlayController* running = level::GamePlayController::Instance.Get();
        return running && running->LastPlayedLevelID() == index && !running->isGameFinished &&
               !FindShowing(level::GamePlayController::kGameMenuName).empty();
    };
    const long frames = std::lround(kLevelStartSeconds / Driver::kFrameSeconds);
    for (long i = 0; i < frames && !started(); ++i) driver_.RunFrames(1);
    // Asked once more because the level may have started on the last frame of the loop.
    if (started()) return;
    if (std::getenv("GRILLMONT_BOT_TRACE")) driver_.Print(PrintTree());
    const level::GamePlayController* running = level::GamePlayController::Instance.Get();
    throw CommandFailed(fmt::format("level {} did not start from the level list; {} is on top{}", level, TopName(),
                                    running ? fmt::format(", level {} is {}", running->LastPlayedLevelID() + 1,
                                                          running->isGameFinished ? "over" : "running")
                                            : std::string()));
}

// Out of energy, the player comes back once the bar has filled again.
void CampaignRun::FillEnergy() {
    if (meta::EnergyManager::HasUnlimitedEnergy()) return;
    const int held = data::SaveManager::GetMoneyCount(data::MoneyType::Health);
    // Any energy left is enough for one level, so the clock is moved only when the bar is empty.
    if (held > 0) return;
    const meta::EnergyManager* energy = meta::EnergyManager::Instance();
    const int interval = energy ? energy->WaitInterval() : meta::EnergyManager::kDefaultWaitInterval;
    const int full = energy ? energy->MaxEnergyCount() : meta::EnergyManager::kDefaultMaxEnergyCount;
    // The interval is turned into seconds and multiplied by the size of the bar. With an interval
    // of 5 and a bar of 6, the player is away for 5 * 60 * 6 + 1 = 1801 seconds.
    Command away{"away", {fmt::format("{}", interval * 60 * full + 1)}, "campaign", 0};
    driver_.Away(away);
    driver_.PassSeconds(kMenuStepSeconds);
    if (data::SaveManager::GetMoneyCount(data::MoneyType::Health) <= 0)
        throw CommandFailed("the energy did not come back while the player was away");
}

// The level list's lessons walk a newcomer through a free upgrade in each tab and on to the next
// level: the player taps where the hand points until the lesson is over.
void CampaignRun::FollowMenuLessons() {
    driver_.PassSeconds(kSettleSeconds);  // a lesson shows its first step a moment after the list
    const long frames = std::lround(kScreenSeconds * 3 / Driver::kFrameSeconds);
    // Ends as soon as a level runs, even if the lesson still counts as going on, because a lesson
    // may finish by starting the next level. PlayOnce then finds that level running.
    for (long waited = 0; waited < frames && MenuLessonRuns() && !LevelRunning();) {
        // The hand is looked up anew at each step, as it moves with the lesson; while there is
        // none, time passes in short looks.
        const auto hand = LessonHand();
        if (hand && MenusSettled()) {
            driver_.TapAt(engine::Screen::ToPixels(*hand));
            driver_.PassSeconds(kMenuStepSeconds);
            waited += std::lround(kMenuStepSeconds / Driver::kFrameSeconds) + 2;
            continue;
        }
        const long step = std::lround(kLookSeconds / Driver::kFrameSeconds);
        driver_.RunFrames(step);
        waited += step;
    }
    if (MenuLessonRuns() && !LevelRunning()) throw CommandFailed("the level list's lesson did not go on by its hand");
}

// Waits until the target can be hit, taps it once and lets the menus react. It throws when the
// target stays out of reach, so callers may assume that the tap was made.
void CampaignRun::TapNamed(const std::string& target) {
    // Screens lay out and fade in over a few frames: wait until a finger would reach it.
    const auto reachable = [&] {
        if (!MenusSettled()) return false;
        const auto showing = FindShowing(target);
        return !showing.empty() && TapReaches(*showing.front());
    };
    const long frames = std::lround(kScreenSeconds / Driver::kFrameSeconds);
    for (long i = 0; i < frames && !reachable(); ++i) {
        // An offer that opens by itself over the menus: the player closes it and goes on.
        if (MenusSettled() && TopName() == kOfferPopup && target.find(kOfferPopup) == std::string::npos)
            engine::Input::Back();
        driver_.RunFrames(1);
    }
    if (!reachable()) {
        if (std::getenv("GRILLMONT_BOT_TRACE")) driver_.Print(PrintTree());
        const auto showing = FindShowing(target);
        // Names whatever lies over the target's centre, which usually explains why the tap could
        // not reach it.
        const engine::Graphic* hit = showing.empty() ? nullptr : engine::Input::Hit(Centre(*showing.front()));
        throw CommandFailed(fmt::format("{} did not come within reach; {} is on top{}", target, TopName(),
                                        hit ? ", under " + hit->GetObject().Path() : std::string()));
    }
    Command tap{"tap", {target}, "campaign", 0};
    driver_.Tap(tap);
    driver_.PassSeconds(kMenuStepSeconds);
}

// For targets that may go away between the look and the tap. A CommandFailed becomes false, while
// other exceptions still pass through.
bool CampaignRun::TryTap(const std::string& target) {
    try {
        Command tap{"tap", {target}, "campaign", 0};
        driver_.Tap(tap);
        return true;
    } catch (const CommandFailed&) {
        return false;
    }
}

// Drags a list until the target lies where a finger can reach it. Later entries lie further down
// or to the right, so the list is dragged the other way.
void CampaignRun::ScrollUntilReachable(const std::string& target, const std::string& list, float dx, float dy) {
    // Lists make their entries some time after they open. The entry must exist, though it need not
    // show, before its position can be compared with the list's middle.
    driver_.PassUntil([&] { return MenusSettled() && !FindAny(target).empty(); }, kScreenSeconds,
                      fmt::format("{} was not made", target));
    for (int attempt = 0; attempt < kScrollTries; ++attempt) {
        const auto showing = FindShowing(target);
        if (!showing.empty() && TapReaches(*showing.front())) return;
        const auto lists = FindShowing(list);
        if (lists.empty()) throw CommandFailed(fmt::format("{} is not showing to look for {}", list, target));
        const engine::Object& view = *lists.front();
        const auto targets = FindAny(target);
        const glm::vec2 from = Centre(view), to = Centre(*targets.front());
        // World y grows upwards, so a later entry in a vertical list has the smaller y, and
        // dragging up brings it closer.
        const bool after = dy != 0 ? to.y < from.y : to.x > from.x;
        const float sign = after ? 1.0f : -1.0f;
        // A released list glides on; dragging only part of the way keeps a near target from
        // being flung past the middle to the other edge, under the menus' columns, again and again.
        const float away = dy != 0 ? std::abs(to.y - from.y) : std::abs(to.x - from.x);
        // Half the distance, but no more than the swipe: a target 600 away in a list with a swipe
        // of 500 is dragged 300, and one 2000 away is dragged 500.
        const float length = std::min(dy != 0 ? dy : dx, away * kApproachShare);
        DragFrom(from, dy != 0 ? glm::vec2(0, sign * length) : glm::vec2(-sign * length, 0));
        // Twice the usual pause lets the glide run out, since the next try measures positions
        // again.
        driver_.PassSeconds(kMenuStepSeconds * 2);
    }
    const auto targets = FindAny(target);
    const engine::Graphic* hit = targets.empty() ? nullptr : engine::Input::Hit(Centre(*targets.front()));
    throw CommandFailed(fmt::format("{} could not be scrolled within reach (it stands at {}{})", target,
                                    targets.empty() ? std::string("?") : RectText(*targets.front()),
                                    hit ? ", under " + hit->GetObject().Path() : std::string()));
}

// The pointer moves in six equal parts with a frame after each, so the list sees a drag and not a
// jump: a delta of 300 moves 50 a frame. Press and release take a frame each as well, eight in
// all.
void CampaignRun::DragFrom(glm::vec2 start, glm::vec2 delta) {
    constexpr int kSteps = 6;
    engine::Input::PointerDown(engine::Screen::ToPixels(start));
    driver_.RunFrames(1);
    for (int step = 1; step <= kSteps; ++step) {
        engine::Input::PointerMove(engine::Screen::ToPixels(start + delta * (static_cast<float>(step) / kSteps)));
        driver_.RunFrames(1);
    }
    engine::Input::PointerUp(engine::Screen::ToPixels(start + delta));
    driver_.RunFrames(1);
}

void CampaignRun::WaitForScreen(const std::string& screen, double limit) {
    driver_.PassUntil([&] { return MenusSettled() && TopName() == screen; }, limit,
                      fmt::format("{} did not open (on top: {})", screen, TopName()));
}

// Levels count from 1 and the stored list from 0. A map without a record or a level outside the
// list has 0 stars, so callers need not ask whether a map was ever opened.
int CampaignRun::StarsOfLevel(int map, int level) const {
    const auto stars = data::SaveManager::GetLevelUnlockInfo(data::MapId::Text(map));
    if (!stars || level < 1 || static_cast<size_t>(level) > stars->LevelStars.size()) return 0;
    return stars->LevelStars[static_cast<size_t>(level - 1)];
}

int CampaignRun::Stars(int map) const {
    int total = 0;
    for (int level = 1; level <= kLevelsPerMap; ++level) total += StarsOfLevel(map, level);
    return total;
}

// Covers every map and not just those of this run, because the price of a map in stars is set
// against the whole save.
int CampaignRun::TotalStars() const {
    int total = 0;
    for (int map = 1; map <= data::MapId::kTotalMapCount; ++map) total += Stars(map);
    return total;
}

}  // namespace driver

namespace driver {

// The stars are compared only after a complete run, so the log and the csv are written even when
// too few were won. CampaignSettings::Parse throws on a bad command before the run is made.
void Driver::Campaign(const Command& command) {
    const CampaignSettings settings = CampaignSettings::Parse(command);
    CampaignRun run(*this, settings);
    const int stars = run.Run();
    if (stars < settings.stars)
        throw CommandFailed(fmt::format("{} stars, not the {} asked for", stars, settings.stars));
}

}  // namespace driver

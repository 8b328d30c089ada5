#pragma once
// The bot's long run: a restaurant, or the whole game, played as a player who spends what they earn.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Script.h"

namespace driver {

class Driver;

// How a campaign is run: `campaign [MAP] [coins=N] [diamonds=N] [level=N] [xp=N] [purse=saved] [pace=T]
// [upgrades=no] [stars=N] [csv=FILE]`.
struct CampaignSettings {
    static constexpr double kDefaultPace = 2.5;

    int map = 0;  // 0 plays the whole game from a new save
    int coins = 0;
    int diamonds = 0;
    // The experience a player who reaches the map has: its level (0 keeps the save's) and the
    // points towards the next.
    int experienceLevel = 0;
    int experiencePoints = 0;
    bool savedPurse = false;  // purse=saved: play with what the save holds instead
    double pace = kDefaultPace;
    bool upgrades = true;
    int stars = 0;  // the command fails with fewer
    std::string csv;

    // Reads the arguments of the command; throws CommandFailed on a word it does not know.
    static CampaignSettings Parse(const Command& command);
};

// One play of a level, as the campaign records it.
struct CampaignPlay {
    int map = 0;
    int level = 0;     // from 1
    int subLevel = 0;  // the goal group played, from 1
    int attempt = 0;   // from 1 for each goal group
    std::string goal;  // the main goal's kind
    int target = 0;
    int reached = 0;
    bool passed = false;
    int earned = 0;  // coins the level paid, tips and combos included
    int coins = 0;   // held after the level and its rewards
    int diamonds = 0;
    int spent = 0;  // coins spent on upgrades and maps so far
};

// Plays the levels of one map, or of all maps in their unlock order, through the real screens:
// the world map, the map window, the level list, the upgrade tabs and the levels themselves, by
// taps. Between levels it buys upgrades, cheapest first with the stations before the dishes and
// the decor, keeping back what the next restaurant costs once it is within reach; it moves the
// clock for energy and for decor that is being built. It goes for each goal group until three
// stars, giving up a goal after `kRetries` retries, and never replays a level only for money.
class CampaignRun {
public:
    static constexpr int kRetries = 3;
    static constexpr int kLevelsPerMap = 40;
    static constexpr int kStarsPerLevel = 3;

    CampaignRun(Driver& driver, CampaignSettings settings);
    ~CampaignRun();

    // Plays to the end; returns the stars earned over the maps played.
    int Run();

private:
    struct Purchase;

    void StartFromSave();
    void StartWithPurse();
    int PlayMap(int map);
    bool BuyMap(int map);
    void WriteCosts(int map);
    int PlayLevel(int map, int level);
    std::optional<CampaignPlay> PlayOnce(int map, int level, int attempt);
    // Buys what it can, keeping back the price of the map `saveFor` (none for 0).
    void Shop(int map, int saveFor);
    std::optional<Purchase> NextPurchase(int map, std::pair<int, int> reserve);
    void Buy(const Purchase& purchase);

    void OpenLevelList(int map);
    void BackToLevelList();
    void StartLevel(int level);
    void FillEnergy();
    void FollowMenuLessons();
    void ReachWorldMap();

    void TapNamed(const std::string& target);
    bool TryTap(const std::string& target);
    void DragFrom(glm::vec2 start, glm::vec2 delta);
    void ScrollUntilReachable(const std::string& target, const std::string& list, float dx, float dy);
    void WaitForScreen(const std::string& screen, double limit);
    void Settle();

    int Stars(int map) const;
    int StarsOfLevel(int map, int level) const;
    int TotalStars() const;
    std::pair<int, int> PriceOf(int map) const;
    void Report(const CampaignPlay& play);
    void Say(const std::string& text);

    Driver& driver_;
    CampaignSettings settings_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> csv_;
    int spent_ = 0;
    int maxRetries_ = 0;
    int plays_ = 0;
    std::vector<std::string> givenUp_;
};

}  // namespace driver

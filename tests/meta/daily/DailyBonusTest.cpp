// The daily bonus of the shipped main menu: which week it shows, what a claim pays and saves,
// and the days it offers nothing.

#include "DailyFixture.h"
#include "meta/dailybonus/DailyBonus.h"
#include "meta/dailybonus/DailyBonusManager.h"

namespace meta::testing {
namespace {

using data::MoneyType;
using data::SaveManager;

// Claimed only writes to the save, so a test calls it before Launch, which reads the records again
// and builds the menu from them.
class DailyBonusTest : public DailyTest {
protected:
    // The last claim some days ago, with the day number due next.
    void Claimed(int daysAgo, int nextIndex) {
        // A negative daysAgo puts the claim in the future: -2 saves a date two days ahead of the
        // virtual now.
        SaveManager::SetDailyBonusDate(Now().AddDays(-daysAgo).ToBinary());
        SaveManager::SetBonusIndex(nextIndex);
    }
    DailyBonusManager& Manager() { return *Menu("").Get<DailyBonusManager>(); }
    static std::string Slot(int day) { return "DailyBonusMenu/Window/DailyBonusContainer/Day" + std::to_string(day); }
};

TEST_F(DailyBonusTest, IndexEightClaimedYesterdayShowsTheSecondWeekDoubledWithDayEightOpen) {
    // Day 8 opens the second week, so slots 1 to 7 stand for days 8 to 14 and the first pays 2 x
    // 100.
    Claimed(1, 8);
    Launch();
    ASSERT_TRUE(Shown("DailyBonusMenu"));
    EXPECT_EQ(TextOf(Slot(1) + "/DayNumberContainer/DayNumber"), "Day 8");
    EXPECT_EQ(TextOf(Slot(7) + "/DayNumberContainer/DayNumber"), "Day 14");
    EXPECT_EQ(TextOf(Slot(1) + "/Amount"), "200");
    EXPECT_EQ(TextOf("DailyBonusMenu/Window/DailyBonusContainer/Today/Amount"), "200");
    EXPECT_FALSE(Shown(Slot(1) + "/Marks/Lock"));
    EXPECT_FALSE(Shown(Slot(1) + "/Marks/Done"));
    EXPECT_FALSE(Shown(Slot(2) + "/Marks/Unlock"));
}

TEST_F(DailyBonusTest, TheWeekMultiplierStopsAtFourAndEarlierDaysOfTheWeekShowDone) {
    // Day 29 is 4 x 7 + 1, the start of the fifth week. An uncapped multiplier would show 500
    // here.
    Claimed(1, 29);
    Launch();
    EXPECT_EQ(TextOf(Slot(1) + "/Amount"), "400");
    Claimed(1, 5);
    Launch();
    EXPECT_TRUE(Shown(Slot(4) + "/Marks/Done"));
    EXPECT_FALSE(Shown(Slot(5) + "/Marks/Done"));
    EXPECT_EQ(Manager().TodaysBonus()->DayId(), 5);
}

TEST_F(DailyBonusTest, AClaimPaysOnceSavesTheNextDayAndClosesTheCalendar) {
    Claimed(1, 3);
    Launch();
    const int coins = Balance(MoneyType::Coin);
    Press("DailyBonusMenu/Window/DailyBonusContainer/ClaimButton");
    // Claims again past the button, so the balance check below proves that the bonus itself
    // refuses a second payment.
    Manager().TodaysBonus()->ClaimBonus();
    Frame(120);
    EXPECT_EQ(Balance(MoneyType::Coin), coins + 200);
    EXPECT_EQ(SaveManager::GetBonusIndex(), 4);
    EXPECT_FALSE(Shown("DailyBonusMenu"));
    Launch();
    EXPECT_FALSE(Shown("DailyBonusMenu"));
    EXPECT_EQ(Balance(MoneyType::Coin), coins + 200);
}

TEST_F(DailyBonusTest, AMissedDayStartsAgainAtDayOne) {
    Claimed(3, 6);
    Launch();
    ASSERT_TRUE(Shown("DailyBonusMenu"));
    EXPECT_EQ(SaveManager::GetBonusIndex(), 1);
    // The saved date moves to yesterday, which makes day 1 due today. Midnights are compared
    // because the time of day doesn't matter.
    EXPECT_EQ(engine::Date::FromBinary(SaveManager::GetDailyBonusDate()).Midnight(), Now().AddDays(-1).Midnight());
    EXPECT_EQ(Manager().TodaysBonus()->DayId(), 1);
}

TEST_F(DailyBonusTest, NoOfferOnTheDayOfAClaimOnTheFirstRunOrWithTheClockSetBack) {
    struct Case {
        // The cases are a claim made today, one dated two days ahead, and one that is due but
        // falls on a first run.
        int daysAgo;
        bool firstRun;
    } cases[] = {{0, false}, {-2, false}, {1, true}};
    for (const auto& [daysAgo, firstRun] : cases) {
        Claimed(daysAgo, 4);
        variables->IsFirstOpen = firstRun;
        Launch();
        EXPECT_FALSE(Shown("DailyBonusMenu")) << daysAgo << " " << firstRun;
        // Offering nothing must also leave the streak alone: the index stays 4 even when the clock
        // was set back.
        EXPECT_EQ(SaveManager::GetBonusIndex(), 4) << daysAgo;
    }
}

}  // namespace
}  // namespace meta::testing

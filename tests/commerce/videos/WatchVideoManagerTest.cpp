/*
 * Checks which step of a ladder of reward videos can be claimed, and what a claim pays, while a
 * virtual clock is moved by hand. Start() builds the screen and runs the frame in which the ladder
 * starts. Tests then report a finished video through OnAdsCompleted, which pays the reward and
 * saves the next index with its opening date, and call SetButtonActivations to bring the buttons
 * up to date. The save and the clock are shared between tests, so SetUp clears the one and fixes
 * the other, and TearDown returns to real time.
 */
#include "commerce/videos/WatchVideoManager.h"

#include "../../shell/ShellFixture.h"
#include "data/save/SaveManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using commerce::WatchVideoButton;
using commerce::WatchVideoManager;
using data::MoneyType;
using data::SaveManager;
using engine::Clock;
using engine::Date;

const Date kNow(2027, 3, 1, 10, 0, 0, 0, engine::DateKind::Local);

// A ladder of three steps, each with its button and check mark, on a fixed clock.
class WatchVideoManagerTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Preferences::DeleteAll();
        Clock::SetVirtual(kNow);
    }
    void TearDown() override {
        ShellTest::TearDown();
        Clock::UseReal();
    }
    WatchVideoManager& Start() {
        engine::Object& screen = Root().AddChild("WatchVideoMenu");
        auto& ladder = screen.Add<WatchVideoManager>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& step = screen.AddChild("Step" + std::to_string(i));
            auto& button = step.AddChild("WatchButton");
            button.Add<engine::Image>();
            auto& watch = step.Add<WatchVideoButton>();
            watch.watchButton = &button.Add<engine::Button>();
            watch.checkMark = &step.AddChild("CheckMark");
            steps.push_back(&watch);
        }
        // The ladder was added before its steps, so they and their buttons have to be complete by
        // this frame, in which it starts.
        Frame();
        return ladder;
    }
    // One character a step, in order: "-o-" means that the second step alone can be tapped.
    std::string Open() const {
        std::string open;
        for (auto* step : steps) open += step->watchButton->interactable ? "o" : "-";
        return open;
    }
    std::string Checked() const {
        std::string checked;
        for (auto* step : steps) checked += step->checkMark->ActiveSelf() ? "v" : "-";
        return checked;
    }

    std::vector<WatchVideoButton*> steps;
};

TEST_F(WatchVideoManagerTest, ClimbsThreeStepsFiveMinutesApartThenRestsADay) {
    auto& ladder = Start();
    EXPECT_EQ(Open(), "o--");

    // Read just before the claim. The virtual clock does not move between the two, which lets the
    // opening date be compared exactly.
    const Date claimed = Clock::Now();
    // The last argument is the step's index. The first call moves the saved index from 0 to 1, so
    // the repeat, still with 0, no longer matches and is ignored.
    ladder.OnAdsCompleted(MoneyType::Coin, 750, 0);
    // A late second completion of the same step pays nothing more.
    ladder.OnAdsCompleted(MoneyType::Coin, 750, 0);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 750);
    EXPECT_EQ(SaveManager::GetWatchVideoIndex(), 1);
    EXPECT_EQ(Date::FromBinary(SaveManager::GetWatchVideoDate()), claimed.AddMinutes(5));
    ladder.SetButtonActivations();
    EXPECT_EQ(Open(), "---");
    EXPECT_EQ(Checked(), "v--");

    Clock::Move(std::chrono::minutes(5));
    ladder.SetButtonActivations();
    EXPECT_EQ(Open(), "-o-");
    ladder.OnAdsCompleted(MoneyType::Coin, 1000, 1);
    Clock::Move(std::chrono::minutes(5));
    ladder.OnAdsCompleted(MoneyType::Diamond, 5, 2);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Coin), 1750);
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 5);
    // After the third step the index wraps to the start: 0, 1, 2, then 0 again.
    EXPECT_EQ(SaveManager::GetWatchVideoIndex(), 0);

    // While more than an hour of the rest remains, every step shows as claimed.
    Clock::Move(std::chrono::seconds(1));
    ladder.CreateButtons();
    ladder.SetButtonActivations();
    EXPECT_EQ(Checked(), "vvv");
    EXPECT_EQ(Open(), "---");
    // With the second already passed, this lands one second beyond the day of rest.
    Clock::Move(std::chrono::hours(24));
    ladder.CreateButtons();
    ladder.SetButtonActivations();
    EXPECT_EQ(Checked(), "---");
    EXPECT_EQ(Open(), "o--");
}

// Saved places the ladder cannot resume from: an index beyond the rewards, or a step opened more
// than a day ago.
TEST_F(WatchVideoManagerTest, StartsAgainFromAStalePlace) {
    // 7 and -1 lie outside the valid indexes 0 to 2 but carry a fresh date. 2 is a valid index and
    // fails on its date alone, one minute more than a day old.
    struct Case {
        int index;
        Date opened;
    } cases[] = {{7, kNow}, {-1, kNow}, {2, kNow.AddDays(-1).AddMinutes(-1)}};
    for (const auto& [index, opened] : cases) {
        // The pointers belong to the screen destroyed at the end of the last round, and Open()
        // would follow them.
        steps.clear();
        // Index and date are saved before Start(), since the ladder reads its place as it starts.
        SaveManager::SetWatchVideoIndex(index);
        SaveManager::SetWatchVideoDate(opened.ToBinary());
        EXPECT_EQ(Start().currentIndex, 0) << index;
        EXPECT_EQ(Open(), "o--") << index;
        engine::Destroy(*Root().Find("WatchVideoMenu"));
        Frame();
    }
}

}  // namespace

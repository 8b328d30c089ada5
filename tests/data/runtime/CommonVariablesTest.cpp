/*
 * Drives CommonVariables through pauses, focus changes and jumps of a virtual clock, and checks
 * which visit reports come out. The fixture subscribes to the analytics delegate and turns each
 * custom event into a "name item" string, so a test compares whole lists of reports. Start puts
 * the component in a scene and runs one frame; Away then plays one absence, whose length decides
 * whether the visit goes on or is closed and reported.
 */
#include "data/runtime/CommonVariables.h"

#include <gtest/gtest.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace data;
using engine::App;
using engine::Clock;
using engine::Date;

namespace {

class CommonVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Preferences::DeleteAll();
        Clock::SetVirtual(Date(2026, 12, 29, 4, 0, 0, 0, engine::DateKind::Local));
        listener = Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& name, const std::string& item, float value, auto*, auto*) {
                reports.push_back(name + " " + item);
                EXPECT_EQ(value, 1.0f);
            });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture does; a later event would
        // otherwise call into a destroyed object.
        Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(listener);
        engine::Engine::Reset();
        Clock::UseReal();
    }
    CommonVariables& Start() {
        auto& variables = scene.Root().AddChild("Root").Add<CommonVariables>();
        scene.Activate();
        engine::Engine::Frame(1.0 / 60);
        return variables;
    }
    // The clock moves between the two pause events, so the whole jump counts as absence and none
    // of it as play.
    void Away(int seconds) {
        App::Paused.Raise(true);
        Clock::Move(std::chrono::seconds(seconds));
        App::Paused.Raise(false);
    }

    engine::Scene scene{"GameLogo"};
    std::vector<std::string> reports;
    int listener = 0;
};

// A bucket takes its lower bound and leaves the upper one to the next: 59 s is still Quit45_60sn,
// 60 s is Quit60_90sn. The 2^40 case guards the 64-bit length: cut to 32 bits it would be 0 and
// miss the open last bucket.
TEST(CommonVariablesVisitTest, VisitLengthsFallInTheirBuckets) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, ""},
        {45, "Quit45_60sn"},
        {59, "Quit45_60sn"},
        {60, "Quit60_90sn"},
        {75, "Quit60_90sn"},
        {119, "Quit90_120sn"},
        {120, "Quit120_180sn"},
        {200, "Quit180_240sn"},
        {359, "Quit300_360sn"},
        {360, "Quit360_600sn"},
        {599, "Quit360_600sn"},
        {600, "Quit600_Infsn"},
        {int64_t(1) << 40, "Quit600_Infsn"},
        {-5, ""},
    };
    for (const auto& [seconds, name] : cases)
        EXPECT_EQ(CommonVariables::VisitEventName(seconds).value_or(""), name) << seconds;
}

TEST_F(CommonVariablesTest, AFirstStartReportsNothingAndStoresTheVisitStart) {
    auto& variables = Start();
    EXPECT_TRUE(reports.empty());
    // Relies on the virtual clock standing still between Start and this read.
    EXPECT_EQ(Date::FromBinary(SaveManager::GetAppTimeSinceStart()), Clock::Now());
    EXPECT_EQ(variables.InitiatedPurchaseFrom, "Nowhere");
    EXPECT_EQ(CommonVariables::Instance.Get(), &variables);
}

TEST_F(CommonVariablesTest, AReturnWithinThirtySecondsContinuesTheVisit) {
    Start();
    const int64_t visitStart = SaveManager::GetAppTimeSinceStart();
    Clock::Move(std::chrono::seconds(100));
    Away(30);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(SaveManager::GetAppTimeSinceStart(), visitStart);

    // 100 s of play, 30 s away and 45 s of play make the 175 s: a short absence counts towards the
    // visit, the 31 s that end it do not.
    Clock::Move(std::chrono::seconds(45));
    Away(31);
    EXPECT_EQ(reports, std::vector<std::string>{"Quit120_180sn Map00"});  // 175 s, no map chosen yet
    EXPECT_EQ(Date::FromBinary(SaveManager::GetAppTimeSinceStart()), Clock::Now());
}

TEST_F(CommonVariablesTest, APauseAndAFocusLossLeaveOnce) {
    auto& variables = Start();
    Clock::Move(std::chrono::seconds(10));
    App::Paused.Raise(true);
    const int64_t left = SaveManager::GetAppTimeLeft();
    Clock::Move(std::chrono::seconds(5));
    // The second leaving signal must not move the stored time. The visit lasts 10 s up to the
    // pause; counted to the focus loss it would be 15 s and fall in the next bucket.
    App::Focused.Raise(false);
    EXPECT_EQ(SaveManager::GetAppTimeLeft(), left);
    EXPECT_TRUE(variables.isPaused);

    Clock::Move(std::chrono::seconds(60));
    App::Focused.Raise(true);
    App::Paused.Raise(false);
    EXPECT_FALSE(variables.isPaused);
    EXPECT_EQ(reports, std::vector<std::string>{"Quit0_15sn Map00"});
}

TEST_F(CommonVariablesTest, TheChosenMapNamesTheReport) {
    // The map is set before the visit starts; its number appears in the report with two digits.
    scene.Root().AddChild("Data").Add<CommonDataManager>().mapID = 3;
    Start();
    Clock::Move(std::chrono::seconds(20));
    Away(40);
    EXPECT_EQ(reports, std::vector<std::string>{"Quit15_30sn Map03"});
}

TEST_F(CommonVariablesTest, AWipedSaveHasNoVisitToReport) {
    Start();
    Clock::Move(std::chrono::seconds(20));
    SaveManager::ResetUserProgress();
    Away(3600);
    EXPECT_TRUE(reports.empty());
    EXPECT_NE(SaveManager::GetAppTimeSinceStart(), 0);  // the new visit starts
}

TEST_F(CommonVariablesTest, OnlyTheFirstInstanceServesAndResetClearsTheRunFlags) {
    auto& first = Start();
    auto& later = scene.Root().AddChild("Copy").Add<CommonVariables>();
    EXPECT_EQ(CommonVariables::Instance.Get(), &first);
    EXPECT_EQ(later.InitiatedPurchaseFrom, "Nowhere");
    App::Paused.Raise(true);
    // The second instance stays unpaused because it does not react to the event at all.
    EXPECT_FALSE(later.isPaused);

    first.IsFirstOpen = first.IsFirstLogin = first.IsCampaignPopUpShown = true;
    first.ConsecutiveWinCount = 2;
    first.ConsecutiveFailCount = 1;
    first.ResetCommonVariables();
    EXPECT_FALSE(first.IsFirstOpen || first.IsFirstLogin);
    EXPECT_EQ(first.ConsecutiveWinCount + first.ConsecutiveFailCount, 0);
    // This flag is outside the reset and keeps its value.
    EXPECT_TRUE(first.IsCampaignPopUpShown);
}

}  // namespace

/*
 * Tests a countdown that writes the time left into a label, ticks once a second and reports its
 * end. The clock is virtual, so the time left depends on the frames a test runs and on the jumps
 * it makes. Make builds the timer disabled and records its callbacks, and StartIn gives it an end
 * date before starting it, an order the timer relies on. Ticks and finishes are then compared with
 * what the label shows.
 */
#include "shell/toolkit/CountDownTimer.h"

#include <chrono>
#include <string>
#include <vector>

#include "../ToolkitFixture.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

using namespace shell;
using namespace shell_test;
using engine::Clock;
using engine::Date;
using engine::Time;
using namespace std::chrono_literals;

namespace {

class CountDownTimerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Localization::Clear();
        engine::Localization::LoadTerms();
        // A fixed virtual date makes the remaining time the same on each run and lets a test move
        // the clock by hand.
        Clock::SetVirtual(*Date::ParseIso("2026-03-01T12:00:00"));
    }
    // The flags are pasted into the timer's element as extra attributes.
    void Make(const std::string& flags = "") {
        root = &Build(R"(<Object name="Timer">
              <Object name="Label"><Text/></Object>
              <Object name="Bar"><Slider min="0" max="100000"/></Object>
              <CountDownTimer timerText="Label" slider="Bar" )" +
                      flags + R"(/>
            </Object>)");
        timer = root->Get<CountDownTimer>();
        label = root->Find("Label")->Get<engine::Text>();
        // The label's text is read inside the tick, so the list also shows that the text is
        // written before the tick is raised.
        timer->onCountDownTick = [this] { texts.push_back(label->GetText()); };
        timer->onCountDownFinish = [this] { ++finishes; };
        timer->SetEnabled(false);  // the owner sets the end time first
        scene->Activate();
    }
    void StartIn(engine::DateSpan span) {
        timer->SetEndDate(Clock::Now() + span);
        // Enabling starts the countdown, but a timer that is already enabled would not notice
        // being enabled again, so it is started directly.
        if (timer->Enabled())
            timer->StartTimer();
        else
            timer->SetEnabled(true);
    }

    engine::Object* root = nullptr;
    CountDownTimer* timer = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> texts;
    int finishes = 0;
};

TEST_F(CountDownTimerTest, ShowsDaysThenTheClockAndFinishesOnce) {
    Make();
    StartIn(24h * 2 + 3h);
    // 51 hours are 2 whole days and 3 hours; from a day upwards only the whole days are shown.
    EXPECT_EQ(label->GetText(), "2 days left");
    timer->StopTimer();
    EXPECT_FALSE(label->GetObject().ActiveSelf());

    texts.clear();
    StartIn(2s);
    EXPECT_TRUE(label->GetObject().ActiveSelf());
    Frames(60 * 3);
    // Zero gets no tick of its own: at the end of the second second the finish is raised instead.
    EXPECT_EQ(texts, (std::vector<std::string>{"00:00:02", "00:00:01"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(label->GetObject().ActiveSelf());  // the last text stays up
}

TEST_F(CountDownTimerTest, TheDaysTextReadsInEveryLanguage) {
    Make();
    for (const auto& language : engine::Localization::Languages()) {
        ASSERT_TRUE(engine::Localization::SetLanguage(language.code));
        // Emptied so that the 3 found below cannot come from the language before.
        label->SetText("");
        // The extra 5 s keep the time left above three full days while the text is read.
        StartIn(24h * 3 + 5s);
        EXPECT_NE(label->GetText().find('3'), std::string::npos) << language.code << ": " << label->GetText();
    }
    engine::Localization::SetLanguage("en");
}

TEST_F(CountDownTimerTest, APassedEndFinishesAtOnceWithoutTextOrTick) {
    Make();
    label->SetText("before");
    StartIn(-5s);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(label->GetText(), "before");
}

TEST_F(CountDownTimerTest, CountsOnWhilePausedAndCatchesUpTimeAwayOnFocus) {
    Make();
    StartIn(1h);
    EXPECT_EQ(label->GetText(), "01:00:00");
    Time::SetScale(0);
    Frames(150);
    // 150 frames are 2.5 s, and the last tick came at 2 s, when 3598 s were left. The time scale
    // of 0 does not hold the countdown up.
    EXPECT_EQ(label->GetText(), "00:59:58");
    Clock::Move(10min);
    engine::App::Focused.Raise(true);
    // Focus recalculates at once instead of waiting for the next tick: 3600 - 2.5 - 600 = 2997.5
    // s, cut to 49 minutes and 57 seconds.
    EXPECT_EQ(label->GetText(), "00:49:57");  // 2.5 s and ten minutes gone
}

TEST_F(CountDownTimerTest, AnInteriorTimerMovesItsSliderOnClockStepsOnly) {
    Make(R"(isInterior="true")");
    auto* slider = root->Find("Bar")->Get<engine::Slider>();
    StartIn(24h + 1s);
    // 3.5 s cover the steps at 0, 1, 2 and 3 s, with 86401, 86400, 86399 and 86398 s left; only
    // the last two are below a day.
    Frames(60 * 3 + 30);
    EXPECT_EQ(slider->value, 2);  // two days steps, then two clock steps
}

TEST_F(CountDownTimerTest, StartingWhileDisabledOnlyHidesTheText) {
    Make();
    StartIn(1h);
    timer->SetEnabled(false);
    texts.clear();
    // A disabled timer accepts the call but never ticks; two seconds later the list is still
    // empty.
    timer->StartTimer();
    Frames(120);
    EXPECT_FALSE(label->GetObject().ActiveSelf());
    EXPECT_TRUE(texts.empty());
}

}  // namespace

/*
 * Checks the loading bar's fill and the row of dots that swell in turn. The fixture builds the
 * screen switched off, and each test switches it on, which starts both effects. Time is then
 * advanced by seconds or frames, and the bar's fill or the dots' scales are read.
 */
#include "shell/loading/LoadingScreen.h"

#include "../ShellFixture.h"
#include "engine/core/Time.h"

using namespace shell;

namespace {

// A loading screen with its bar and a row of three dots, shown by switching it on.
class LoadingScreenTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        screen = &Root().AddChild("LoadingScreenPopup");
        // Off before its components are added, so their opening work waits until a test shows the
        // screen.
        screen->SetActive(false);
        bar = &screen->AddChild("LoadingBarContainer").AddChild("LoadingBar").Add<engine::Image>();
        screen->Add<LoadingScreen>();
        engine::Object& row = screen->AddChild("Dots");
        for (int i = 0; i < 3; ++i) dots.push_back(&row.AddChild("Dot").Add<LoadingKickEffect>().GetObject());
        row.Add<LoadingKickEffectManager>();
    }
    // One character per dot in row order, so "o.." means that only the first is larger than its
    // normal size.
    std::string Swollen() {
        std::string swollen;
        for (auto* dot : dots) swollen += dot->GetTransform().scale.x > 1.0f ? "o" : ".";
        return swollen;
    }

    engine::Object* screen = nullptr;
    engine::Image* bar = nullptr;
    std::vector<engine::Object*> dots;
};

TEST_F(LoadingScreenTest, TheBarFillsOnGameTimeFromAFifthAndStartsAgainEachTime) {
    screen->SetActive(true);
    EXPECT_FLOAT_EQ(bar->fillAmount, LoadingScreen::kStartFill);
    engine::Time::SetScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->fillAmount, LoadingScreen::kStartFill);
    engine::Time::SetScale(1);
    Seconds(0.25);
    EXPECT_GT(bar->fillAmount, 0.5f);
    EXPECT_LT(bar->fillAmount, 1.0f);
    Seconds(2);
    // Two seconds on, the bar has stopped filling.
    bar->SetFillAmount(0.3f);
    // A fill still running would overwrite the 0.3 set by hand.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.3f);

    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FLOAT_EQ(bar->fillAmount, LoadingScreen::kStartFill);
}

TEST_F(LoadingScreenTest, TheDotsKickOneAfterAnotherAndRestWhenHidden) {
    screen->SetActive(true);
    // The samples fall at frames 6, 18, 30 and 54, so dots follow each other twelve frames apart.
    Frame(6);
    EXPECT_EQ(Swollen(), "o..");
    Frame(12);
    EXPECT_EQ(Swollen(), ".o.");
    Frame(12);
    EXPECT_EQ(Swollen(), "..o");
    Frame(24);  // the pause after the last dot, then the first again
    EXPECT_EQ(Swollen(), "o..");
    screen->SetActive(false);
    // No frame runs in between, so hiding must reset the scales itself.
    EXPECT_EQ(Swollen(), "...");
}

}  // namespace

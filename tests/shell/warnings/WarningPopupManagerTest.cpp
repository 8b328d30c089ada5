/*
 * Drives the warning popup through its single shared instance and reads back which windows are
 * switched on. A warning is requested by name, which opens the popup through the menu stack and
 * picks the windows inside it; closing goes back through the same stack. The video test adds a
 * local advert service, scripted outcomes and a virtual clock, so a tap on the offer's button
 * plays out in simulated time and ends, or not, in the caller's callback.
 */
#include "shell/warnings/WarningPopupManager.h"

#include "../ShellFixture.h"
#include "commerce/ads/WarningWatchVideo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "local/LocalAds.h"
#include "local/ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"
#include "shell/menus/MenuSystem.h"
#include "shell/menus/PopUpMenu.h"

using namespace shell;

namespace {

// The warning popup under a menu canvas, with two warnings and two windows of one name.
class WarningPopupManagerTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Object& canvas = Root().AddChild("MenuCanvas");
        canvas.Add<engine::Canvas>();
        menus = &canvas.Add<MenuSystem>();
        canvas.AddChild("MapsMenu").Add<MenuScreen>();
        engine::Object& holder = canvas.AddChild("WarningPopupHolder");
        popup = &holder.AddChild("WarningPopup");
        popup->Add<PopUpMenu>();
        // The manager gets all five windows, the two Twins included, and the video offer is the
        // one with a component and a button of its own.
        std::vector<engine::Ref<engine::Object>> windows;
        for (const char* name : {"NoVideoPopup", "NoDiamondPopupMenu", "Twin", "Twin"})
            windows.emplace_back(&popup->AddChild(name));
        engine::Object& video = popup->AddChild("WatchVideoPopupMenu");
        windows.emplace_back(&video);
        videoButton = &video.AddChild("WatchVideoButton").Add<engine::Button>();
        video.Add<commerce::WarningWatchVideo>().watchVideoButton = videoButton;
        holder.Add<WarningPopupManager>().warningScreens = windows;
        Frame();
    }
    void TearDown() override {
        // The advert service and scripted outcomes are set through static calls and outlive the
        // fixture, so they are put back here or the next test would start with them.
        services::AdsService::Set(nullptr);
        local::ScriptedOutcomes::Clear();
        ShellTest::TearDown();
    }
    // Reads each window's own flag, not whether it is visible, so a window left on inside a closed
    // popup would still be listed. Names come in child order, joined by spaces.
    std::string Shown() {
        std::string shown;
        for (size_t i = 0; i < popup->ChildCount(); ++i)
            if (popup->Child(i).ActiveSelf()) shown += (shown.empty() ? "" : " ") + popup->Child(i).Name();
        return shown;
    }
    static WarningPopupManager& Warnings() { return *WarningPopupManager::Instance(); }

    MenuSystem* menus = nullptr;
    engine::Object* popup = nullptr;
    engine::Button* videoButton = nullptr;
};

TEST_F(WarningPopupManagerTest, AWarningOpensThePopupWithOnlyItsWindow) {
    EXPECT_EQ(Shown(), "");
    Warnings().ShowWarningByName("NoDiamondPopupMenu");
    Seconds(0.6);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(Shown(), "NoDiamondPopupMenu");

    // A second warning switches the window inside the open popup and stacks nothing.
    Warnings().ShowWarningByName("NoVideoPopup");
    EXPECT_EQ(Shown(), "NoVideoPopup");
    Warnings().CloseWindow();
    // Closing takes time, so the popup and the menu stack are read only after it has passed.
    Seconds(1.1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(menus->CurrentScreen(false)->GetObject().Name(), "MapsMenu");
}

TEST_F(WarningPopupManagerTest, WindowsAreChosenByNameAlone) {
    Warnings().ShowWarningByName("Twin");
    // Read with no time passed: windows switch within the call, and only the popup's opening needs
    // the wait below. Both Twins match, so the search must not stop at the first hit.
    EXPECT_EQ(Shown(), "Twin Twin");
    Seconds(0.6);
    Warnings().ShowWarningByName("NoSuchWarning");
    // Windows that do not match are switched off even when nothing matches, so an unknown name
    // empties the popup.
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(popup->ActiveSelf());  // the popup stays open, empty
}

TEST_F(WarningPopupManagerTest, AVideoOfferRewardsItsLatestCallerOnlyForAVideoWatchedToTheEnd) {
    engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");  // the stand-in video's overlay
    services::ServiceAnswers::Install();
    services::AdsService::Set(std::make_unique<local::LocalAds>());
    // The stand-in advert plays on the wall clock, which moves with the frames once virtual.
    engine::Clock::SetVirtual(engine::Clock::UtcNow());
    commerce::AdsManager::StartProvider();
    constexpr auto kSource = commerce::AdsManager::ShowAdSourceType::RefreshMission;
    int earlier = 0, latest = 0;
    Warnings().ShowWarningByName("NoDiamondPopupMenu");
    Seconds(0.6);
    // Two offers in a row with different callbacks: the second must replace the first, otherwise
    // one watched video would pay both callers.
    Warnings().ShowWarningByName("WatchVideoPopupMenu", kSource, [&] { ++earlier; });
    Seconds(0.6);
    Warnings().ShowWarningByName("WatchVideoPopupMenu", kSource, [&] { ++latest; });
    Seconds(0.6);
    EXPECT_EQ(Shown(), "WatchVideoPopupMenu");

    // The rewards are running totals of the same counter, not amounts per tap, so the order of the
    // cases matters: the one that pays comes last.
    struct Case {
        const char* outcome;
        int rewards;
    } cases[] = {{"skip", 0}, {"fail", 0}, {"", 1}};
    for (const auto& [outcome, rewards] : cases) {
        local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, outcome);
        videoButton->onClick.Invoke();
        // Simulated time for the advert to run its course before the counter is read.
        Seconds(5.5);
        EXPECT_EQ(latest, rewards) << outcome;
    }
    EXPECT_EQ(earlier, 0);  // the button was bound again, not twice

    local::ScriptedOutcomes::Set(local::LocalAds::kServiceName, "unavailable");
    videoButton->onClick.Invoke();
    // With no advert to play, the tap swaps the offer for the no-video warning at once, and the
    // reward count stays at 1.
    EXPECT_EQ(Shown(), "NoVideoPopup");
    EXPECT_EQ(latest, 1);

    // Each offer was pushed, so closing one still leaves the popup up.
    Warnings().CloseWindow();
    Seconds(1.1);
    EXPECT_TRUE(popup->ActiveSelf());
}

}  // namespace

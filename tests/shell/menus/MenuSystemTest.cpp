/*
 * Drives the menu system through its history of screens, its fades and the back key. The fixture
 * builds a canvas with ordinary screens and popups, lets the system start, and records log
 * messages, analytics events and menu changes. Tests show, close or go back, advance time past the
 * fades, and then compare the current screen, the active flags and the change lock. A duration of
 * 0 completes a change within the call; a fade holds the lock until it ends, and other changes are
 * dropped meanwhile.
 */
#include "shell/menus/MenuSystem.h"

#include <vector>

#include "../ShellFixture.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "level/GameStateManager.h"
#include "shell/menus/PopUpMenu.h"
#include "shell/warnings/WarningPopupManager.h"

using namespace shell;
using level::GameState;

namespace {

// A menu canvas with the base menu, two ordinary screens, two popups, the loading screen and the
// warning popup holding the quit warning.
class MenuSystemTest : public shell::testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Info messages are left out, so a test can compare the whole list of logged problems.
        engine::Log::SetListener([this](engine::Log::Level level, std::string_view message) {
            if (level != engine::Log::Level::Info) logged.emplace_back(message);
        });
        // The returned number is kept because teardown needs it to remove this listener.
        analytics = Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& name, const std::string& item, float, auto*, auto*) {
                reports.push_back(name + " " + item);
            });
        MenuSystem::OnMenuChange.Add([this](MenuScreen* screen) { changes.push_back(Name(screen)); }, Life());
        engine::Object& canvas = Root().AddChild("MenuCanvas");
        canvas.Add<engine::Canvas>();
        // Added before the screens exist; it takes them up when it starts, during the frame below.
        menus = &canvas.Add<MenuSystem>();
        for (const char* name : {"MapsMenu", "MainMenu(LevelMenu)", "PauseMenu", "RestartMenu"})
            canvas.AddChild(name).Add<MenuScreen>();
        for (const char* name : {"PopA", "PopB", "LoadingScreenPopup"}) canvas.AddChild(name).Add<PopUpMenu>();
        engine::Object& holder = canvas.AddChild("WarningPopupHolder");
        engine::Object& popup = holder.AddChild("WarningPopup");
        popup.Add<PopUpMenu>();
        quitWindow = &popup.AddChild(MenuSystem::kQuitWarningName);
        // The warning manager gets its list by hand, with the quit window as the only entry.
        holder.Add<WarningPopupManager>().warningScreens = {quitWindow};
        states = &Root().AddChild("States").Add<level::GameStateManager>();
        // This frame starts the components. What they log, report and change is cleared
        // afterwards, so each test sees only its own entries.
        Frame();
        logged.clear();
        reports.clear();
        changes.clear();
    }
    void TearDown() override {
        // The listeners capture the fixture but are held in static state, so they must go before
        // the fixture is destroyed.
        engine::Log::SetListener(nullptr);
        Quorvex::Analytics::AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(analytics);
        MenuSystem::OnMenuChange.RemoveAll();
        ShellTest::TearDown();
    }
    std::shared_ptr<engine::Life> Life() { return life; }

    // No screen is current when the history is empty, which reads as "none".
    static std::string Name(const MenuScreen* screen) { return screen ? screen->GetObject().Name() : "none"; }
    MenuScreen* Screen(const std::string& name) { return menus->GetScreen(name); }
    // Needs the name of a screen built in setup, since the result is used at once.
    bool Active(const std::string& name) { return Screen(name)->GetObject().ActiveSelf(); }
    std::string Current() { return Name(menus->CurrentScreen(false)); }

    MenuSystem* menus = nullptr;
    level::GameStateManager* states = nullptr;
    engine::Object* quitWindow = nullptr;
    std::vector<std::string> logged, reports, changes;
    std::shared_ptr<engine::Life> life = std::make_shared<engine::Life>();
    int analytics = 0;
};

TEST_F(MenuSystemTest, StartSwitchesEveryScreenOffAndShowsTheBaseMenu) {
    EXPECT_TRUE(menus->IsInitialized());
    EXPECT_EQ(Current(), "MapsMenu");
    EXPECT_TRUE(Active("MapsMenu"));
    EXPECT_EQ(Screen("MapsMenu")->CanvasGroup().alpha, 1);
    for (const char* name : {"MainMenu(LevelMenu)", "PauseMenu", "PopA", "LoadingScreenPopup", "WarningPopup"})
        EXPECT_FALSE(Active(name)) << name;
}

TEST_F(MenuSystemTest, AnImmediateShowCompletesBeforeItReturnsAndAFadingOneDropsTheNext) {
    bool called = false;
    menus->ShowScreen("PauseMenu", 0, [&called] { called = true; });
    // No time has passed since the call, so the callback ran inside it.
    EXPECT_TRUE(called);
    EXPECT_EQ(changes, std::vector<std::string>{"PauseMenu"});
    EXPECT_FALSE(menus->MenuChangeLock());

    menus->ShowScreen(Screen("PopA"));
    EXPECT_TRUE(menus->MenuChangeLock());
    menus->ShowScreen(Screen("PopB"));  // dropped, not queued
    EXPECT_FALSE(Active("PopB"));
    EXPECT_FALSE(Screen("PopA")->CanvasGroup().interactable);
    // Longer than the default fade, so the lock is released and the popup accepts input.
    Seconds(0.6);
    EXPECT_FALSE(menus->MenuChangeLock());
    EXPECT_TRUE(Screen("PopA")->CanvasGroup().interactable);
    EXPECT_EQ(Current(), "PopA");
    EXPECT_FALSE(Active("PopB"));
    // Popups are reported under their own event name, and the dropped PopB is not reported at all.
    EXPECT_EQ(reports, (std::vector<std::string>{"Show_Screen PauseMenu", "Show_PopUp PopA"}));
}

TEST_F(MenuSystemTest, APopupOpensOverTheScreenAndGoingBackFadesTheScreenInAgain) {
    menus->ShowScreen("PauseMenu", 0, nullptr);
    menus->ShowScreen(Screen("PopA"));
    Seconds(0.6);
    EXPECT_TRUE(Active("PauseMenu"));
    EXPECT_TRUE(Active("MapsMenu"));  // the base menu stays under the screens shown over it

    menus->GoBack();
    // Partway through the fade out; the 0.8 seconds below also cover the fade in of the screen
    // underneath.
    Seconds(0.3);
    EXPECT_TRUE(Active("PopA"));  // fading out, and still clickable meanwhile
    EXPECT_TRUE(Screen("PopA")->CanvasGroup().interactable);
    Seconds(0.8);
    EXPECT_FALSE(Active("PopA"));
    EXPECT_EQ(Current(), "PauseMenu");
    EXPECT_EQ(Screen("PauseMenu")->CanvasGroup().alpha, 1);
    EXPECT_EQ(changes.back(), "PauseMenu");
}

TEST_F(MenuSystemTest, AnOrdinaryScreenClosesEveryPopupAtOnce) {
    menus->ShowScreen(Screen("PopA"), 0, nullptr);
    menus->ShowScreen(Screen("PopB"), 0, nullptr);
    menus->ShowScreen(Screen("PauseMenu"), 0, nullptr);
    EXPECT_FALSE(Active("PopA"));
    EXPECT_FALSE(Active("PopB"));
    EXPECT_EQ(Current(), "PauseMenu");
    // The closed popups have left the history too, so one step back from PauseMenu reaches the
    // base menu.
    menus->GoBack(0);
    EXPECT_EQ(Current(), "MapsMenu");
}

TEST_F(MenuSystemTest, AnOrdinaryScreenReplacesTheOneBelowAfterItFadesOut) {
    menus->ShowScreen("PauseMenu", 0, nullptr);
    menus->ShowScreen("RestartMenu", 0.5f, nullptr);
    // The old screen fades out first, and the new one is not even active yet. Two fades of 0.5
    // seconds take 1 second, so the 1.3 seconds reached below cover both.
    Seconds(0.3);
    EXPECT_TRUE(Active("PauseMenu"));
    EXPECT_FALSE(Active("RestartMenu"));
    Seconds(1);
    EXPECT_FALSE(Active("PauseMenu"));
    EXPECT_TRUE(Active("RestartMenu"));
    EXPECT_FALSE(menus->MenuChangeLock());
}

TEST_F(MenuSystemTest, AnUnknownNameLogsAndLeavesTheStackAsItWas) {
    menus->ShowScreen("Nowhere", 0.5f, nullptr);
    // The failed lookup logs first, then the attempt to show its empty result.
    EXPECT_EQ(logged, (std::vector<std::string>{"MenuSystem - Menu name is not found! (Nowhere)",
                                                "MenuSystem - Attempting to show null Menu Screen"}));
    // A lock taken for a screen that does not exist would have no fade to release it.
    EXPECT_FALSE(menus->MenuChangeLock());
    EXPECT_EQ(Current(), "MapsMenu");
}

TEST_F(MenuSystemTest, ClosingAScreenWhileItFadesInReleasesTheLock) {
    // Each of these hides a screen whose fade carries the change in progress.
    struct Case {
        // Lambdas without captures convert to plain function pointers, so the menu system is
        // passed in as an argument.
        const char* name;
        void (*open)(MenuSystem&);
        void (*close)(MenuSystem&);
    };
    const Case cases[] = {
        {"popups", [](MenuSystem& m) { m.ShowScreen(m.GetScreen("PopA")); },
         [](MenuSystem& m) { m.CloseAllPopups(0, nullptr); }},
        {"screens", [](MenuSystem& m) { m.ShowScreen(m.GetScreen("PauseMenu")); },
         [](MenuSystem& m) { m.CloseAllScreens(0, nullptr); }},
        {"base menu", [](MenuSystem& m) { m.ShowScreen(m.GetScreen("MapsMenu")); },
         [](MenuSystem& m) { m.HideBaseMenu(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.open(*menus);
        // Still inside the fade, which the assertion on the lock confirms before anything is
        // closed.
        Seconds(0.2);
        ASSERT_TRUE(menus->MenuChangeLock());
        test.close(*menus);
        // Checked before any time passes: closing must release the lock itself, as the hidden
        // screen's fade can no longer do it.
        EXPECT_FALSE(menus->MenuChangeLock());
        Seconds(1);
        // Also puts the base menu back on top for the next case.
        menus->ShowScreen("MapsMenu", 0, nullptr);
        EXPECT_EQ(Current(), "MapsMenu");
    }
}

TEST_F(MenuSystemTest, CloseAllScreensWithAnEmptyHistoryDoesNotCallBack) {
    menus->GoBack(0);  // the base menu leaves the history but stays visible
    EXPECT_EQ(Current(), "none");
    EXPECT_TRUE(Active("MapsMenu"));
    bool called = false;
    menus->CloseAllScreens(0, [&called] { called = true; });
    // With nothing in the history there is nothing to close, and the callback is dropped rather
    // than called at once.
    EXPECT_FALSE(called);
}

TEST_F(MenuSystemTest, BackOnTheBaseMenuAsksToQuitAndClosesTheWarningAgain) {
    Back();
    // The popup is already current while it fades in, though the lock still holds back the next
    // press.
    EXPECT_EQ(Current(), "WarningPopup");
    EXPECT_TRUE(quitWindow->ActiveSelf());
    Back();  // during the fade: nothing
    Seconds(0.6);
    EXPECT_EQ(Current(), "WarningPopup");
    Back();
    // Long enough for the warning to fade out and the base menu to fade in again.
    Seconds(1.1);
    EXPECT_EQ(Current(), "MapsMenu");
    EXPECT_FALSE(Active("WarningPopup"));
}

TEST_F(MenuSystemTest, TheBackKeyLeavesTheLoadingScreenOpenAndItClosesToTheScreenUnderIt) {
    menus->ShowScreen("PauseMenu", 0, nullptr);
    menus->ShowScreen("LoadingScreenPopup", 0, nullptr);
    // The loading screen counts as a popup, so the screen below stays active under it.
    EXPECT_TRUE(Active("PauseMenu"));
    Back();
    Seconds(1);
    EXPECT_EQ(Current(), "LoadingScreenPopup");
    menus->GoBack(0);
    EXPECT_EQ(Current(), "PauseMenu");
}

TEST_F(MenuSystemTest, TheBackKeyFollowsTheGameState) {
    // The state when the key is pressed, the screen shown over the base menu, and the screen
    // expected afterwards.
    struct Case {
        GameState state;
        const char* screen;
        const char* after;
    };
    // During play the key opens the pause menu, and when paused it goes back. With the game
    // finished it depends on the screen: RestartMenu and the level menu stay, while PauseMenu goes
    // back.
    const Case cases[] = {
        {GameState::InMainMenu, "PauseMenu", "MapsMenu"},
        {GameState::InGame, "MapsMenu", "PauseMenu"},
        {GameState::Paused, "PauseMenu", "MapsMenu"},
        {GameState::LevelPopUpMenu, "PauseMenu", "PauseMenu"},
        {GameState::GameIsFinished, "RestartMenu", "RestartMenu"},
        {GameState::GameIsFinished, "MainMenu(LevelMenu)", "MainMenu(LevelMenu)"},
        {GameState::GameIsFinished, "PauseMenu", "MapsMenu"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(engine::EnumNames<GameState>::Get()[static_cast<int>(test.state)]) + " on " +
                     test.screen);
        // Each case starts from the base menu, whatever the case before it left open.
        menus->ShowScreen("MapsMenu", 0, nullptr);
        menus->ShowScreen(test.screen, 0, nullptr);
        // Set after the screens are shown and just before the press, so the key is answered in
        // exactly this state.
        states->currentGameState = test.state;
        Back();
        Seconds(1.1);
        EXPECT_EQ(Current(), test.after);
    }
    // A press answered without a change leaves the key working.
    states->currentGameState = GameState::InMainMenu;
    menus->ShowScreen("MapsMenu", 0, nullptr);
    Back();
    EXPECT_EQ(Current(), "WarningPopup");
}

TEST_F(MenuSystemTest, APopupIsDrawnJustAboveTheScreenShownLast) {
    engine::Object& canvas = menus->GetObject();
    menus->ShowScreen("RestartMenu", 0, nullptr);
    // Read after the screen is shown, since showing it may change the order of the children.
    const int restart = Screen("RestartMenu")->GetObject().SiblingIndex();
    menus->ShowScreen("PopB", 0, nullptr);
    // Setup adds RestartMenu, PopA and PopB in that order, as children 3, 4 and 5. PopB is
    // therefore next to RestartMenu only if showing it moved it there.
    EXPECT_EQ(Screen("PopB")->GetObject().SiblingIndex(), restart + 1);
    EXPECT_EQ(&canvas.Child(restart + 1), &Screen("PopB")->GetObject());
}

}  // namespace

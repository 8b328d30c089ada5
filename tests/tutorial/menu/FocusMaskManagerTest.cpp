// The menu tutorial over a small main menu of its own: a level list with three focused buttons
// (two of them preset to the same place), a button shared by two upgrade tabs and a popup, with
// the shipped focus mask and tutor. Buttons are pressed by real taps, so the cover's hole is
// tested with them.

#include "tutorial/menu/FocusMaskManager.h"

#include <memory>

#include "../../shell/SavedGameFixture.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusedButton.h"

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;
using tutorial::FocusMaskManager;

// Loads a small menu scene from the XML below and plays the tutorial with pointer events, then
// checks the result in three places: the position of the mask's hole, the saved button index and
// the analytics events. SetUp loads just the boot scene with the remote configuration. Each test
// then calls LoadMenus itself, because a saved place or the done flag has to be written before the
// menus wake. After that, Open and Tap move the tutorial on and let enough time pass for the focus
// to settle, while Focused, Saved and events read back what happened.
constexpr const char* kLevelMenu = "MainMenu(LevelMenu)";

// Registers the "general" section that General() returns. It has to be loaded before the menus, as
// the tutorial's remote switch, MenuTutorialEnabled, lives in it.
constexpr const char* kBoot = R"xml(<Scene>
  <Object name="RemoteConfiguration"><RemoteConfigContainer/>
    <Object name="general"><RemoteConfigIntegrator configType="GeneralConfig" configKey="general"/></Object>
  </Object>
</Scene>)xml";

// Play stands between the two buttons of order 4 but has order 9, so the walk Upgrades, Boosts,
// Play differs from scene order and shows that the buttons are sorted. Buy carries two entries
// with menu names of their own, Slot and Food, and so does not count among the level list's three.
constexpr const char* kMenus = R"xml(<Scene>
  <Object name="MainMenu">
    <FocusMaskManager focusMaskObject="MenuCanvas/FocusMask/Focus" spriteMaskObject="MenuCanvas/FocusMask/Focus/SpriteMask"
                      startRaycastBlocker="MenuCanvas/FocusMask/StartBlocker"/>
    <Object name="MenuCanvas" anchor="stretch"><Canvas/><MenuSystem/>
      <Object name="MapsMenu" anchor="stretch"><MenuScreen/></Object>
      <Object name="MainMenu(LevelMenu)" anchor="stretch"><MenuScreen/>
        <Object name="Upgrades" pos="600 -300" size="200 110"><Image/><Button/>
          <FocusedButton OrderNumber="4" menuTutorialLocalizedString="Tutor/TapToContinue"/></Object>
        <Object name="Play" pos="-600 -300" size="200 110"><Image/><Button/>
          <FocusedButton OrderNumber="9" menuTutorialLocalizedString="Tutor/TapToContinue"/></Object>
        <Object name="Boosts" pos="0 -300" size="200 110"><Image/><Toggle/>
          <FocusedButton OrderNumber="4" menuTutorialLocalizedString="Tutor/TapToContinue"/></Object>
        <Object name="Buy" pos="0 200" size="200 110"><Image/><Button/>
          <FocusedButton menuName="Slot" menuTutorialLocalizedString="Tutor/TapToContinue"/>
          <FocusedButton menuName="Food" menuTutorialLocalizedString="Tutor/TapToContinue"/></Object>
      </Object>
      <Object name="InfoPopup" anchor="stretch"><PopUpMenu/><Object name="Window" size="1600 800"><Image/></Object></Object>
      <Object name="FocusMask" from="Prefabs/Tutor/FocusMask"/>
    </Object>
  </Object>
</Scene>)xml";

// The two fixture scenes, found before the assets folder.
class FixtureScenes final : public engine::AssetSource {
public:
    std::string Name() const override { return "menu tutorial fixture"; }
    // Any path but the two scenes gives nullopt, so the mask prefab named in kMenus has to come
    // from another source.
    std::optional<std::string> Read(std::string_view path) const override {
        if (path == "Scenes/Boot.xml") return std::string(kBoot);
        if (path == "Scenes/Menus.xml") return std::string(kMenus);
        return std::nullopt;
    }
    std::vector<std::string> List(std::string_view) const override { return {}; }
};

class FocusMaskManagerTest : public shell::testing::SavedGameTest {
protected:
    // The fixture source goes in before Boot is loaded, since Boot is read from it. The listener
    // is added before any menu exists, so events sent while the menus wake are recorded too.
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        fixture = std::make_shared<FixtureScenes>();
        engine::Assets::AddSource(fixture);
        engine::Scenes::SetBuilder([](const std::string& name) { return engine::SceneFiles::BuildScene(name); });
        engine::Scenes::LoadNow("Boot");
        Frame();
        // Keeps the event name and item joined by a space, as in "Tutorial_Completed
        // MainMenu(LevelMenu)"; the number and the two pointers are dropped.
        heard = AnalyticsBroadcaster::DelegateLogCustomEvent.Add(
            [this](const std::string& event, const std::string& item, float, const auto*, const auto*) {
                events.push_back(event + " " + item);
            });
    }
    // The listener captures this fixture, so it has to be taken off before the fixture is
    // destroyed.
    void TearDown() override {
        AnalyticsBroadcaster::DelegateLogCustomEvent.Remove(heard);
        engine::Assets::RemoveSource(*fixture);
        SavedGameTest::TearDown();
    }
    // Fills menus and manager, which stay null until this has run. Anything written to the save
    // for the tutorial to start from must be written before this call.
    void LoadMenus() {
        engine::Scenes::LoadNow("Menus");
        Seconds(0.2);
        menus = Root().Find("MainMenu/MenuCanvas")->Get<shell::MenuSystem>();
        manager = FocusMaskManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
    }
    // Paths start below MenuCanvas and must name an existing object, because the result of Find is
    // dereferenced.
    static engine::Object& Menu(const std::string& path) { return *Root().Find("MainMenu/MenuCanvas/" + path); }
    static bool Shown(const std::string& path) { return Menu(path).ActiveInHierarchy(); }
    // The 0.15 s outlast the 0.1 s the focus waits, yet end before the popup check at 0.3 s.
    void Open(const std::string& screen) {
        menus->ShowScreen(screen, 0, nullptr);
        Seconds(0.15);
    }
    // A finger on the object's centre, through the hit test.
    void Tap(const std::string& path) {
        const glm::vec2 pixel = engine::Screen::ToPixels(Menu(path).WorldPosition());
        engine::Input::PointerDown(pixel);
        engine::Input::PointerUp(pixel);
        // Time for the press to be handled and for the next button's focus to appear.
        Seconds(0.15);
    }
    static int Saved(const std::string& menu) { return SaveManager::GetTutorialButtonIndex(menu); }
    // The button under the hole, or none when no focus shows.
    std::string Focused() const {
        // Asks for the whole parent chain, so a hole whose mask is put away higher up counts as no
        // focus.
        if (!Shown("FocusMask/Focus/SpriteMask")) return "";
        const glm::vec2 hole = Menu("FocusMask/Focus/SpriteMask").WorldPosition();
        // Exact equality works as the hole takes over the button's own position, and the four
        // buttons stand at four different places.
        for (const char* name : {"Upgrades", "Play", "Boosts", "Buy"})
            if (Menu(std::string(kLevelMenu) + "/" + name).WorldPosition() == hole) return name;
        // A hole over none of the four differs from both "" and every button name, so no
        // expectation can pass by accident.
        return "?";
    }
    // Hands out the shared configuration object itself; a field changed by a test is seen by the
    // manager at once.
    static std::shared_ptr<data::GeneralConfig> General() {
        return data::RemoteConfigContainer::GetConfig<data::GeneralConfig>("general");
    }

    std::shared_ptr<FixtureScenes> fixture;
    shell::MenuSystem* menus = nullptr;
    FocusMaskManager* manager = nullptr;
    std::vector<std::string> events;
    // The handle from Add, needed to remove the same listener in TearDown.
    int heard = 0;
};

TEST_F(FocusMaskManagerTest, ANewcomerIsWalkedThroughTheLevelListOneButtonAtATime) {
    LoadMenus();
    EXPECT_FALSE(Shown("FocusMask/StartBlocker")) << "the first menu notice lets go of the blocker";
    EXPECT_TRUE(manager->IsTutorialContinues(kLevelMenu));
    EXPECT_FALSE(manager->IsTutorialContinues("MapsMenu")) << "a menu without focused buttons";

    menus->ShowScreen(kLevelMenu, 0, nullptr);
    // At 0.05 s the focus must still be missing; the further 0.1 s bring the total to 0.15 s, past
    // the wait.
    Seconds(0.05);
    EXPECT_EQ(Focused(), "") << "the focus waits 0.1 s";
    Seconds(0.1);
    // Lowest preset order first; equal orders keep scene order.
    EXPECT_EQ(Focused(), "Upgrades");
    EXPECT_TRUE(Shown("FocusMask/TutorialPanel/Person"));
    EXPECT_EQ(Menu("FocusMask/TutorialPanel/Person/Bubble/Text").Get<engine::Text>()->text, "Tap anywhere to continue");
    // The hand touches the 200 x 110 button towards its lower right corner.
    const glm::vec2 touched = Menu("FocusMask/TutorialPanel/Pointer").WorldPosition();
    // The offset is 0.3 of the width and 0.25 of the height: 200 * 0.3 = 60 and 110 * 0.25 = 27.5,
    // which puts the hand at (660, -327.5).
    EXPECT_NEAR(touched.x, 600 + 60, 0.01f);
    EXPECT_NEAR(touched.y, -300 - 27.5f, 0.01f);
    EXPECT_EQ(Menu("FocusMask/TutorialPanel/Person").GetTransform().anchorMin.x, 0) << "clear of a button at the right";
    // The two digits after the menu's name are the index of the button in focus, counted from 0.
    EXPECT_EQ(events.back(), "Tutorial_Activated MainMenu(LevelMenu)_00");

    // The cover keeps taps off every other button.
    Tap("MainMenu(LevelMenu)/Play");
    // Boosts is next in line, but its turn has not come, so even this tap must not move the saved
    // index.
    Tap("MainMenu(LevelMenu)/Boosts");
    EXPECT_EQ(Saved(kLevelMenu), 0);
    EXPECT_EQ(Focused(), "Upgrades");

    Tap("MainMenu(LevelMenu)/Upgrades");
    EXPECT_EQ(Saved(kLevelMenu), 1);
    EXPECT_EQ(Focused(), "Boosts");
    Tap("MainMenu(LevelMenu)/Boosts");
    EXPECT_EQ(Focused(), "Play");
    Tap("MainMenu(LevelMenu)/Play");
    // After the last button the index becomes the completed mark instead of 3.
    EXPECT_EQ(Saved(kLevelMenu), FocusMaskManager::kCompletedIndex);
    EXPECT_FALSE(manager->IsTutorialContinues(kLevelMenu));
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(Shown("FocusMask/TutorialPanel")) << "nothing of the tutor is left";
    EXPECT_EQ(events.back(), "Tutorial_Completed MainMenu(LevelMenu)");
    // Pressing the first button again changes nothing.
    Tap("MainMenu(LevelMenu)/Upgrades");
    EXPECT_EQ(Saved(kLevelMenu), FocusMaskManager::kCompletedIndex);
}

// The saved -3 counts as 0: the first button gets the focus and its press saves 1, not -2.
TEST_F(FocusMaskManagerTest, ADamagedNegativePlaceStartsTheMenuOver) {
    SaveManager::SetTutorialButtonIndex(kLevelMenu, -3);
    LoadMenus();
    Open(kLevelMenu);
    EXPECT_EQ(Focused(), "Upgrades");
    Tap("MainMenu(LevelMenu)/Upgrades");
    EXPECT_EQ(Saved(kLevelMenu), 1);
}

// Index 2 refers to the sorted list, where Play is third, and not to the scene, where it is
// second. Buttons before the saved index are left inactive, so the finished ones cannot advance
// the tutorial again.
TEST_F(FocusMaskManagerTest, TheTutorialResumesAtTheSavedButtonAfterARestart) {
    SaveManager::SetTutorialButtonIndex(kLevelMenu, 2);
    LoadMenus();
    const auto& buttons = *manager->ButtonsOf(kLevelMenu);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[0]->IsActivated());
    EXPECT_FALSE(buttons[1]->IsActivated());
    EXPECT_TRUE(buttons[2]->IsActivated());
    Open(kLevelMenu);
    EXPECT_EQ(Focused(), "Play");
    Tap("MainMenu(LevelMenu)/Play");
    EXPECT_EQ(Saved(kLevelMenu), FocusMaskManager::kCompletedIndex);
}

// Both entries sit on one Button, so a press reaches the two of them and the one in focus has to
// be told apart. Each tab has a single entry, which is why one press completes Food.
TEST_F(FocusMaskManagerTest, AButtonSharedByTwoTabsAdvancesOnlyTheTabInFocus) {
    LoadMenus();
    Open(kLevelMenu);
    // Slot and Food are names without a screen of their own, so their focus is asked for by name.
    // It takes the hole over from Upgrades, while the level list keeps its index 0.
    manager->ShowFocusForString("Food");
    Seconds(0.15);
    EXPECT_EQ(Focused(), "Buy");
    Tap("MainMenu(LevelMenu)/Buy");
    EXPECT_EQ(Saved("Food"), FocusMaskManager::kCompletedIndex);
    EXPECT_EQ(Saved("Slot"), 0) << "the other tab's entry was not in focus";
    EXPECT_TRUE(manager->IsTutorialContinues("Slot"));
    EXPECT_EQ(Saved(kLevelMenu), 0);
}

TEST_F(FocusMaskManagerTest, SwitchedOffRemotelyItStopsEverywhereAndResumesWhereItWas) {
    LoadMenus();
    Open(kLevelMenu);
    Tap("MainMenu(LevelMenu)/Upgrades");
    // The rest of the test needs a place other than the start; at 0, keeping the place and
    // starting over would look the same.
    ASSERT_EQ(Saved(kLevelMenu), 1);
    General()->MenuTutorialEnabled = false;
    EXPECT_FALSE(manager->IsTutorialContinues(kLevelMenu));
    // Going to another screen and back makes the manager decide about the focus afresh, here with
    // the switch off and further down with it on.
    Open("MapsMenu");
    Open(kLevelMenu);
    EXPECT_EQ(Focused(), "");
    Tap("MainMenu(LevelMenu)/Play");
    EXPECT_EQ(Saved(kLevelMenu), 1) << "the saved place stays";
    General()->MenuTutorialEnabled = true;
    Open("MapsMenu");
    Open(kLevelMenu);
    EXPECT_EQ(Focused(), "Boosts");
}

TEST_F(FocusMaskManagerTest, MarkedDoneNoButtonListensAndNothingIsHeldBack) {
    SaveManager::SetTutorialDone(true);
    LoadMenus();
    EXPECT_FALSE(Shown("FocusMask/StartBlocker"));
    EXPECT_FALSE(manager->IsTutorialContinues(kLevelMenu));
    // With the tutorial done the buttons are not registered at all, so the menu has no list, not
    // an empty one.
    EXPECT_EQ(manager->ButtonsOf(kLevelMenu), nullptr);
    Open(kLevelMenu);
    EXPECT_EQ(Focused(), "");
    engine::Input::Back();
    // Long enough for the back key to close the screen. The test of a running tutorial waits
    // equally long, so there a screen still open means the key was held back.
    Seconds(0.6);
    EXPECT_FALSE(Shown(kLevelMenu)) << "the back key works again";
}

TEST_F(FocusMaskManagerTest, QuittingInTheMiddleOfAMenuReportsWhereThePlayerStopped) {
    LoadMenus();
    Open(kLevelMenu);
    Tap("MainMenu(LevelMenu)/Upgrades");
    // Drops the events of the opening and the tap. The whole list is compared afterwards, so a
    // second report on quitting would fail as well.
    events.clear();
    engine::Engine::RequestQuit();
    engine::Engine::Reset();
    EXPECT_EQ(events, (std::vector<std::string>{"Tutorial_Canceled MainMenu(LevelMenu)_01"}));
}

TEST_F(FocusMaskManagerTest, TheBackKeyCannotLeaveAScreenWhoseTutorialRuns) {
    LoadMenus();
    Open(kLevelMenu);
    engine::Input::Back();
    Seconds(0.6);
    EXPECT_TRUE(Shown(kLevelMenu));
}

TEST_F(FocusMaskManagerTest, APopupOpenedOverTheFocusedButtonIsNotCoveredByTheMask) {
    LoadMenus();
    Open(kLevelMenu);
    // Together with Open this makes 0.45 s, so the check that followed the opening is over before
    // the popup starts a new one.
    Seconds(0.3);
    ASSERT_TRUE(Shown("FocusMask/Focus"));
    menus->ShowScreen("InfoPopup", 0, nullptr);
    Seconds(0.2);
    // 0.2 s after the popup opened the mask is still there; 0.2 s later, at 0.4 s, the check has
    // run and put it away.
    EXPECT_TRUE(Menu("FocusMask/Focus").ActiveSelf()) << "the check looks 0.3 s after the change";
    Seconds(0.2);
    EXPECT_FALSE(Menu("FocusMask/Focus").ActiveSelf());
    // Closed again, the level list's focus comes back.
    menus->GoBack(0);
    // The returning focus needs just its own 0.1 s wait, not the 0.3 s of the check that hid it.
    Seconds(0.2);
    EXPECT_EQ(Focused(), "Upgrades");
}

}  // namespace

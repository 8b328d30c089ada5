// The menu tutorial in the shipped main menu: the level list's first focus, the upgrade tabs
// handing the focus on to one another, a popup over a tab, and a level started before the level
// list was shown.

#include <memory>

#include <glm/geometric.hpp>

#include "../../shell/SavedGameFixture.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"
#include "tutorial/menu/FocusMaskManager.h"
#include "tutorial/menu/FocusedButton.h"

namespace {

using data::SaveManager;
using tutorial::FocusMaskManager;

constexpr const char* kLevelMenu = "MainMenu(LevelMenu)";

// The remote configuration of the first scenes, whose "general" section lets the tutorial run.
constexpr const char* kBoot = R"xml(<Scene>
  <Object name="RemoteConfiguration"><RemoteConfigContainer/>
    <Object name="general"><RemoteConfigIntegrator configType="GeneralConfig" configKey="general"/></Object>
  </Object>
</Scene>)xml";

class BootScene final : public engine::AssetSource {
public:
    std::string Name() const override { return "boot fixture"; }
    std::optional<std::string> Read(std::string_view path) const override {
        if (path == "Scenes/Boot.xml") return std::string(kBoot);
        return std::nullopt;
    }
    std::vector<std::string> List(std::string_view) const override { return {}; }
};

// The shipped main menu over a fresh save of a returning guest, with the first map's tables and
// a bare level canvas, as the level's screens tests have it.
class MenuTutorialSceneTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        SaveManager::SetFirstOpen(true);
        boot = std::make_shared<BootScene>();
        engine::Assets::AddSource(boot);
        engine::Scenes::SetBuilder([](const std::string& name) { return engine::SceneFiles::BuildScene(name); });
        // The section is registered once per run, before the main menu wakes.
        engine::Scenes::LoadNow("Boot");
        Frame();
        engine::Scenes::LoadNow("MainMenu");
        Root().AddChild("Variables").Add<data::CommonVariables>();
        Root().AddChild("Common").Add<data::CommonDataManager>().SetDataManager(1);
        engine::Object& canvas = Root().Find("MainMenu")->AddChild("Map01GameCanvas");
        canvas.SetSiblingIndex(0);
        controller = &canvas.Add<level::GamePlayController>();
        Seconds(0.2);
        menus = Root().Find("MainMenu/MenuCanvas")->Get<shell::MenuSystem>();
        manager = FocusMaskManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        engine::Assets::RemoveSource(*boot);
        SavedGameTest::TearDown();
    }
    static engine::Object& Menu(const std::string& path) { return *Root().Find("MainMenu/MenuCanvas/" + path); }
    static bool Shown(const std::string& path) { return Menu(path).ActiveInHierarchy(); }
    void Open(const std::string& screen) {
        menus->ShowScreen(screen, 0, nullptr);
        Seconds(0.2);
    }
    // A finger on the object's centre, through the hit test.
    void Tap(const std::string& path) {
        const glm::vec2 pixel = engine::Screen::ToPixels(Menu(path).WorldPosition());
        engine::Input::PointerDown(pixel);
        engine::Input::PointerUp(pixel);
        Seconds(0.2);
    }
    bool FocusedOn(const std::string& path) {
        return Shown("FocusMask/Focus/SpriteMask") &&
               glm::distance(Menu("FocusMask/Focus/SpriteMask").WorldPosition(), Menu(path).WorldPosition()) < 1;
    }

    std::shared_ptr<BootScene> boot;
    level::GamePlayController* controller = nullptr;
    shell::MenuSystem* menus = nullptr;
    FocusMaskManager* manager = nullptr;
};

TEST_F(MenuTutorialSceneTest, ALevelStartedBeforeTheLevelListWasShownHasNoPauseAndNoCover) {
    ASSERT_TRUE(manager->IsTutorialContinues(kLevelMenu));
    controller->StartTheGame(0);
    EXPECT_FALSE(Menu("GameMenu/PauseButton").ActiveSelf());
    EXPECT_FALSE(Menu("FocusMask").ActiveSelf());
}

TEST_F(MenuTutorialSceneTest, EachUpgradeTabHandsTheFocusOnToTheNext) {
    Open(kLevelMenu);
    EXPECT_TRUE(FocusedOn("MainMenu(LevelMenu)/TabGroup/SlotTab"));
    // The tab switched by this press asks for its own focus; the level list's next one waits.
    Tap("MainMenu(LevelMenu)/TabGroup/SlotTab");
    EXPECT_EQ(SaveManager::GetTutorialButtonIndex(kLevelMenu), 1);
    const std::string upgrade = "MainMenu(LevelMenu)/UpgradeWindow/InfoBox/ButtonHolder/UpgradeButton";
    EXPECT_TRUE(FocusedOn(upgrade));
    Tap(upgrade);
    EXPECT_TRUE(FocusedOn("MainMenu(LevelMenu)/TabGroup/FoodTab"));
    Tap("MainMenu(LevelMenu)/TabGroup/FoodTab");
    EXPECT_EQ(SaveManager::GetTutorialButtonIndex("Slot"), FocusMaskManager::kCompletedIndex);
    EXPECT_TRUE(FocusedOn(upgrade)) << "the same button, now for the food";
    EXPECT_EQ(SaveManager::GetTutorialButtonIndex("Food"), 0);
}

// The level list's own next button (Play) lies in another tab then: the lesson of the tab on
// display must take the focus back, or it would go on unseen.
TEST_F(MenuTutorialSceneTest, APopupClosedOverAnUpgradeTabGivesTheFocusBackToThatTab) {
    const std::string upgrade = "MainMenu(LevelMenu)/UpgradeWindow/InfoBox/ButtonHolder/UpgradeButton";
    Open(kLevelMenu);
    Tap("MainMenu(LevelMenu)/TabGroup/SlotTab");
    ASSERT_TRUE(FocusedOn(upgrade));
    Open("SettingsMenu");
    Seconds(1);
    menus->GoBack(0);
    Seconds(1);
    EXPECT_TRUE(FocusedOn(upgrade));
    EXPECT_TRUE(Shown("FocusMask/TutorialPanel/Pointer"));
}

}  // namespace

#pragma once
// The shipped main menu scene with a fresh save, the first map's tables and a bare level canvas
// beneath the menus: the level's screens as the player meets them, driven through their buttons.

#include <string>

#include "../../shell/SavedGameFixture.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "level/GamePlayController.h"
#include "shell/menus/MenuSystem.h"

namespace level::testing {

class ScreensTest : public shell::testing::SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        engine::Animator::Install();
        // A returning player: the scene does not send anyone into the first level by itself.
        data::SaveManager::SetFirstOpen(true);
        // Today's bonus already claimed, unless a test saved its own day: no daily offer covers
        // the screens under test.
        if (data::SaveManager::GetDailyBonusDate() == 0)
            data::SaveManager::SetDailyBonusDate(engine::Clock::Now().ToBinary());
        engine::Scenes::SetBuilder([](const std::string& name) { return engine::SceneFiles::BuildScene(name); });
        engine::Scenes::LoadNow("MainMenu");
        auto& root = Root();
        root.AddChild("Variables").Add<data::CommonVariables>();
        common = &root.AddChild("Common").Add<data::CommonDataManager>();
        common->SetDataManager(1);
        engine::Object& canvas = Find("MainMenu").AddChild("Map01GameCanvas");
        canvas.SetSiblingIndex(0);
        controller = &canvas.Add<GamePlayController>();
        Frame(2);
        menus = Find("MainMenu/MenuCanvas").Get<shell::MenuSystem>();
    }

    static engine::Object& Find(const std::string& path) {
        engine::Object* found = Root().Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    static engine::Object& Menu(const std::string& path) { return Find("MainMenu/MenuCanvas/" + path); }
    static std::string TextOf(const std::string& path) { return Menu(path).Get<engine::Text>()->text; }
    static bool Shown(const std::string& path) {
        engine::Object* found = Root().Find("MainMenu/MenuCanvas/" + path);
        return found && found->ActiveInHierarchy();
    }
    // Presses a button as a tap would: nothing happens while it cannot be pressed.
    static void Press(const std::string& path) { Menu(path).Get<engine::Button>()->Press(); }
    // Shows a screen and lets its fade finish.
    void Open(const std::string& screen) {
        menus->ShowScreen(screen, 0, nullptr);
        Frame();
    }

    data::CommonDataManager* common = nullptr;
    GamePlayController* controller = nullptr;
    shell::MenuSystem* menus = nullptr;
};

}  // namespace level::testing

#pragma once
// The shipped main menu on a virtual clock, launched when a test has laid out the saved state:
// the daily bonus, missions, piggy bank, mystery box and level rush as a player meets them.

#include <chrono>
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

namespace meta::testing {

class DailyTest : public shell::testing::SavedGameTest {
protected:
    // 2027-03-03 10:00 local.
    static engine::Date Start() { return engine::Date(2027, 3, 3, 10, 0, 0, 0, engine::DateKind::Local); }

    void SetUp() override {
        engine::Clock::SetVirtual(Start());
        SavedGameTest::SetUp();
        engine::Animator::Install();
        data::SaveManager::SetFirstOpen(true);
        engine::Scenes::SetBuilder([](const std::string& name) { return engine::SceneFiles::BuildScene(name); });
        // The run's services outlive each main menu, as in the game.
        services = &engine::Scenes::Persistent().Root().AddChild("Services");
        variables = &services->Add<data::CommonVariables>();
        common = &services->Add<data::CommonDataManager>();
    }
    void TearDown() override {
        engine::Destroy(*services);
        Frame();
        SavedGameTest::TearDown();
        engine::Clock::UseReal();
    }

    // A start of the main menu, as after the app opens or a level ends, with the saved records
    // read again.
    void Launch(int winsInARow = 0) {
        variables->ConsecutiveWinCount = winsInARow;
        common->ResetTheDataManager();
        common->SetDataManager(1);
        engine::Scenes::LoadNow("MainMenu");
        engine::Object& canvas = Find("MainMenu").AddChild("Map01GameCanvas");
        canvas.SetSiblingIndex(0);
        canvas.Add<level::GamePlayController>();
        Frame(2);
        menus = Find("MainMenu/MenuCanvas").Get<shell::MenuSystem>();
        Frame(40);
    }
    static engine::Date Now() { return engine::Clock::Now(); }
    static void MoveClock(std::chrono::minutes by) { engine::Clock::Move(by); }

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
    static void Press(const std::string& path) { Menu(path).Get<engine::Button>()->Press(); }
    static int Balance(data::MoneyType type) { return data::SaveManager::GetMoneyCount(type); }

    engine::Object* services = nullptr;
    data::CommonVariables* variables = nullptr;
    data::CommonDataManager* common = nullptr;
    shell::MenuSystem* menus = nullptr;
};

}  // namespace meta::testing

#pragma once
// What every test of a level's parts starts from: fresh frame steps and tweens, the game's own
// assets, a save in a folder of its own and an active scene named as the main menu. A test ends
// with no engine error logged.

#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/storage/TempFolder.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"

namespace testing_support {

// Derived fixtures call OpenScene() first in their SetUp and build their tree under `scene`.
class LevelSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit LevelSceneTest(const char* folderName) : folder(folderName) {}

    void OpenScene() {
        engine::Engine::Reset();
        engine::Tweens::Clear();
        engine::Tweens::Install();
        engine::Log::ResetCounts();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot((std::filesystem::path(GRILLMONT_SOURCE_DIR) / "assets").string());
        ASSERT_EQ(engine::Preferences::Open(folder / "save"), engine::Preferences::OpenResult::Opened);
        scene.Activate();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::EngineErrorCount(), 0);
        engine::Tweens::Clear();
        engine::Engine::Reset();
        engine::Preferences::Close();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(kFrame);
    }

    TempFolder folder;
    engine::Scene scene{"MainMenu"};
};

}  // namespace testing_support

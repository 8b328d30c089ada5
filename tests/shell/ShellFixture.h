/*
 * Gives each shell test cleared engine statics and hand-driven time. SetUp resets the engine parts
 * first, installs the three that run per frame, and only then loads a scene. The builder returns
 * an empty scene for whatever name is asked, so scene files play no part. TearDown turns logged
 * engine errors into a test failure.
 */
#pragma once
// An empty scene on a 1920x1080 canvas with input, layout and tweens running, for the shell's tests.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace shell::testing {

constexpr double kFrame = 1.0 / 60;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Tweens::Clear();
        engine::Input::Reset();
        engine::Layout::Reset();
        engine::Log::ResetCounts();
        engine::Input::Install();
        engine::Layout::Install();
        engine::Tweens::Install();
        engine::Screen::SetPixelSize({1920, 1080});
        engine::Scenes::SetBuilder([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
        engine::Scenes::LoadNow("Test");
    }
    void TearDown() override {
        // Read before the resets below, so that errors logged during the test still count.
        EXPECT_EQ(engine::Log::EngineErrorCount(), 0);
        engine::Input::Reset();
        engine::Tweens::Clear();
        engine::Engine::Reset();
    }

    static engine::Object& Root() { return engine::Scenes::Active()->Root(); }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(kFrame);
    }
    // Rounds to whole frames: 1.1 s is 66 frames, 1.5 s is 90.
    static void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }
    static void Back() {
        engine::Input::Back();
        Frame();
    }
};

}  // namespace shell::testing

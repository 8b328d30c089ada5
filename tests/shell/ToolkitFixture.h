#pragma once
// What the toolkit and effects tests share: a fresh engine with tweens and animators, one open scene, and
// frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFiles.h"

namespace shell_test {

inline constexpr double kFrame = 1.0 / 60.0;

// An empty component to own routines started by a test.
class Host : public engine::Component {
public:
    static void Describe(engine::Fields<Host>&) {}
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Tweens::Clear();
        engine::Tweens::Install();
        engine::Animator::Install();
        engine::Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
        engine::SceneFiles::ClearCache();
        scene = std::make_unique<engine::Scene>("Test");
    }
    void TearDown() override {
        engine::Tweens::Clear();
        scene.reset();
        engine::Engine::Reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(kFrame);
    }
    engine::Object& Add(const std::string& name) { return scene->Root().AddChild(name); }
    // Builds objects written as in a scene file under the scene's root; they wake on Activate.
    engine::Object& Build(const std::string& xml) {
        return engine::SceneFiles::Build(engine::ParseXml(xml, "test"), scene->Root());
    }

    std::unique_ptr<engine::Scene> scene;
};

}  // namespace shell_test

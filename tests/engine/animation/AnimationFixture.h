#pragma once
// What the animation tests share: frames of 1/60 s on a fresh engine, and a component that writes
// down the key-frame calls it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine::animation_test {

inline constexpr double kFrame = 1.0 / 60.0;

// Calls received, and state callbacks seen, in order.
inline std::vector<std::string> journal;

// A target of key-frame calls with a number or a text argument.
class Bell : public Component {
public:
    static void Describe(Fields<Bell>& fields) { fields.Call("Ring", &Bell::Ring).Call("Sound", &Bell::Sound); }
    void Ring(float loudness) { journal.push_back("ring " + text::FormatFloat(loudness)); }
    void Sound(std::string note) { journal.push_back(std::move(note)); }
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Tweens::Clear();
        Tweens::Install();
        Animator::Install();
        AnimationClip::ClearCache();
        AnimatorController::ClearCache();
        journal.clear();
        scene = std::make_unique<Scene>("Test");
    }
    void TearDown() override {
        Tweens::Clear();
        scene.reset();
        Engine::Reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(kFrame);
    }

    std::unique_ptr<Scene> scene;
};

}  // namespace engine::animation_test

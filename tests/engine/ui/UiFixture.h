#pragma once
// A scene with one canvas on a 1920x1080 window, with input and layout running, for interface tests.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

constexpr double kFrame = 1.0 / 60;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        Layout::Reset();
        Log::ResetCounts();
        Input::Install();
        Layout::Install();
        Screen::SetPixelSize({1920, 1080});
        Scenes::SetBuilder([](const std::string& name) { return std::make_unique<Scene>(name); });
        Scenes::LoadNow("Test");
        canvas = &AddCanvas("Canvas", 0);
    }
    void TearDown() override {
        EXPECT_EQ(Log::EngineErrorCount(), 0);
        Input::Reset();
        Engine::Reset();
    }

    Object& AddCanvas(const std::string& name, int order) {
        Object& object = Scenes::Active()->Root().AddChild(name);
        object.Add<Canvas>().sortingOrder = order;
        return object;
    }
    // A hit-enabled box centred at a point of its parent, in canvas units.
    static Object& Box(Object& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
        Object& box = parent.AddChild(name);
        box.SetPosition(centre);
        box.SetSize(size);
        box.Add<HitArea>();
        return box;
    }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Frame(kFrame);
    }
    static void Down(glm::vec2 point) {
        Input::PointerDown(Screen::ToPixels(point));
        Frame();
    }
    static void MoveTo(glm::vec2 point) {
        Input::PointerMove(Screen::ToPixels(point));
        Frame();
    }
    static void Up(glm::vec2 point) {
        Input::PointerUp(Screen::ToPixels(point));
        Frame();
    }
    static void Tap(glm::vec2 point) {
        Down(point);
        Up(point);
    }
    // Presses at `from`, moves to `to` in even steps, one a frame, and lets go there.
    static void Swipe(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Up(to);
    }
    // The object's rectangle in its parent's units, as offsets from the parent's top-left corner:
    // x grows right, y grows down.
    static Rect FromTopLeft(const Object& object) {
        const Object& parent = *object.Parent();
        const Rect own = object.LocalRect();
        const glm::vec2 a = parent.ToLocal(object.ToWorld(own.min)), b = parent.ToLocal(object.ToWorld(own.max));
        const Rect frame = parent.LocalRect();
        return {{a.x - frame.min.x, frame.max.y - b.y}, {b.x - frame.min.x, frame.max.y - a.y}};
    }

    Object* canvas = nullptr;
};

}  // namespace engine::testing

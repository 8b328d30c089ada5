/*
 * Checks which camera counts as the main one while cameras are switched off and on and after their
 * scene is gone, and that the aspect comes from the screen's pixel size.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

TEST(CameraTest, TheFirstEnabledCameraIsMainAndTheAspectFollowsTheWindow) {
    Engine::Reset();
    EXPECT_EQ(Camera::Main(), nullptr);
    {
        Scene scene("Cameras");
        Object& first = scene.Root().AddChild("First");
        auto& a = first.Add<Camera>();
        auto& b = scene.Root().AddChild("Second").Add<Camera>();
        scene.Activate();
        EXPECT_EQ(Camera::Main(), &a);
        a.SetEnabled(false);
        EXPECT_EQ(Camera::Main(), &b);
        a.SetEnabled(true);
        // Enabling puts a camera at the end of the order, so b stays main.
        EXPECT_EQ(Camera::Main(), &b);  // back in the queue behind the other
        first.SetPosition({30, 40});
        EXPECT_EQ(a.Position(), glm::vec2(30, 40));
        EXPECT_EQ(a.orthographicSize, 5);
    }
    Engine::Reset();
    EXPECT_EQ(Camera::Main(), nullptr);  // none outlives its scene
    Screen::SetPixelSize({1080, 1920});
    // Width over height: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(Camera::Aspect(), 0.5625f);
    Screen::SetPixelSize({1920, 1080});
}

}  // namespace

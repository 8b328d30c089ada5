/*
 * Checks that rotations about x and y foreshorten an object's corners as seen from the front, by
 * the cosine of the angle.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

TEST(TransformTest, TurnsOutOfThePlaneNarrowOrFlattenThePictureSeenStraightOn) {
    Engine::Reset();
    Scene scene("Turns");
    Object& coin = scene.Root().AddChild("Coin");
    coin.SetSize({100, 40});
    coin.Edit().rotation = {0, 60, 0};
    const auto corners = coin.WorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 50, 1e-3f);  // half as wide at 60 degrees
    EXPECT_NEAR(corners[2].y - corners[0].y, 40, 1e-3f);
    // The height becomes 40 * cos 60 = 20 and then lies along x; abs is needed because the quarter
    // turn flips one sign of the diagonal.
    coin.Edit().rotation = {60, 0, 90};  // flattened, then turned upright in the plane
    const auto turned = coin.WorldCorners();
    EXPECT_NEAR(std::abs(turned[2].x - turned[0].x), 20, 1e-3f);
    EXPECT_NEAR(std::abs(turned[2].y - turned[0].y), 100, 1e-3f);
    Engine::Reset();
}

}  // namespace

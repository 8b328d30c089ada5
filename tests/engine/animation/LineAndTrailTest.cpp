/*
 * Reads back the vertices that a line and a trail put into a DrawList. The line takes its shape
 * from points set by the test, while the trail gathers its points as its object moves, so those
 * checks depend on the size of the steps and the number of frames.
 */
#include "AnimationFixture.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/TrailRenderer.h"

using namespace engine;
using namespace engine::animation_test;

namespace {

using LineAndTrailTest = AnimationTest;

TEST_F(LineAndTrailTest, LineIsAStripWithMitresAndCapsColouredAlongItsLength) {
    auto& line = scene->Root().AddChild("Line").Add<LineRenderer>();
    line.points = {{0, 0}, {100, 0}, {100, 100}};
    line.width = 10;
    ReadContext context;
    ParseScalar(line.gradient, "0 #ffffff, 1 #ffffff00", context);
    line.roundCaps = false;
    scene->Activate();
    DrawList list;
    line.Populate(list, 1);
    const auto& vertices = list.Vertices();
    // Without caps the strip has two vertices for each of the three points, and six indices for
    // each of the two segments.
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(list.Indices().size(), 12u);
    // Half of the width of 10 lies on each side of the line.
    EXPECT_EQ(vertices[0].position, glm::vec2(0, 5));
    EXPECT_NEAR(vertices[2].position.x, 95, 1e-3f);  // the corner's inner mitre
    EXPECT_NEAR(vertices[2].position.y, 5, 1e-3f);
    EXPECT_EQ(vertices[0].color.a, 255);
    // The corner is 100 along a length of 200, so its alpha is halfway between 255 and 0.
    EXPECT_EQ(vertices[2].color.a, 128);
    EXPECT_EQ(vertices[4].color.a, 0);

    line.roundCaps = true;
    DrawList capped;
    line.Populate(capped, 1);
    EXPECT_GT(capped.Vertices().size(), 6u);
}

TEST_F(LineAndTrailTest, TrailLeavesPointsByDistanceAndForgetsOldOnes) {
    Object& comet = scene->Root().AddChild("Comet");
    auto& trail = comet.Add<TrailRenderer>();
    trail.time = 0.1f;
    trail.minVertexDistance = 10;
    scene->Activate();
    for (int frame = 0; frame < 30; ++frame) {
        comet.SetPosition({frame * 20.0f, 0});
        Engine::Frame(kFrame);
    }
    EXPECT_EQ(trail.PointCount(), 6u);  // one a frame for the last 0.1 s
    // Three steps of 4 make 12, the first distance to reach the minimum of 10.
    for (int frame = 0; frame < 12; ++frame) {
        comet.SetPosition({600 + frame * 4.0f, 0});
        Engine::Frame(kFrame);
    }
    // Steps of 4 leave a point every third frame; of those, the last 0.1 s holds two.
    EXPECT_EQ(trail.PointCount(), 2u);

    comet.SetPosition({1000, 0});
    Frames(1);
    DrawList list;
    trail.Populate(list, 1);
    EXPECT_FALSE(list.Vertices().empty());
    EXPECT_NEAR(list.Vertices().front().position.x, 1000, 1e-3f);  // the ribbon starts at the object
    // Seven frames at rest outlast the 0.1 s, yet one point remains until Clear is called.
    Frames(7);
    EXPECT_EQ(trail.PointCount(), 1u);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace

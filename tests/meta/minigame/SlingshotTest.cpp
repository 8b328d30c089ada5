/*
 * Checks the arithmetic behind the slingshot game on plain values, without a scene or a clock. The
 * pull is followed from the touch, which decides whether there is a throw, through picture and
 * preview to the launch velocity; the path of the glass and the ticket badge are checked on their
 * own.
 */
#include "meta/minigame/SlingShot.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "meta/minigame/MiniGameManager.h"
#include "meta/minigame/MiniGameMenu.h"

namespace {

using meta::MiniGameManager;
using meta::MiniGameNotCounter;
using meta::SlingShot;

TEST(SlingshotTest, OnlyAPullLeftOfAndBelowTheCentreThrows) {
    const glm::vec2 middle{2, 1};
    struct Case {
        glm::vec2 touch;
        bool throws;
    };
    // Both coordinates must be strictly smaller than the centre's; a touch level with it on either
    // axis does not throw.
    for (const Case& c : {Case{{1, 0}, true}, Case{{-3, -2}, true}, Case{{3, 0}, false}, Case{{1, 2}, false},
                          Case{{2, 0}, false}, Case{{1, 1}, false}, Case{{2, 1}, false}})
        EXPECT_EQ(SlingShot::InThrowQuadrant(middle, c.touch), c.throws) << c.touch.x << "," << c.touch.y;
}

TEST(SlingshotTest, PullPicturesAndPreviewLengthFollowThePull) {
    struct Case {
        float pull;
        int picture;
        int points;
    };
    // The second picture begins just above half the longest pull of 5. The preview has reached its
    // 30 points by 3.84.
    for (const Case& c : {Case{0.3f, 1, 5}, Case{2.5f, 1, 25}, Case{2.51f, 2, 25}, Case{2.57f, 2, 25},
                          Case{3.84f, 2, 30}, Case{3.8462f, 3, 30}, Case{5, 3, 30}}) {
        EXPECT_EQ(SlingShot::PullImage(c.pull, 5), c.picture) << c.pull;
        EXPECT_EQ(SlingShot::SegmentCount(c.pull), c.points) << c.pull;
    }
}

TEST(SlingshotTest, LaunchSpeedGrowsWithTheSquareOfThePullAndStopsAtTheLongestPull) {
    SlingShot catapult;
    catapult.throwSpeed = 0.03f;
    const auto speed = [&catapult](float pull) {
        const glm::vec2 touch = glm::vec2(-pull, -pull) / glm::sqrt(2.0f);
        return glm::length(catapult.LaunchVelocity(touch, pull * catapult.distancePower));
    };
    // Pull length, throw speed and recorded pull are multiplied: 2 * 0.03 * 100 = 6.
    EXPECT_NEAR(speed(2), 2 * 0.03f * 2 * 50, 1e-4f);
    EXPECT_NEAR(speed(4) / speed(2), 4, 1e-4f);
    // The recorded pull stops at the longest one, and so does the pull vector.
    EXPECT_NEAR(glm::length(catapult.LaunchVelocity({-6, -8}, 5 * 50.0f)), 5 * 0.03f * 5 * 50, 1e-3f);
    // The throw runs opposite to the pull: (-6, -8) has length 10 and gives (0.6, 0.8).
    const glm::vec2 direction = glm::normalize(catapult.LaunchVelocity({-6, -8}, 1));
    EXPECT_NEAR(direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(direction.y, 0.8f, 1e-5f);
}

TEST(SlingshotTest, TheGlassGoesToAndFroAlongItsPath) {
    struct Case {
        double seconds;
        float speed;
        float factor;
    };
    // Seconds times speed runs up to 1 and back to 0: 9 * 0.5 = 4.5 is two full rounds and 0.5.
    for (const Case& c : {Case{0, 0.5f, 0}, Case{1, 0.5f, 0.5f}, Case{2, 0.5f, 1}, Case{3, 0.5f, 0.5f},
                          Case{4, 0.5f, 0}, Case{9, 0.5f, 0.5f}, Case{1, 0.75f, 0.75f}})
        EXPECT_NEAR(MiniGameManager::GlassPathFactor(c.seconds, c.speed), c.factor, 1e-6f) << c.seconds;
}

TEST(SlingshotTest, TheBadgeCountsGamesByTensOfTickets) {
    struct Case {
        int tickets;
        const char* text;
    };
    for (const Case& c :
         {Case{0, ""}, Case{9, ""}, Case{10, "1"}, Case{19, "1"}, Case{99, "9"}, Case{100, "9+"}, Case{5000, "9+"}})
        EXPECT_EQ(MiniGameNotCounter::BadgeText(c.tickets), c.text) << c.tickets;
}

}  // namespace

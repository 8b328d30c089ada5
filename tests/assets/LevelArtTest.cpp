// The HUD's and the level screens' sprites keep the promises their screens are built on: icons that
// take turns in one slot share its footprint, swapped button faces line up, and sliced frames keep
// a middle to stretch.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprites.h"

using namespace engine;

namespace {

class LevelArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        Sprites::Clear();
    }
    void TearDown() override { Engine::Reset(); }

    // The sprite's drawn box around its origin, in canvas units, y up.
    struct Box {
        glm::vec2 min, max;
        glm::vec2 Centre() const { return (min + max) / 2.0f; }
    };
    static Box BoxOf(const Sprite& sprite) {
        const glm::vec2 min = -sprite.pivot * sprite.size;
        return Box{min, min + sprite.size};
    }
};

// A goal display shows one main goal icon in one place and the secondary ones in a row of equal
// places, swapping the icons as the goals change. An icon much larger than the rest, or drawn away
// from its origin, jumps or overlaps its neighbours when it comes in. The small icons are the same
// drawings at 0.6 with heavier lines, and keep the same promise at their size.
TEST_F(LevelArtTest, GoalIconsShareOneFootprint) {
    for (const char* goal : {"coin", "customer", "order", "like", "no-burn", "no-miss-customer", "no-disposal"}) {
        for (const auto& [suffix, scale] : {std::pair{"", 1.0f}, std::pair{"-small", 0.6f}}) {
            const std::string name = std::string("hud/goal-") + goal + suffix;
            SCOPED_TRACE(name);
            const Sprite* sprite = Sprites::Find(name);
            ASSERT_NE(sprite, nullptr);
            for (const float side : {sprite->size.x, sprite->size.y}) {
                EXPECT_GE(side, 92 * scale);
                EXPECT_LE(side, 114 * scale);
            }
            EXPECT_LE(glm::length(BoxOf(*sprite).Centre()), 8.0f * scale);
        }
    }
}

// A button swaps its face for the pressed one in place: the face sinks 8 units onto its shadow,
// so the pressed face's top is 8 lower and everything else stays where it was.
TEST_F(LevelArtTest, PressedPauseFaceSinksOntoItsShadow) {
    const Sprite* up = Sprites::Find("hud/pause");
    const Sprite* down = Sprites::Find("hud/pause-pressed");
    ASSERT_TRUE(up && down);
    const Box a = BoxOf(*up), b = BoxOf(*down);
    EXPECT_NEAR(b.max.y, a.max.y - 8, 1);
    EXPECT_NEAR(b.min.y, a.min.y, 1);
    EXPECT_NEAR(b.min.x, a.min.x, 1);
    EXPECT_NEAR(b.max.x, a.max.x, 1);
}

// Insets wider than the frame overlap its corners. Plates and ribbons stretch lengthwise only, so
// their end caps must leave a middle across, while top and bottom may meet.
TEST_F(LevelArtTest, SlicedFramesKeepAMiddle) {
    for (const char* name : {"hud/plate", "hud/goal-amount", "levelscreens/tag-easy", "levelscreens/tag-hard",
                             "levelscreens/tag-very-hard", "levelscreens/ribbon-won", "levelscreens/ribbon-lost",
                             "levelscreens/total-plate", "levelscreens/tutor-bubble"}) {
        SCOPED_TRACE(name);
        const Sprite* sprite = Sprites::Find(name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(sprite->Sliced());
        EXPECT_LT(sprite->border.x + sprite->border.z, sprite->size.x - 4);
        EXPECT_LE(sprite->border.y + sprite->border.w, sprite->size.y);
    }
}

}  // namespace

/*
 * Checks each easing curve against fixed values at four times, then the clamping of time and the
 * choice of a curve by number.
 */
#include <gtest/gtest.h>

#include "engine/animation/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float at0, at03, at05, at1;
};

TEST(EaseTest, EveryCurveAtItsMarks) {
    // In is the cube of the time, so 0.3 gives 0.027, and Out mirrors it: 1 - 0.7 * 0.7 * 0.7 =
    // 0.657. The two Back curves leave the range on purpose, down to -0.0875 and up to 1.0875 at
    // the middle.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0.3f, 0.5f, 1},         {Ease::In, 0, 0.027f, 0.125f, 1},
        {Ease::Out, 0, 0.657f, 0.875f, 1},        {Ease::InOut, 0, 0.216f, 0.5f, 1},
        {Ease::BackIn, 0, -0.0801f, -0.0875f, 1}, {Ease::BackOut, 0, 0.9069f, 1.0875f, 1},
        {Ease::Kick, 0, 1, 0.801749f, 0},  // out to the target by 0.3, back to the start by 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0), c.at0, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.3f), c.at03, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at05, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 1), c.at1, 1e-5f);
    }
}

TEST(EaseTest, KickPeaksAtThreeTenthsAndNumbersOutsideTheListFallBackToOut) {
    for (float t : {0.1f, 0.29f, 0.31f, 0.6f}) EXPECT_LT(Evaluate(Ease::Kick, t), 1.0f) << t;
    EXPECT_EQ(Evaluate(Ease::Out, 2.0f), 1.0f);  // time is clamped
    EXPECT_EQ(EaseFromNumber(6), Ease::Kick);
    EXPECT_EQ(EaseFromNumber(7), Ease::Out);
    EXPECT_EQ(EaseFromNumber(-1), Ease::Out);
}

}  // namespace

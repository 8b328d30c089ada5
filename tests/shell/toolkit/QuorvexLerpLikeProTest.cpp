/*
 * Tests the coroutines that carry a value from start to end over time and hand each step to a
 * callback. A host object runs them: StartRoutine takes the routine as far as its first wait, and
 * the following frames continue it. The tests collect the delivered values and count the final
 * callbacks. Frame counts stand for time at 60 frames a second, so 0.1 s is six frames.
 */
#include "shell/toolkit/QuorvexLerpLikePro.h"

#include <vector>

#include "../ToolkitFixture.h"

using namespace shell;
using namespace shell_test;
using engine::Color32;
using engine::Time;

namespace {

class LerpTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The host belongs to the scene, and the routines live on it, so it must exist before a
        // test starts one.
        host = &Add("Host").Add<Host>();
        scene->Activate();
    }
    Host* host = nullptr;
};

TEST_F(LerpTest, VectorStartsAtOnceAndEndsExactlyOnTheEndThenCallsBack) {
    std::vector<float> seen;
    int calls = 0;
    auto routine = QuorvexLerpLikePro::LerpIEnumerator(
        0.1f, glm::vec3(0), glm::vec3(10, 0, 0), [&](glm::vec3 v) { seen.push_back(v.x); }, [&] { ++calls; });
    host->StartRoutine(std::move(routine));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0);  // the first step is taken in the frame it starts
    // Ten frames go well past the 0.1 s, so the last value must be the exact end and not one near
    // it.
    Frames(10);
    EXPECT_EQ(seen.back(), 10);
    EXPECT_EQ(calls, 1);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(LerpTest, FloatWaitsItsDelayEvenWhenZero) {
    std::vector<float> seen;
    host->StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(
        0.5f, 1.0f, 3.0f, [&](float v) { seen.push_back(v); }, 0.0f));
    // A delay that is passed, even 0, holds the first step back to the next frame, unlike the call
    // without one above.
    EXPECT_TRUE(seen.empty());
    Frames(1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1.0f);
    Frames(40);
    EXPECT_EQ(seen.back(), 3.0f);
}

TEST_F(LerpTest, ZeroOrNegativeTimeDeliversTheEndAtOnceWithoutDividing) {
    for (float overTime : {0.0f, -1.0f}) {
        std::vector<Color32> seen;
        int calls = 0;
        host->StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(
            overTime, Color32{0, 0, 0, 0}, Color32{9, 9, 9, 9}, [&](Color32 c) { seen.push_back(c); },
            [&] { ++calls; }));
        // With no time to divide by, the routine skips the steps: one value, the end, and one
        // callback, both before StartRoutine returns.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], (Color32{9, 9, 9, 9}));
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(LerpTest, ColourChannelsTruncateAtTheHalfway) {
    Color32 last;
    host->StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(1.0f, Color32{255, 255, 255, 255}, Color32{255, 255, 255, 0},
                                                           [&](Color32 c) { last = c; }));
    Frames(30);  // half a second: the routine's own frame read 0.5 of the way
    // Alpha halfway from 255 to 0 is 127.5, and the fraction is dropped, not rounded up to 128.
    EXPECT_EQ(last.a, 127);
}

TEST_F(LerpTest, StandsStillWhilePausedAndNeverCallsBackWhenStopped) {
    float last = -1;
    int calls = 0;
    auto handle = host->StartRoutine(QuorvexLerpLikePro::LerpIEnumerator(
        0.2f, 0.0f, 1.0f, [&](float v) { last = v; }, [&] { ++calls; }, 0.0f));
    // Three frames are about 0.05 s of 0.2 s, so the value is stopped well before its end.
    Frames(3);
    const float before = last;
    Time::SetScale(0);
    Frames(60);
    EXPECT_EQ(last, before);
    Time::SetScale(1);
    // A stopped routine does not jump to its end and its final callback is dropped, so work that
    // must happen cannot rely on that callback.
    host->StopRoutine(handle);
    Frames(60);
    EXPECT_EQ(last, before);
    EXPECT_EQ(calls, 0);
}

TEST_F(LerpTest, RotationTurnsTheEulerAnglesAFullCircle) {
    std::vector<float> angles;
    Quaternion last;
    host->StartRoutine(
        QuorvexLerpLikePro::LerpIEnumerator(0.1f, Quaternion(1, 0, 0, 0), glm::vec3(0, 0, 360), [&](Quaternion q) {
            last = q;
            angles.push_back(QuorvexLerpLikePro::EulerDegrees(q).z);
        }));
    // Three frames are 0.05 s, half of 0.1 s, and half of 360 degrees is 180.
    Frames(3);
    EXPECT_NEAR(angles.back(), 180, 1);  // halfway through, it faces the other way
    Frames(10);
    // A quaternion and its negative are the same rotation, so w may end as 1 or -1 and its size is
    // compared.
    EXPECT_NEAR(glm::abs(last.w), 1, 1e-5f);  // and ends where it began
}

TEST_F(LerpTest, SmoothEndsByTheClock) {
    glm::vec3 last(-1);
    std::vector<float> seen;
    Frames(1);  // so that the frame time is that of a running game
    host->StartRoutine(QuorvexLerpLikePro::LerpIEnumeratorSmooth(0.1f, glm::vec3(0), glm::vec3(1), [&](glm::vec3 v) {
        last = v;
        seen.push_back(v.x);
    }));
    EXPECT_GT(seen.front(), 0);  // already one frame along
    // Seven frames are about 0.117 s, past the 0.1 s, and the value must then be exactly 1
    // although smoothing alone only comes near it.
    Frames(7);
    EXPECT_EQ(last, glm::vec3(1));
}

TEST_F(LerpTest, CallWithDelayCallsOnceAfterScaledTime) {
    int calls = 0;
    host->StartRoutine(QuorvexLerpLikePro::CallWithDelay(0.1f, [&] { ++calls; }));
    // Five frames are about 0.083 s, still short of 0.1 s; the sixth reaches it.
    Frames(5);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace

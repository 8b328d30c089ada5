/*
 * Runs tweens on a box and its canvas group and checks the values after counted frames. A tween
 * takes its start from the current value, moves by scaled or real time, and calls its completion
 * callback on arrival or on a completing kill. Its life hangs on the object or component it was
 * made for, not on that owner being active. The last test steps tweens by hand under the address
 * sanitizer and compares two readings of an allocation counter.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "AnimationFixture.h"
#include "engine/animation/PropertyTweens.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using namespace engine::animation_test;

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand for the sanitizer's runtime library, so the C linkage and the signature must
// match its own.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

// Counts allocations through the sanitizer's hooks, so that a test can show that running tweens
// allocate nothing.
namespace {
// Atomic because the hook runs on whichever thread allocates.
std::atomic<long> allocations{0};
// Must not allocate itself, or it would call itself again through the hook. Without the sanitizer
// nothing refers to it, hence the attribute.
[[maybe_unused]] void CountAllocation(const volatile void*, size_t) {
    ++allocations;
}
[[maybe_unused]] void IgnoreFree(const volatile void*) {}
}  // namespace

namespace {

class TweensTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The scene owns the box and its group; the two pointers are only for the tests' use.
        box = &scene->Root().AddChild("Box");
        group = &box->Add<CanvasGroup>();
        scene->Activate();
    }
    Object* box = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(TweensTest, ReachesTheTargetInExactFramesAndCompletesOnce) {
    int completions = 0;
    TweenAlpha(*group, 0, 0.3f, Ease::Linear).OnComplete([&] { ++completions; });
    // 9 of 18 frames bring alpha from 1 to 0.5. After 17 it must still be above 0, so that the
    // eighteenth alone lands on the target, exactly.
    Frames(9);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Frames(8);
    EXPECT_GT(group->alpha, 0);
    EXPECT_EQ(completions, 0);
    Frames(1);  // 18 frames of 1/60 s make 0.3 s
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(completions, 1);
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweensTest, DelayRealTimeAndTimeScaleZero) {
    Tween delayed = TweenPosition(*box, {100, 0}, 0.1f, Ease::Linear).SetDelay(0.1f);
    // Six frames use up the delay of 0.1 s without moving the box; three more are half of the
    // tween's own six.
    Frames(6);
    EXPECT_EQ(box->GetTransform().position.x, 0);
    Frames(3);
    EXPECT_NEAR(box->GetTransform().position.x, 50, 1e-3f);

    Time::SetScale(0);
    Tween real = TweenAlpha(*group, 0, 0.1f, Ease::Linear).SetRealTime();
    Frames(6);
    EXPECT_NEAR(box->GetTransform().position.x, 50, 1e-3f);  // scaled time stands still
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(real.Active());
    EXPECT_TRUE(delayed.Active());
    Time::SetScale(1);
    // The three frames left over from before the stop are enough, so no time was lost or gained
    // while the scale was 0.
    Frames(3);
    EXPECT_EQ(box->GetTransform().position.x, 100);
}

TEST_F(TweensTest, KickScaleReturnsToWhereItStarted) {
    // A tween made on a component scales the object that the component sits on.
    auto& probe = box->Add<CanvasGroup>();
    TweenScale(probe, 1.5f, 1.0f, Ease::Kick);
    // 18 of 60 frames is 0.3 of the duration, where the kick reaches its full 1.5. At the end the
    // scale is 1 again, not the value passed in.
    Frames(18);
    EXPECT_NEAR(box->GetTransform().scale.x, 1.5f, 1e-3f);
    Frames(42);
    EXPECT_EQ(box->GetTransform().scale, glm::vec3(1));
}

TEST_F(TweensTest, KillWithAndWithoutCompleting) {
    int completions = 0;
    Tween plain = TweenAlpha(*group, 0, 1, Ease::Linear).OnComplete([&] { ++completions; });
    Frames(30);
    plain.Kill();
    Frames(60);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);

    Tween completing = TweenRotation(*box, 90, 1).OnComplete([&] { ++completions; });
    Frames(1);
    // Completing sets the target value and runs the callback; the second call finds the tween
    // finished and must not count again.
    completing.Kill(true);
    completing.Kill(true);
    EXPECT_EQ(box->GetTransform().rotation.z, 90);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completing.Active());
}

TEST_F(TweensTest, SurviveDeactivationAndDieWithTheirOwner) {
    int completions = 0;
    TweenAlpha(*group, 0, 0.1f).OnComplete([&] { ++completions; });
    box->SetActive(false);
    Frames(6);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(completions, 1);

    Object& other = scene->Root().AddChild("Other");
    TweenPosition(other, {10, 10}, 0.1f).OnComplete([&] { ++completions; });
    // This tween moves the box but belongs to the component, so it ends with the component
    // although the box lives on.
    auto& owner = box->Add<CanvasGroup>();
    TweenPosition(owner, {10, 10}, 0.1f).OnComplete([&] { ++completions; });
    Destroy(other);
    Destroy(owner);
    Frames(1);  // destruction comes at the frame's end
    // Read after the frame in which the owners die, since the box may still have moved during it.
    const glm::vec2 left = box->GetTransform().position;
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->GetTransform().position, left);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweensTest, CallbacksMayStartTweensAndTinyDurationsTakeOneFrame) {
    TweenAlpha(*group, 0, 0).OnComplete([this] { TweenAlpha(*group, 1, 0.1f, Ease::Linear); });
    // The callback's tween starts during this step but does not advance in it, or alpha would
    // already be above 0. Its own six frames follow.
    Frames(1);
    EXPECT_EQ(group->alpha, 0);
    Frames(6);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(TweensTest, FieldTweensNeedANumberField) {
    // The field is checked when the tween is made, so a wrong name or type fails at the call and
    // not in a later frame.
    EXPECT_THROW(TweenField(*group, "interactable", 0, 1), std::invalid_argument);
    TweenField(*group, "alpha", 0.25f, 0.1f);
    Frames(6);
    EXPECT_EQ(group->alpha, 0.25f);
}

TEST_F(TweensTest, SteppingRunningTweensAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
#else
    GTEST_SKIP() << "allocations are counted in the sanitizer build";
#endif
    const long empty = allocations.load();
    // Tweens of 10 s cannot finish within the 30 frames measured, so no completion or removal
    // enters the count.
    for (int i = 0; i < 100; ++i) TweenPosition(*box, {float(i), 0}, 10);
    EXPECT_GT(allocations.load(), empty);  // making them does allocate, so the count works
    Time::Advance(kFrame);
    const long before = allocations.load();
    for (int frame = 0; frame < 30; ++frame) {
        Time::Advance(kFrame);
        Tweens::Step();
    }
    EXPECT_EQ(allocations.load(), before);
}

}  // namespace

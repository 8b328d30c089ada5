/*
 * Flies copies of particle templates across the scene and plays one-shot effects, all through one
 * manager object. A flight is a routine: starting it makes the copy at once, and the frames that
 * follow move and then destroy it. Flying copies sit directly under the manager, one-shot effects
 * under the holder child, and the tests tell them apart by that. The last test covers the
 * animators that levels pause and resume.
 */
#include "shell/effects/ParticleManager.h"

#include <vector>

#include "../ToolkitFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "shell/effects/ParticleAnimator.h"

using namespace shell;
using namespace shell_test;
using engine::Object;
using engine::TemplateName;
using engine::Time;

namespace {

const TemplateName kCoin{"Prefabs/Particles/CoinCollect"};
const TemplateName kStars{"Prefabs/Particles/StarShine"};

class ParticleManagerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Object& root = Build(R"(<Object name="Particles"><ParticleManager/><Object name="InGameParticles"/></Object>)");
        manager = root.Get<ParticleManager>();
        holder = root.Find("InGameParticles");
        scene->Activate();
    }
    // The flying copies: every child of the manager but the effects holder.
    std::vector<Object*> Flying() const {
        std::vector<Object*> copies;
        for (size_t i = 0; i < manager->GetObject().ChildCount(); ++i) {
            Object& child = manager->GetObject().Child(i);
            // A copy marked for destruction may still be listed as a child, so it is left out and
            // counts as gone from the moment the request is made.
            if (&child != holder && !child.DestroyRequested()) copies.push_back(&child);
        }
        return copies;
    }

    ParticleManager* manager = nullptr;
    Object* holder = nullptr;
};

TEST_F(ParticleManagerTest, ArcRisesHighestAtAThirdAndEndsNearTheEnd) {
    EXPECT_EQ(ParticleManager::Instance(), manager);
    manager->StartRoutine(manager->MoveParticleObject(kCoin, {0, 0, 0}, {600, 0, 0}, 1.0f, true));
    ASSERT_EQ(Flying().size(), 1u);
    Object* copy = Flying()[0];
    float highest = 0, highestAt = 0, lastX = 0;
    for (int frame = 1; frame < 60; ++frame) {
        Frames(1);
        // The copy's pointer is no longer good once the flight has ended, so this check must come
        // before its position is read.
        if (Flying().empty()) break;
        const glm::vec2 at = copy->WorldPosition();
        // The clock was reset in SetUp and the flight began before the first frame, so the time
        // now is also the time in flight. Of a flight of 1 s, the top is due at a third of a
        // second.
        if (at.y > highest) highest = at.y, highestAt = static_cast<float>(Time::Now());
        lastX = at.x;
    }
    EXPECT_NEAR(highest, ParticleManager::kBendingHeight, 0.5f);
    EXPECT_NEAR(highestAt, 1.0f / 3.0f, 0.02f);
    EXPECT_GT(lastX, 595);
    Frames(3);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ParticleManagerTest, FlightsOfNoLengthEndInTheirFirstFrames) {
    manager->StartRoutine(manager->MoveParticleObject(kCoin, {10, 0, 0}, {600, 0, 0}, 0.0f, false));
    manager->StartRoutine(manager->MoveParticleObjectInStraightLine(kCoin, {10, 0, 0}, {600, 0, 0}, 0.0f));
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_EQ(Flying()[1]->WorldPosition().x, 600);  // a straight flight of no time is already there
    Frames(3);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ParticleManagerTest, StraightFlightMovesEvenlyAndLandsOnTheEnd) {
    Frames(1);
    manager->StartRoutine(manager->MoveParticleObjectInStraightLine(kCoin, {0, 0, 0}, {100, 50, 0}, 0.5f));
    Object* copy = Flying()[0];
    Frames(14);
    // The flight of 0.5 s takes 30 frames, about 3.3 units of x each. The slack of 4 therefore
    // allows for one frame more or less around the middle.
    EXPECT_NEAR(copy->WorldPosition().x, 50, 4);
    float lastX = 0;
    for (int frame = 0; frame < 60 && !Flying().empty(); ++frame) {
        // Read before the frame runs, while the copy is known to exist. The last value kept is
        // thus the final position before it was destroyed, and it must be exactly the end.
        lastX = copy->WorldPosition().x;
        Frames(1);
    }
    EXPECT_EQ(lastX, 100);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ParticleManagerTest, SeriesStartsFlightsApartAndWaitsWhilePaused) {
    manager->StartRoutine(manager->MoveParticleObjectCoroutine(kCoin, {0, 0, 0}, {600, 0, 0}, 1.0f, 0.1f, 3));
    // The first flight of a series leaves at once, without waiting for the gap.
    EXPECT_EQ(Flying().size(), 1u);
    Time::SetScale(0);
    Frames(30);
    // Half a second of frames would cover five gaps of 0.1 s, but the gaps are in game time, which
    // stands still at scale 0.
    EXPECT_EQ(Flying().size(), 1u);
    Time::SetScale(1);
    Frames(6);
    // Six frames make one gap of 0.1 s. The flights last 1 s, so the earlier ones are still in the
    // air and the count only grows.
    EXPECT_EQ(Flying().size(), 2u);
    Frames(6);
    EXPECT_EQ(Flying().size(), 3u);
    manager->StartRoutine(manager->MoveParticleObjectCoroutine(kCoin, {0, 0, 0}, {600, 0, 0}, 1.0f, 0.1f, 0));
    // A series of no flights starts none, not even the first.
    EXPECT_EQ(Flying().size(), 3u);
}

TEST_F(ParticleManagerTest, OneShotEffectsGoAfterTheirTimeOrWhenAllAreStopped) {
    manager->CreateTheAnimation(kStars, {5, 5, 0}, 0.25f, true);
    // The last argument decides whether the effect removes itself. This one stays until it is
    // stopped.
    manager->CreateTheAnimation(kStars, {5, 5, 0}, 0.0f, false);
    ASSERT_EQ(holder->ChildCount(), 2u);
    auto* kept = holder->Child(1).Get<engine::ParticleSystem>();
    EXPECT_EQ(holder->Child(0).Get<engine::ParticleSystem>()->startDelay, 0.25f);
    EXPECT_TRUE(kept->IsPlaying());
    // With the delay of 0.25 the first effect needs at most 0.25 + 0.6 + 0.9 = 1.75 s, so 2 s are
    // enough for it to be gone.
    Frames(60 * 2);  // duration 0.6 and lifetime up to 0.9
    ASSERT_EQ(holder->ChildCount(), 1u);
    manager->StopAllExistingAnimations();
    // Stopping only ends the emission. The object stays while its last particles live, up to 0.9
    // s, and is gone after the 60 frames below.
    EXPECT_FALSE(kept->IsEmitting());
    Frames(60);
    EXPECT_EQ(holder->ChildCount(), 0u);
}

TEST_F(ParticleManagerTest, AnimatorsHideOnPauseAndBurnsFreezeInPlace) {
    Object& fire = Build(R"(<Object name="Fire"><ParticleAnimator/>
        <Object name="Flames"><ParticleSystem playOnAwake="false"/></Object></Object>)");
    Object& burn =
        Build(R"(<Object name="Burn"><ParticleSystem playOnAwake="false"/><ParticleBurnAnimator/></Object>)");
    // SetUp has already activated the scene; this wakes the two objects built since then.
    scene->Activate();
    auto* animator = fire.Get<ParticleAnimator>();
    animator->StartJob();  // not started on the level's start
    EXPECT_FALSE(animator->IsAnimationActive());
    animator->PlayAnim();
    animator->PauseJob();
    // This animator pauses by switching its child object off, whereas the burn animator below
    // keeps its object active and pauses the particle system.
    EXPECT_FALSE(fire.Find("Flames")->ActiveSelf());
    animator->ResumeJob();
    EXPECT_TRUE(fire.Find("Flames")->ActiveSelf());

    auto* burning = burn.Get<ParticleBurnAnimator>();
    auto* flames = burn.Get<engine::ParticleSystem>();
    burning->PauseJob();
    EXPECT_FALSE(flames->IsPaused());  // nothing to freeze before it plays
    // Unlike the animator above, this one does start playing with the job, so the pause that
    // follows has something to freeze.
    burning->StartJob();
    burning->PauseJob();
    EXPECT_TRUE(flames->IsPaused());
    EXPECT_TRUE(burn.ActiveSelf());
    burning->ResumeJob();
    EXPECT_TRUE(flames->IsPlaying());
}

}  // namespace

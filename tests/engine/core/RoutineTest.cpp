/*
 * Drives coroutines owned by a component through hand-stepped frames and compares the trail of
 * strings they leave. StartRoutine runs a routine up to its first wait at once; Engine::Frame
 * resumes it later. The Probe keeps that trail, and Routines::Count shows whether stopped routines
 * have really left the scheduler. Engine time and the routine list are shared state, so the
 * fixture resets the engine around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records what its routines see, frame by frame.
class Probe : public Component {
public:
    std::vector<std::string> seen;
    // Assigned only when StartRoutine returns, by which time the first step has already run.
    // StopsItself therefore waits a frame before it uses the handle.
    RoutineHandle handle;

    Routine Counted(float seconds) {
        seen.push_back("begin@" + std::to_string(Time::Frame()));
        co_await Seconds(seconds);
        seen.push_back("end@" + std::to_string(Time::Frame()));
    }
    Routine Child() {
        seen.emplace_back("child");
        co_await NextFrame();
        seen.emplace_back("child-done");
    }
    Routine Parent() {
        co_await Child();
        seen.emplace_back("parent-done");
    }
    Routine StopsItself() {
        seen.emplace_back("before");
        co_await NextFrame();
        StopRoutine(handle);
        seen.emplace_back("after-stop");  // a stopped routine runs on to its next wait, then never again
        co_await NextFrame();
        seen.emplace_back("never");
    }
    Routine DestroysOwner() {
        co_await NextFrame();
        // The object must outlive this call, since the next line still uses it and the coroutine
        // is still running inside its component.
        Destroy(GetObject());
        GetObject().SetActive(false);
        seen.emplace_back("deactivated");
        co_await NextFrame();
        seen.emplace_back("never");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        scene = std::make_unique<Scene>("Test");
        probe = &scene->Root().AddChild("Probe").Add<Probe>();
        scene->Activate();
    }
    void TearDown() override {
        // The scene goes first, while the engine it was activated in still has its state.
        scene.reset();
        Engine::Reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(kFrame);
    }

    std::unique_ptr<Scene> scene;
    Probe* probe = nullptr;
};

TEST_F(RoutineTest, TenthOfASecondIsSixFramesAndZeroWaitIsOne) {
    Engine::Frame(kFrame);
    // Begins in frame 1 and ends in frame 7, as 0.1 * 60 = 6. The float 0.1f is slightly more than
    // six frames' time, so an exact comparison could cost a seventh frame.
    probe->StartRoutine(probe->Counted(0.1f));
    Frames(6);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"begin@1", "end@7"}));

    probe->seen.clear();
    probe->StartRoutine(probe->Counted(0));
    Frames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"begin@7", "end@8"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
    // 0.05 s is three frames, and the ten frames at scale zero must count for nothing towards
    // them.
    probe->StartRoutine(probe->Counted(0.05f));
    Time::SetScale(0);
    Frames(10);
    EXPECT_EQ(probe->seen.size(), 1u);
    Time::SetScale(1);
    Frames(3);
    EXPECT_EQ(probe->seen.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsFirstStepAtOnceAndResumesParent) {
    probe->StartRoutine(probe->Parent());
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"child"}));
    // One frame finishes the child and also resumes the parent; handing control back costs no
    // extra frame.
    Frames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"child", "child-done", "parent-done"}));
}

TEST_F(RoutineTest, StoppingFromInsideAndByNameAndByDeactivation) {
    probe->handle = probe->StartRoutine(probe->StopsItself());
    Frames(3);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"before", "after-stop"}));
    EXPECT_EQ(Routines::Count(), 0u);

    probe->StartRoutine(probe->Counted(1), "named");
    // Stopping by name and by deactivation must both empty the list at once, with no frame run in
    // between.
    probe->StopRoutine("named");
    EXPECT_EQ(Routines::Count(), 0u);

    probe->StartRoutine(probe->Counted(1));
    probe->GetObject().SetActive(false);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, DestroyingOwnerFromInsideItsRoutine) {
    probe->StartRoutine(probe->DestroysOwner());
    Frames(3);
    // The owner is gone by now, so the checks ask the scene and the scheduler and leave probe
    // alone.
    EXPECT_EQ(scene->Root().ChildCount(), 0u);
    EXPECT_EQ(Routines::Count(), 0u);
}

}  // namespace

/*
 * Drives a frame by running the built-in stages in a fixed order and, between them, the steps
 * hooked into each phase. The step lists and the fixed-time accumulator belong to the whole
 * process, so they last from frame to frame until Reset clears them. Time advances first, because
 * the fixed steps draw on its delta.
 */
#include "Engine.h"

#include <array>
#include <vector>

#include "DelayedCalls.h"
#include "Lifecycle.h"
#include "Log.h"
#include "Routine.h"
#include "Scene.h"
#include "Time.h"

namespace engine {

namespace {

constexpr int kMaxFixedStepsPerFrame = 8;  // so that a long stall does not freeze the game catching up
constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Commit) + 1;

struct Step {
    std::string name;
    std::function<void()> run;
};

std::array<std::vector<Step>, kPhaseCount> phases;
double fixedAccumulator = 0;

void RunPhase(Phase phase) {
    auto& steps = phases[static_cast<size_t>(phase)];
    for (size_t i = 0; i < steps.size(); ++i) Lifecycle::Guard(nullptr, steps[i].name, steps[i].run);
}

void RunFixedSteps() {
    if (Time::Scale() <= 0) return;
    // Time left over carries into the next frame: with a fixed delta of 0.02, a delta of 0.05 runs
    // two steps and keeps 0.01.
    fixedAccumulator += Time::Delta();
    int steps = 0;
    while (fixedAccumulator >= Time::FixedDelta() && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= Time::FixedDelta();
        RunPhase(Phase::FixedStep);
        ++steps;
    }
    // At the cap the backlog is dropped: with the same fixed delta, a delta of 1 runs 8 steps and
    // forgets the other 0.84.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;
}

}  // namespace

void Engine::AddStep(Phase phase, std::string name, std::function<void()> step) {
    phases[static_cast<size_t>(phase)].push_back({std::move(name), std::move(step)});
}

void Engine::RemoveStep(const std::string& name) {
    for (auto& steps : phases) std::erase_if(steps, [&](const Step& step) { return step.name == name; });
}

void Engine::Frame(double realSeconds) {
    Time::Advance(realSeconds);
    RunPhase(Phase::Services);
    RunFixedSteps();
    RunPhase(Phase::Input);
    Lifecycle::RunUpdates();
    DelayedCalls::Step();
    RunPhase(Phase::Update);
    Routines::StepFrame();
    RunPhase(Phase::Routines);
    RunPhase(Phase::Animation);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    Routines::StepEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    Lifecycle::RunDestruction();
    RunPhase(Phase::Destroy);
    // A requested scene waits until drawing and destruction are done, and loads before the Commit
    // steps run.
    if (Scenes::LoadPending()) Scenes::LoadNow(Scenes::PendingName());
    RunPhase(Phase::Commit);
}

void Engine::Reset() {
    Scenes::UnloadAll();
    Routines::Clear();
    DelayedCalls::Clear();
    Lifecycle::Clear();
    for (auto& steps : phases) steps.clear();
    Time::Reset();
    fixedAccumulator = 0;
    quit_ = false;
}

}  // namespace engine

#pragma once
// The frame: service answers, fixed steps, input, updates, routines, animators, layout, drawing,
// end-of-frame routines, destruction and the commit of saved values, in that order.

#include <functional>
#include <string>

namespace engine {

enum class Phase { Services, FixedStep, Input, Update, Routines, Animation, Layout, Draw, EndOfFrame, Destroy, Commit };

// Runs frames. Subsystems hook their work into the phases when they start.
class Engine {
public:
    // Adds work to a phase; steps of one phase run in the order added.
    static void AddStep(Phase phase, std::string name, std::function<void()> step);
    static void RemoveStep(const std::string& name);
    // Runs one frame that took the given real time.
    static void Frame(double realSeconds);
    static void RequestQuit() { quit_ = true; }
    static bool QuitRequested() { return quit_; }
    // Drops every scene, routine and step: for tests that start over in one process.
    static void Reset();

private:
    static inline bool quit_ = false;
};

}  // namespace engine

/*
 * Runs coroutines as tasks, each a stack of nested routines of which the innermost is resumed.
 * Start runs a task at once up to its first wait; StepFrame and StepEndOfFrame carry it on when
 * that wait is over. A freed task leaves byId immediately, but its emptied entry stays in the list
 * until Compact, because loops walk the list by index while routines start and stop others.
 */
#include "Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "Component.h"
#include "Log.h"
#include "Object.h"
#include "Time.h"

namespace engine {

namespace {

constexpr double kWaitTolerance = 1e-6;  // so that six frames of 1/60 s make a 0.1 s wait

// One started routine with the nested routines it awaits, innermost last.
struct Task {
    uint64_t id = 0;
    std::string name;
    // A plain pointer, to be followed only while ownerLife says the component is alive.
    Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::vector<Routine::Handle> stack;
    bool stopped = false;
    // Set while Resume is at work on the task; Stop then only marks it and leaves the freeing to
    // Resume.
    bool running = false;
    bool finished = false;
};

// Held by pointer so that a Task keeps its address when the vector grows; byId and the references
// in Resume rely on it.
std::vector<std::unique_ptr<Task>> tasks;
std::unordered_map<uint64_t, Task*> byId;
// Ids rather than pointers, since a task may be freed before the frame ends.
std::vector<uint64_t> endOfFrame;
uint64_t lastId = 0;
bool compactNeeded = false;

std::string OwnerPath(const Task& task) {
    return task.ownerLife && task.ownerLife->alive ? task.owner->GetObject().Path() : std::string("?");
}

void ReportError(Task& task, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::EngineError(fmt::format("routine {} in {}: {}", task.name, OwnerPath(task), exception.what()));
    } catch (...) {
        Log::EngineError(fmt::format("routine {} in {}: unknown error", task.name, OwnerPath(task)));
    }
}

// Destroys the innermost frame first, then the ones awaiting it. The Task itself survives, so the
// caller's reference stays valid.
void Free(Task& task) {
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    byId.erase(task.id);
    if (task.ownerLife && task.ownerLife->alive) task.owner->CountRoutine(-1);
    task.ownerLife.reset();
    compactNeeded = true;
}

// Resumes the innermost routine and follows nesting until something waits, ends or stops.
void Resume(Task& task) {
    task.running = true;
    task.stack.back().resume();
    for (;;) {
        // The routine may have stopped its own task while it ran. Its frame cannot be destroyed
        // from within, so that waits until the loop is left.
        if (task.stopped) break;
        Routine::Handle top = task.stack.back();
        auto& promise = top.promise();
        // An error ends the whole task: the outer routines are destroyed, not resumed.
        if (promise.error) {
            ReportError(task, promise.error);
            task.stopped = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            task.stack.pop_back();
            if (task.stack.empty()) {
                task.finished = true;
                break;
            }
            task.stack.back().resume();
            continue;
        }
        if (promise.child) {
            // Taking the child out of the promise keeps it from being pushed a second time when
            // this routine is resumed and suspends again.
            task.stack.push_back(std::exchange(promise.child, {}));
            task.stack.back().resume();
            continue;
        }
        if (promise.wait.kind == Wait::Kind::EndOfFrame) endOfFrame.push_back(task.id);
        break;
    }
    task.running = false;
    if (task.stopped || task.finished) Free(task);
}

bool Ready(const Wait& wait) {
    // A wait begun in frame 10 is over in frame 11 at the earliest, even one of zero seconds.
    if (Time::Frame() <= wait.frame) return false;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        // These tasks are resumed by StepEndOfFrame through the queue, not by StepFrame.
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::ScaledSeconds: return Time::Now() - wait.start >= wait.seconds - kWaitTolerance;
        case Wait::Kind::RealSeconds: return Time::RealNow() - wait.start >= wait.seconds - kWaitTolerance;
        case Wait::Kind::Condition: return wait.condition();
        // An id that has finished, been stopped or is unknown counts as not running, so the wait
        // ends.
        case Wait::Kind::Routine: return !Routines::Running(wait.routine);
    }
    return false;
}

bool Live(const Task& task) {
    return !task.stopped && !task.finished && task.ownerLife && task.ownerLife->alive;
}

void Compact() {
    if (!compactNeeded) return;
    // An empty stack is the mark of a freed task; Start gives each new one a routine before
    // listing it.
    std::erase_if(tasks, [](const auto& task) { return task->stack.empty(); });
    compactNeeded = false;
}

}  // namespace

void detail::WaitAwaiter::await_suspend(Routine::Handle routine) {
    wait.frame = Time::Frame();
    routine.promise().wait = std::move(wait);
}

Wait detail::TimedWait(Wait::Kind kind, double seconds) {
    Wait wait;
    wait.kind = kind;
    wait.seconds = seconds;
    // The start must come from the clock that Ready will read for the same kind.
    wait.start = kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
    return wait;
}

bool RoutineHandle::Running() const {
    return Routines::Running(id_);
}
void RoutineHandle::Stop() {
    Routines::Stop(id_);
}

RoutineHandle Routines::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<Task>();
    task->id = ++lastId;
    task->name = std::move(name);
    task->owner = &owner;
    task->ownerLife = owner.LifeFlag();
    task->stack.push_back(routine.Take());
    owner.CountRoutine(1);
    Task& started = *task;
    byId[started.id] = &started;
    // Listed and findable before the first Resume, because the routine may look up or stop its own
    // task during that run.
    tasks.push_back(std::move(task));
    const uint64_t id = started.id;
    // The routine may end within this call, in which case the returned handle already reports that
    // it is not running.
    Resume(started);
    return RoutineHandle(id);
}

// Freed tasks are gone from byId, so stopping one twice does nothing.
void Routines::Stop(uint64_t id) {
    auto it = byId.find(id);
    if (it == byId.end()) return;
    Task& task = *it->second;
    task.stopped = true;
    if (!task.running) Free(task);
}

void Routines::StopNamed(const Component& owner, std::string_view name) {
    if (owner.RoutineCount() == 0) return;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        // Freed entries can still carry this owner and name; Live rejects them because Free drops
        // ownerLife.
        if (task.owner == &owner && task.name == name && Live(task)) Stop(task.id);
    }
}

void Routines::StopAll(const Component& owner) {
    if (owner.RoutineCount() == 0) return;
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.owner == &owner && Live(task)) Stop(task.id);
    }
}

bool Routines::Running(uint64_t id) {
    auto it = byId.find(id);
    return it != byId.end() && Live(*it->second);
}

size_t Routines::Count() {
    return byId.size();
}

void Routines::StepFrame() {
    // The count is fixed up front: tasks started during the step have already had their first run
    // in Start and wait for the next step.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks[i];
        if (task.stack.empty() || task.running) continue;
        // Tasks whose owner was destroyed are cleaned up here rather than at the moment of its
        // destruction.
        if (!Live(task)) {
            Free(task);
            continue;
        }
        if (!Ready(task.stack.back().promise().wait)) continue;
        Resume(task);
    }
    Compact();
}

void Routines::StepEndOfFrame() {
    // First in, first out; a routine that waits for the frame's end again gets the next one.
    auto due = std::move(endOfFrame);
    // A moved-from vector has no guaranteed contents, so it is emptied before routines queue
    // themselves again.
    endOfFrame.clear();
    for (uint64_t id : due) {
        auto it = byId.find(id);
        if (it == byId.end()) continue;
        Task& task = *it->second;
        if (!Live(task)) {
            Free(task);
            continue;
        }
        Resume(task);
    }
    Compact();
}

// Destroys the frames without reading any owner, so the owners need not exist any more. lastId
// keeps counting, so an old handle cannot match a later task.
void Routines::Clear() {
    for (auto& task : tasks)
        while (!task->stack.empty()) {
            task->stack.back().destroy();
            task->stack.pop_back();
        }
    tasks.clear();
    byId.clear();
    endOfFrame.clear();
}

}  // namespace engine

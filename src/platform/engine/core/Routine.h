#pragma once
// Routines: C++20 coroutines that the engine resumes after waits measured in frames or seconds.
//
//     Routine Blink() {
//         for (;;) { co_await Seconds(0.5f); Toggle(); }
//     }
//
// Awaitables take callables by non-const lvalue reference only: a lambda written inside a
// co_await expression is destroyed twice by GCC 12, so that mistake must not compile.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;

// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double seconds = 0;               // duration of a timed wait
    double start = 0;                 // clock reading when it began
    std::function<bool()> condition;  // true to resume (Until) — built from a caller's lvalue
    uint64_t routine = 0;             // id of a routine to outlive
    uint64_t frame = 0;               // frame in which the wait began
};

// The coroutine type of every routine. It owns its frame until the engine starts it.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Take() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: its first step now, the awaiting one resumes when it ends.
    struct Nested {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept { parent.promise().child = child; }
        void await_resume() const noexcept {}
    };
    Nested operator co_await() && { return Nested{Take()}; }

private:
    void Release() {
        if (handle_) handle_.destroy();
    }
    Handle handle_;
};

// A handle to a started routine: stops it, and tells whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool Running() const;
    void Stop();
    explicit operator bool() const { return Running(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
Wait TimedWait(Wait::Kind kind, double seconds);
}  // namespace detail

// Waits scaled seconds (standing still at time scale 0); a zero wait takes one frame.
inline detail::WaitAwaiter Seconds(float seconds) {
    return {detail::TimedWait(Wait::Kind::ScaledSeconds, seconds)};
}
// Waits real seconds, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(float seconds) {
    return {detail::TimedWait(Wait::Kind::RealSeconds, seconds)};
}
// Resumes in the next frame's routine step, also at time scale 0.
inline detail::WaitAwaiter NextFrame() {
    return {Wait{}};
}
// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() {
    Wait wait;
    wait.kind = Wait::Kind::EndOfFrame;
    return {std::move(wait)};
}
// Resumes in the first frame in which the condition holds.
template <class F>
detail::WaitAwaiter Until(F& condition) {
    Wait wait;
    wait.kind = Wait::Kind::Condition;
    wait.condition = [&condition] { return static_cast<bool>(condition()); };
    return {std::move(wait)};
}
// Resumes in the first frame in which the condition no longer holds.
template <class F>
detail::WaitAwaiter While(F& condition) {
    Wait wait;
    wait.kind = Wait::Kind::Condition;
    wait.condition = [&condition] { return !static_cast<bool>(condition()); };
    return {std::move(wait)};
}
// Resumes once another started routine has ended.
inline detail::WaitAwaiter Finished(RoutineHandle other) {
    Wait wait;
    wait.kind = Wait::Kind::Routine;
    wait.routine = other.Id();
    return {std::move(wait)};
}

// Runs every started routine: owns their frames, and frees a frame only once it is not running.
class Routines {
public:
    // Starts a routine for an owner and runs its first step now.
    static RoutineHandle Start(Component& owner, Routine routine, std::string name = {});
    static void Stop(uint64_t id);
    static void StopNamed(const Component& owner, std::string_view name);
    static void StopAll(const Component& owner);
    static bool Running(uint64_t id);
    static size_t Count();

    // The engine's frame steps.
    static void StepFrame();
    static void StepEndOfFrame();
    static void Clear();
};

}  // namespace engine

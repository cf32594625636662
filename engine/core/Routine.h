#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineState;
}

// A routine: a C++20 coroutine run by the frame, written as a function returning Routine:
//
//   Routine Fade() {
//       co_await WaitForSeconds(0.3f);   // scaled time
//       co_await NextFrame();
//       co_await WaitUntil([this] { return done; });
//       co_await Other();                // a nested routine: runs now, this one waits for it
//   }
//   StartCoroutine(Fade());
//
// Starting runs the first step inside the start call. A routine belongs to the behaviour that
// started it and ends when that behaviour is disabled, its object deactivated, or either is
// destroyed. Do not write routines as capturing lambdas: the captures die before the routine.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;  // set when started
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) noexcept {}
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }

    // Runs the routine to its end on the calling thread, every wait counting as already over
    // (a stand-alone step-through; the frame is not involved). Returns false if it threw.
    static bool RunToEnd(Routine routine);

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

// Names a started routine: stop it, ask whether it still runs, or co_await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    bool valid() const { return !state_.expired(); }
    std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// --- what a routine can wait for ---

enum class WaitKind { NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Routine };

struct WaitInstruction {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<detail::RoutineState> target;
    Routine::Handle nested{};  // a nested routine not yet started

    WaitInstruction() = default;
    WaitInstruction(WaitKind k, double s = 0, std::function<bool()> p = {})
        : kind(k), seconds(s), predicate(std::move(p)) {}
    WaitInstruction(WaitInstruction&& o) noexcept;
    WaitInstruction& operator=(WaitInstruction&&) = delete;
    ~WaitInstruction();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);  // false: go on at once
    void await_resume() const noexcept {}
};

inline WaitInstruction NextFrame() {
    return {WaitKind::NextFrame};
}
// Scaled time: never ends while the time scale is 0.
inline WaitInstruction WaitForSeconds(float s) {
    return {WaitKind::Seconds, s};
}
inline WaitInstruction WaitForSecondsRealtime(float s) {
    return {WaitKind::Realtime, s};
}
// After rendering, before the frame's deferred destruction.
inline WaitInstruction EndOfFrame() {
    return {WaitKind::EndOfFrame};
}
inline WaitInstruction WaitForEndOfFrame() {
    return EndOfFrame();
}
// Checked once a frame, after Update, from the next frame on.
inline WaitInstruction WaitUntil(std::function<bool()> p) {
    return {WaitKind::Until, 0, std::move(p)};
}
inline WaitInstruction WaitWhile(std::function<bool()> p) {
    return {WaitKind::While, 0, std::move(p)};
}

// co_await handle: waits until that routine ended (a stopped one counts as ended).
WaitInstruction operator co_await(const RoutineHandle& h);
// co_await Other(): starts the nested routine on the same owner (first step now) and waits for it.
WaitInstruction operator co_await(Routine&& nested);

// The frame's routine scheduler; the host calls the ticks.
class Routines {
public:
    // Starts on `owner` (may be null: then only StopAll ends it). The first step runs now.
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Behaviour* owner);
    static void StopEverything();
    // After Update: routines waiting for a frame, time or condition.
    static void Tick();
    // After rendering: routines waiting for the end of the frame.
    static void TickEndOfFrame();
    static size_t RunningCount();
};

}  // namespace engine

/*
 * Schedules coroutines over frames. Start wraps a coroutine frame in a shared RoutineState, lists
 * it in All() and runs its first step; each co_await then records in that state what to wait for,
 * and the ticks resume the states whose wait is over. Finishing or stopping a state frees its
 * coroutine frame and wakes the routines waiting for it. Ended states stay in the list until the
 * sweep that closes a tick, and the list has no lock.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

// Bookkeeping of one started routine. The promise holds a shared_ptr back to this state, so the
// state lives at least as long as its coroutine frame; DropFrame breaks that tie. kind, due,
// yieldFrame, predicate and target describe the current wait, while waiters lists the routines
// awaiting this one.
struct RoutineState {
    Routine::Handle handle{};
    Ref<Behaviour> owner;
    // Tells a routine started without an owner from one whose owner has been freed; in both cases
    // the Ref reads as null.
    bool hasOwner = false;
    bool done = false;
    bool stopped = false;
    bool running = false;
    bool sync = false;
    WaitKind kind = WaitKind::NextFrame;
    double due = 0;
    int yieldFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> target;
    std::vector<std::weak_ptr<RoutineState>> waiters;

    // Clears the handle before destroying the frame, because destructors of the routine's locals
    // may call back in here and must not destroy it twice. The caller needs its own reference to
    // the state, since the promise's reference dies with the frame.
    void DropFrame() {
        if (handle) {
            Routine::Handle h = handle;
            handle = {};
            h.destroy();
        }
    }
    bool ended() const { return done || stopped; }
};

}  // namespace detail

using detail::RoutineState;

namespace {

Logger& log() {
    return Log::Get("Routine");
}

std::vector<std::shared_ptr<RoutineState>>& All() {
    static auto* list = new std::vector<std::shared_ptr<RoutineState>>();
    return *list;
}

void Resume(const std::shared_ptr<RoutineState>& s);

// Moves the list out first, as a resumed waiter may change it. A waiter that has ended or now
// waits for something else is skipped. With now set, after a normal end, waiters go on inside this
// call; after a stop they are left for a tick.
void WakeWaiters(RoutineState& s, bool now) {
    auto waiters = std::move(s.waiters);
    s.waiters.clear();
    for (auto& w : waiters) {
        auto p = w.lock();
        if (!p || p->ended() || p->kind != WaitKind::Routine || p->target.get() != &s) continue;
        p->target.reset();
        if (now) {
            Resume(p);
        } else {
            p->kind = WaitKind::NextFrame;  // goes on at the next tick
            // Any frame number from 0 up is greater than -1, so the frame test in Ready passes.
            p->yieldFrame = -1;
        }
    }
}

// Ends a routine that ran out or threw. The exception pointer is copied first, since DropFrame
// destroys the promise holding it. An exception is logged here and does not travel on to the
// waiters, which resume as after a normal end.
void Finish(const std::shared_ptr<RoutineState>& s) {
    std::exception_ptr error = s->handle ? s->handle.promise().error : nullptr;
    s->done = true;
    s->DropFrame();
    if (error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Behaviour* b = s->owner.Get();
        log().error("exception in a routine of {} on '{}': {}", b ? b->GetTypeName() : "nobody",
                    b && b->gameObject() ? b->gameObject()->name : std::string("-"), what);
    }
    WakeWaiters(*s, true);
}

// Runs the routine up to its next real suspension. The wait is reset beforehand because
// await_suspend fills it in again during resume().
void Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->ended() || !s->handle) return;
    s->running = true;
    s->kind = WaitKind::NextFrame;
    s->predicate = nullptr;
    s->handle.resume();
    s->running = false;
    // A stop requested from inside the routine only set the flag; the frame can be freed now that
    // it is no longer executing.
    if (s->stopped) {
        s->DropFrame();
        WakeWaiters(*s, false);
    } else if (s->handle.done()) {
        Finish(s);
    }
}

// Stopping twice, or stopping an ended routine, does nothing. A running routine keeps its frame,
// as destroying it would pull the locals from under the executing code; Resume frees it
// afterwards.
void StopState(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->ended()) return;
    s->stopped = true;
    if (!s->running) s->DropFrame();
    WakeWaiters(*s, false);
}

std::shared_ptr<RoutineState> MakeState(Behaviour* owner, Routine::Handle h, bool sync) {
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->hasOwner = owner != nullptr;
    s->sync = sync;
    h.promise().state = s;
    return s;
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Gives the state no owner and keeps it out of All(), so the ticks never see it. An empty Routine
// counts as success.
bool Routine::RunToEnd(Routine routine) {
    Handle h = routine.Release();
    if (!h) return true;
    auto s = MakeState(nullptr, h, true);
    while (!s->ended() && s->handle && !s->handle.done()) {
        s->running = true;
        s->handle.resume();
        s->running = false;
    }
    // Must be read before Finish, which destroys the promise and the error in it.
    bool ok = !(s->handle && s->handle.promise().error);
    if (s->handle) Finish(s);
    return ok;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->ended();
}

WaitInstruction::WaitInstruction(WaitInstruction&& o) noexcept
    : kind(o.kind),
      seconds(o.seconds),
      predicate(std::move(o.predicate)),
      target(std::move(o.target)),
      nested(o.nested) {
    // Leaves a single owner of the unstarted nested frame, otherwise both destructors would
    // destroy it.
    o.nested = {};
}

WaitInstruction::~WaitInstruction() {
    if (nested) nested.destroy();
}

// Returning false lets the routine continue within the same resume(); returning true parks it with
// its wait recorded in the state.
bool WaitInstruction::await_suspend(Routine::Handle h) {
    std::shared_ptr<RoutineState> s = h.promise().state;
    if (!s) return false;
    if (kind == WaitKind::Routine && nested) {
        Routine::Handle ch = nested;
        // Ownership passes to the new state, so this instruction's destructor must not free the
        // frame.
        nested = {};
        if (s->sync) {
            // Step-through: the nested routine runs to its end right here.
            auto cs = MakeState(nullptr, ch, true);
            while (cs->handle && !cs->handle.done()) cs->handle.resume();
            Finish(cs);
            return false;
        }
        auto cs = MakeState(s->owner.Get(), ch, false);
        // Copied from the outer routine rather than derived from the pointer: if the owner is
        // already gone, the nested routine still counts as owned and the next tick stops it.
        cs->hasOwner = s->hasOwner;
        All().push_back(cs);
        Resume(cs);
        // A nested routine that ended in its first step has already woken its waiters, so
        // registering now would wait forever.
        if (cs->ended()) return false;
        target = cs;
    }
    if (s->sync) return false;
    if (kind == WaitKind::Routine) {
        if (!target || target->ended()) return false;
        target->waiters.push_back(s);
        s->target = target;
    }
    s->kind = kind;
    // Ready demands a later frame than this one, so even WaitForSeconds(0) begun in frame 10
    // resumes in frame 11 at the earliest. A wait of 0.5 begun at time 2.0 is due at 2.5.
    s->yieldFrame = Time::frameCount();
    s->predicate = std::move(predicate);
    if (kind == WaitKind::Seconds) s->due = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::Realtime) s->due = Time::realtimeSinceStartupAsDouble() + seconds;
    return true;
}

WaitInstruction operator co_await(const RoutineHandle& h) {
    WaitInstruction w(WaitKind::Routine);
    w.target = h.state();
    return w;
}

WaitInstruction operator co_await(Routine&& nested) {
    WaitInstruction w(WaitKind::Routine);
    w.nested = nested.Release();
    return w;
}

RoutineHandle Routines::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = MakeState(owner, h, false);
    // Listed before the first step runs, so a StopAll called from that step finds it.
    All().push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void Routines::Stop(const RoutineHandle& handle) {
    StopState(handle.state());
}

// Routines started without an owner are left alone, thanks to hasOwner.
void Routines::StopAll(const Behaviour* owner) {
    auto list = All();  // stopping wakes waiters; iterate a copy
    for (auto& s : list)
        if (s->hasOwner && s->owner.Get() == owner) StopState(s);
}

void Routines::StopEverything() {
    auto list = All();
    for (auto& s : list) StopState(s);
    All().clear();
}

namespace {

// Decides for the Tick pass only: end-of-frame waits belong to the other pass, and routine waits
// are ended by WakeWaiters. The 1e-9 lets a time that rounding left just short of the due time
// count as reached. Without a predicate, Until never ends and While ends at once.
bool Ready(RoutineState& s, int frame) {
    if (s.kind == WaitKind::EndOfFrame || s.kind == WaitKind::Routine) return false;
    if (frame <= s.yieldFrame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::timeAsDouble() + 1e-9 >= s.due;
        case WaitKind::Realtime:
            return Time::realtimeSinceStartupAsDouble() + 1e-9 >= s.due;
        case WaitKind::Until:
            return s.predicate && s.predicate();
        case WaitKind::While:
            return !s.predicate || !s.predicate();
        default:
            return false;
    }
}

void Sweep() {
    auto& list = All();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<RoutineState>& s) { return s->ended(); }),
               list.end());
}

// Visits routines in start order. Ended entries are removed only after the loop, so the indices
// hold while routines run.
void TickWhere(bool endOfFrame) {
    auto& list = All();
    int frame = Time::frameCount();
    size_t n = list.size();  // routines started during the tick wait for the next one
    // The second bound matters when a routine calls StopEverything, which empties the list in
    // mid-loop.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, not a reference: a routine started during Resume can make the vector reallocate.
        std::shared_ptr<RoutineState> s = list[i];
        if (s->ended()) continue;
        if (s->hasOwner && !s->owner) {
            StopState(s);
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            ready = s->kind == WaitKind::EndOfFrame;
        } else {
            // A throwing condition ends its own routine, and the loop goes on with the others.
            try {
                ready = Ready(*s, frame);
            } catch (const std::exception& e) {
                log().error("routine wait condition threw: {}", e.what());
                StopState(s);
                continue;
            }
        }
        if (ready) Resume(s);
    }
    Sweep();
}

}  // namespace

void Routines::Tick() {
    TickWhere(false);
}
void Routines::TickEndOfFrame() {
    TickWhere(true);
}

// Skips ended states that still await the sweep.
size_t Routines::RunningCount() {
    size_t n = 0;
    for (auto& s : All()) n += !s->ended();
    return n;
}

// --- Behaviour's routine API ---

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Get("Routine").error("{} on '{}' cannot start a routine while inactive or disabled",
                                  GetTypeName(), gameObject() ? gameObject()->name : std::string());
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

// Ignores a handle whose routine belongs to another behaviour.
void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    auto s = handle.state();
    if (s && s->owner.Get() == this) StopState(s);
}

void Behaviour::StopAllCoroutines() {
    Routines::StopAll(this);
}

}  // namespace engine

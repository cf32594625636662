#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the previous one ended
};

class SequenceCore;

// State shared by a manager and every tween it made: the live counts the capacity warnings use
// and the safe-mode switch. Tweens hold it, so it outlives a manager that dies first.
struct TweenShared {
    int tweeners = 0;
    int sequences = 0;
    bool safeMode = true;
    uint32_t shakeSeed = 0x2545F491u;  // shakes draw from here: the same run shakes the same way
};

// The running part of one tween or sequence, driven by the manager (roots) or by its sequence
// (nested). Time is normalised here once for all kinds: delay, loops and their direction, the
// callbacks and completion; subclasses only turn a position into values. Handles (Tween,
// Sequence) hold it weakly; the manager or the parent sequence owns it.
class TweenCore {
public:
    TweenCore(std::shared_ptr<TweenShared> shared, bool isSequence);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Timing ones are read when the tween starts; changing them later has no effect.
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool speedBased = false;  // duration holds a speed in units per second
    bool relative = false;    // end value is an offset from the start value
    bool autoKill = true;
    bool unscaledTime = false;
    TweenTarget target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    const bool isSequence;

    // State.
    bool active = true;  // false once killed
    bool playing = true;
    bool complete = false;
    bool startupDone = false;
    bool startFired = false;
    double elapsedDelay = 0;
    double position = 0;  // elapsed time past the delay, loops included
    int completedLoops = 0;
    SequenceCore* parent = nullptr;

    double FullDuration() const;

    // Root tweens: advance by `dt` seconds (delay first).
    void Advance(double dt);
    // Jumps to `to` seconds past the delay (clamped), applying values and, when `fire`, callbacks.
    void Goto(double to, bool fire);
    // Back to the start values, not playing any further loops yet.
    void Rewind();
    void Restart(bool includeDelay);
    // To the end of the last loop, firing callbacks. Nothing for endless loops.
    void Complete();
    // Stops for good; `complete` first sends it to its end.
    void Kill(bool complete);
    // Stops for good without any callback (its target died).
    virtual void KillSilently();

    // Targets of this tween and of any nested tweens still alive.
    virtual bool TargetsAlive() const { return target.IsAlive(); }
    // Turns a tweener into a "from" tween; false for kinds that cannot.
    virtual bool MakeFrom(bool /*relativeFrom*/) { return false; }

protected:
    struct CyclePoint {
        int cycle = 0;   // loop index the point lies in
        double pos = 0;  // seconds into that loop
        int completedLoops = 0;
        bool complete = false;
    };
    CyclePoint PointAt(double full) const;
    int EffectiveLoops() const { return loops < 0 ? -1 : (loops == 0 ? 1 : loops); }

    // Capture start values; false when the target cannot be read (the tween is then killed).
    virtual bool Startup() = 0;
    // Apply the state at `now` (seconds past the delay), coming from `prev`.
    virtual void Apply(double prev, double now, bool fire) = 0;
    // Apply the start values.
    virtual void ApplyStart() = 0;

    // Runs a user callback; an exception is logged and swallowed so one bad callback cannot stop
    // the other tweens of the frame.
    void Call(const std::function<void()>& fn, std::string_view what);
    // Bumped at every jump: a callback that moved or killed this tween makes the caller stop.
    unsigned serial_ = 0;
    std::shared_ptr<TweenShared> shared_;
};

}  // namespace engine

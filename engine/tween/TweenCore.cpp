/*
 * Turns elapsed time into a loop index, a position in that loop and callbacks, and leaves the
 * values to the subclass's Startup, Apply and ApplyStart. Advance uses up the delay and hands the
 * rest to Goto, which Complete also goes through. Goto stores the new state before it applies
 * values, and between callbacks it compares serial_ with its own number, because user code may
 * jump, rewind or kill the same tween.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A frame that jumps over many loops of a tiny tween fires at most this many step callbacks.
constexpr int kMaxStepCallbacksPerJump = 1000;
}  // namespace

TweenCore::TweenCore(std::shared_ptr<TweenShared> shared, bool seq)
    : isSequence(seq), shared_(std::move(shared)) {
    if (isSequence) {
        ++shared_->sequences;
        ease.ease = Ease::Linear;  // a sequence's own time runs evenly unless asked otherwise
    } else {
        ++shared_->tweeners;
    }
}

TweenCore::~TweenCore() {
    if (isSequence)
        --shared_->sequences;
    else
        --shared_->tweeners;
}

double TweenCore::FullDuration() const {
    if (duration <= 0) return 0;
    int l = EffectiveLoops();
    if (l < 0) return std::numeric_limits<double>::infinity();
    return duration * l;
}

TweenCore::CyclePoint TweenCore::PointAt(double full) const {
    int l = EffectiveLoops();
    CyclePoint p;
    if (duration <= 0) {
        int finite = l < 0 ? 1 : l;
        p.cycle = finite - 1;
        p.pos = 0;
        p.completedLoops = finite;
        p.complete = true;
        return p;
    }
    // The end belongs to the last loop: with duration 2 and 3 loops, 6 gives cycle 2 at position
    // 2, not cycle 3 at 0, so the tween rests at that loop's end. Before the end, 5 gives
    // floor(2.5) = cycle 2 at position 1.
    if (l >= 0 && full >= duration * l) {
        p.cycle = l - 1;
        p.pos = duration;
        p.completedLoops = l;
        p.complete = true;
        return p;
    }
    double c = std::floor(full / duration);
    if (c > double(std::numeric_limits<int>::max() - 1))
        c = double(std::numeric_limits<int>::max() - 1);
    p.cycle = int(c);
    p.pos = full - c * duration;
    if (p.pos < 0) p.pos = 0;
    p.completedLoops = p.cycle;
    return p;
}

void TweenCore::Advance(double dt) {
    if (!active || !playing || complete || dt <= 0) return;
    if (elapsedDelay < delay) {
        elapsedDelay += dt;
        if (elapsedDelay < delay) return;
        // Time left over from the delay is played at once: delay 1, 0.9 elapsed and dt 0.3 move
        // the tween by 0.2.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    Goto(position + dt, true);
}

void TweenCore::Goto(double to, bool fire) {
    if (!active) return;
    unsigned my = ++serial_;
    if (!startupDone) {
        startupDone = true;
        if (!Startup()) {
            KillSilently();
            return;
        }
        if (!active || serial_ != my) return;
    }
    if (!startFired) {
        // Set even when fire is false, so a silent first jump uses up OnStart.
        startFired = true;
        if (fire) {
            Call(onStart, "OnStart");
            if (!active || serial_ != my) return;
        }
    }
    double full = FullDuration();
    // Written as a negation so that NaN becomes 0 too.
    if (!(to > 0)) to = 0;
    if (to > full) to = full;

    double prev = position;
    int prevLoops = completedLoops;
    bool wasComplete = complete;
    CyclePoint p = PointAt(to);
    position = to;
    completedLoops = p.completedLoops;
    complete = p.complete;
    if (complete) playing = false;

    Apply(prev, to, fire);
    if (!active || serial_ != my || !fire) return;

    Call(onUpdate, "OnUpdate");
    if (!active || serial_ != my) return;
    // A backward jump makes this negative, and no step callback runs.
    int steps = completedLoops - prevLoops;
    if (steps > kMaxStepCallbacksPerJump) steps = kMaxStepCallbacksPerJump;
    for (int i = 0; i < steps; ++i) {
        Call(onStepComplete, "OnStepComplete");
        if (!active || serial_ != my) return;
    }
    if (complete && !wasComplete) Call(onComplete, "OnComplete");
}

void TweenCore::Rewind() {
    if (!active) return;
    ++serial_;
    // Before startup there is no captured start value to write. startupDone and startFired stay
    // set, so a replay keeps the captured start and does not call OnStart again.
    if (startupDone) ApplyStart();
    position = 0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active) return;
    Rewind();
    elapsedDelay = includeDelay ? 0 : delay;
    playing = true;
}

void TweenCore::Complete() {
    if (!active || complete || EffectiveLoops() < 0) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    elapsedDelay = delay;
    Goto(FullDuration(), true);
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (completeFirst) {
        Complete();
        // A callback run by Complete may already have killed the tween, and OnKill must not run
        // twice.
        if (!active) return;
    }
    KillSilently();
    Call(onKill, "OnKill");
}

void TweenCore::KillSilently() {
    active = false;
    playing = false;
    ++serial_;
}

void TweenCore::Call(const std::function<void()>& fn, std::string_view what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Get("TweenManager").error("{} callback of a tween threw: {}", what, e.what());
    } catch (...) {
        Log::Get("TweenManager").error("{} callback of a tween threw", what);
    }
}

}  // namespace engine

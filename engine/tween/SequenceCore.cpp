/*
 * Builds a timeline of child tweens and callbacks, then plays it by turning each step of the
 * sequence's time into child positions. Apply splits a step into loops, RunLoop maps both ends
 * through MapTime, and Drive visits the items, which may run user code. That code can kill or move
 * the sequence, so Apply and Drive check active and serial_ afterwards and stop if either changed.
 * Items stay in insertion order, not sorted by start.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A single frame runs at most this many whole loops of a sequence through its children; beyond
// that it jumps (a tiny looping sequence must not stall the frame).
constexpr int kMaxLoopsPerJump = 64;
}  // namespace

SequenceCore::SequenceCore(std::shared_ptr<TweenShared> shared)
    : TweenCore(std::move(shared), true) {}

SequenceCore::~SequenceCore() {
    // A child can outlive the sequence through another shared pointer, and its raw parent pointer
    // would then dangle.
    for (Item& i : items_)
        if (i.tween) i.tween->parent = nullptr;
}

bool SequenceCore::CanChange(const char* what) const {
    if (!active) return false;
    if (startupDone) {
        Log::Get("TweenManager")
            .warning("{} on a sequence that has already started is ignored", what);
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange("Insert")) return false;
    if (!tween || !tween->active || tween->parent || tween.get() == this) {
        Log::Get("TweenManager")
            .warning("A killed, nested or self tween cannot be added to a sequence");
        return false;
    }
    // Adding an ancestor here would close the parent chain into a ring, and walks up it would
    // never end.
    for (const SequenceCore* p = parent; p; p = p->parent) {
        if (p == tween.get()) {
            Log::Get("TweenManager").warning("A sequence cannot be nested inside itself");
            return false;
        }
    }
    // An endless child has an infinite FullDuration, which would make this sequence's duration
    // infinite too.
    if (tween->loops < 0) {
        Log::Get("TweenManager").warning("Endless loops inside a sequence play once");
        tween->loops = 1;
    }
    if (at < 0) at = 0;
    Item item;
    // The delay becomes part of the start and is zeroed below so it does not count twice: at 1
    // with delay 0.5 and full length 2, start is 1.5 and duration is at least 3.5.
    item.start = at + std::max(0.0, tween->delay);
    item.tween = tween;
    tween->delay = 0;
    tween->elapsedDelay = 0;
    tween->parent = this;
    tween->playing = true;
    // Kept without the delay, so a joined tween begins at the same point and adds just its own
    // delay.
    lastInsertStart_ = at;
    duration = std::max(duration, item.start + tween->FullDuration());
    items_.push_back(std::move(item));
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("InsertCallback") || !callback) return false;
    Item item;
    item.start = std::max(0.0, at);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    items_.push_back(std::move(item));
    return true;
}

bool SequenceCore::AppendInterval(double interval) {
    if (!CanChange("AppendInterval")) return false;
    // Append inserts at duration, so raising it is all the gap needs.
    if (interval > 0) duration += interval;
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!CanChange("PrependInterval")) return false;
    if (interval <= 0) return true;
    for (Item& i : items_) i.start += interval;
    lastInsertStart_ += interval;
    duration += interval;
    return true;
}

bool SequenceCore::TargetsAlive() const {
    if (!target.IsAlive()) return false;
    for (const Item& i : items_)
        if (i.tween && !i.tween->TargetsAlive()) return false;
    return true;
}

void SequenceCore::KillSilently() {
    TweenCore::KillSilently();
    for (Item& i : items_)
        if (i.tween) i.tween->KillSilently();
}

// Needs a duration above zero, which Apply ensures. The mirror comes before the ease, so odd yoyo
// loops retrace the same curve: with duration 4 and linear ease, loop 1 at 1 gives 3. Both ends
// skip the ease and stay exact.
double SequenceCore::MapTime(int cycle, double pos) const {
    double t = pos / duration;
    if (loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0 - t;
    bool linear = !ease.curve && (ease.ease == Ease::Linear);
    if (!linear && t > 0.0 && t < 1.0) t = double(ease.Evaluate(float(t)));
    return t * duration;
}

void SequenceCore::ApplyStart() {
    // Reverse order lets the earliest item restore its value last, which matters when several
    // children change one property.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) {
            if (it->tween->startupDone) it->tween->Rewind();
        } else {
            it->fired = false;
        }
    }
}

void SequenceCore::Apply(double prev, double now, bool fire) {
    unsigned my = serial_;
    if (duration <= 0) {
        Drive(0, 0, fire);
        return;
    }
    CyclePoint a = PointAt(prev), b = PointAt(now);
    if (now < prev) {
        if (a.cycle == b.cycle) {
            RunLoop(b.cycle, a.pos, b.pos, fire);
        } else {
            // Backwards over a loop boundary (a rewind): back to the start, then silently forwards.
            ApplyStart();
            if (active && serial_ == my && now > 0) Apply(0, now, false);
        }
        return;
    }
    int first = a.cycle;
    // The skipped loops fire no callbacks; just the last loop is played, from its start.
    if (b.cycle - a.cycle > kMaxLoopsPerJump) {
        double here = MapTime(a.cycle, a.pos);
        first = b.cycle;
        a.pos = 0;
        if (loopType == LoopType::Yoyo) {
            // Land on the start of the last loop without replaying the skipped ones.
            Drive(here, MapTime(first, 0), false);
        } else {
            ApplyStart();
        }
        if (!active || serial_ != my) return;
    }
    for (int c = first; c <= b.cycle; ++c) {
        // Going from loop 0 at 1.5 to loop 2 at 1 with duration 2 runs 1.5 to 2, then 0 to 2, then
        // 0 to 1.
        double from = c == first ? a.pos : 0.0;
        double to = c == b.cycle ? b.pos : duration;
        // Yoyo needs no reset, since each loop begins at the mapped time where the one before
        // ended.
        if (c != first && loopType != LoopType::Yoyo) {
            ApplyStart();
            if (!active || serial_ != my) return;
        }
        RunLoop(c, from, to, fire);
        if (!active || serial_ != my) return;
    }
}

void SequenceCore::RunLoop(int cycle, double from, double to, bool fire) {
    Drive(MapTime(cycle, from), MapTime(cycle, to), fire);
}

// The from time serves just to find the direction. Equal times count as forwards, so a callback at
// 0 fires even in a sequence of no length.
void SequenceCore::Drive(double from, double to, bool fire) {
    unsigned my = serial_;
    bool forward = to >= from;
    auto visit = [&](Item& it) {
        if (!it.tween) {
            // The fired flag gives one call per crossing. The way back compares strictly, so
            // stopping exactly on start does not undo it.
            if (forward && !it.fired && to >= it.start) {
                it.fired = true;
                if (fire) Call(it.callback, "Sequence callback");
            } else if (!forward && it.fired && to < it.start) {
                it.fired = false;
                if (fire) Call(it.callback, "Sequence callback");
            }
            return;
        }
        TweenCore& t = *it.tween;
        if (!t.active) return;
        double local = to - it.start;
        if (!t.startupDone && (local < 0 || !forward)) return;
        double full = t.FullDuration();
        double clamped = std::clamp(local, 0.0, full);
        bool wantComplete = clamped >= full;
        // Leaves a child already in place alone, so a finished one does not keep overwriting a
        // later tween of the same property.
        if (t.startupDone && clamped == t.position && t.complete == wantComplete) return;
        t.Goto(clamped, fire);
    };
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i) {
            visit(items_[i]);
            if (!active || serial_ != my) return;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            visit(items_[i]);
            if (!active || serial_ != my) return;
        }
    }
}

}  // namespace engine

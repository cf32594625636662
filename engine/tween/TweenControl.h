#pragma once

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

// The settings and controls every tween handle offers, returning the handle itself so calls
// chain: `Tw::DOMove(t, to, 0.5f).SetEase(Ease::Linear).OnComplete(done)`. A handle is weak: once
// its tween is killed (or was never made) every call is a harmless no-op and the queries read
// false. Settings take effect when made before the tween starts, as is usual right after creation.
template <class Self>
class TweenControl {
public:
    // Not killed yet (a completed tween with auto-kill off is still active).
    bool IsActive() const {
        auto c = core_.lock();
        return c && c->active;
    }
    // Playing and not at its end; a nested tween also needs its sequences playing.
    bool IsPlaying() const {
        auto c = core_.lock();
        if (!c || !c->active || !c->playing || c->complete) return false;
        for (const TweenCore* p = c->parent; p; p = p->parent)
            if (!p->active || !p->playing || p->complete) return false;
        return true;
    }
    bool IsComplete() const {
        auto c = core_.lock();
        return c && c->active && c->complete;
    }
    explicit operator bool() const { return IsActive(); }

    // Seconds of one loop, or of all loops; endless loops read as infinity.
    float Duration(bool includeLoops = true) const {
        auto c = core_.lock();
        if (!c) return 0;
        return float(includeLoops ? c->FullDuration() : c->duration);
    }
    // Seconds played past the delay, loops included.
    float Elapsed() const {
        auto c = core_.lock();
        return c ? float(c->position) : 0.0f;
    }
    int CompletedLoops() const {
        auto c = core_.lock();
        return c ? c->completedLoops : 0;
    }

    Self& SetEase(Ease ease, float overshootOrAmplitude = Easing::DefaultOvershoot,
                  float period = 0.0f) {
        if (auto c = core_.lock()) c->ease = EaseSpec{ease, overshootOrAmplitude, period, nullptr};
        return self();
    }
    Self& SetEase(const AnimationCurve& curve) {
        if (auto c = core_.lock()) {
            c->ease = EaseSpec{};
            c->ease.curve = std::make_shared<const AnimationCurve>(curve);
        }
        return self();
    }
    Self& SetDelay(float seconds) {
        if (auto c = core_.lock(); c && !c->parent) c->delay = seconds > 0 ? seconds : 0;
        return self();
    }
    // `loops` is the number of plays, -1 for ever. May be changed on a kept tween between plays
    // (then Restart); not on a tween already placed in a sequence.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto c = core_.lock(); c && !c->parent) {
            c->loops = loops < -1 ? -1 : loops;
            c->loopType = type;
        }
        return self();
    }
    // The duration becomes a speed (units per second); the duration is worked out at start.
    Self& SetSpeedBased(bool on = true) {
        if (auto c = core_.lock(); c && !c->startupDone && !c->isSequence) c->speedBased = on;
        return self();
    }
    // The end value becomes an offset from the start value.
    Self& SetRelative(bool on = true) {
        if (auto c = core_.lock(); c && !c->startupDone) c->relative = on;
        return self();
    }
    // Off: a completed tween stays (paused at its end) until killed, so it can be restarted.
    Self& SetAutoKill(bool on = true) {
        if (auto c = core_.lock()) c->autoKill = on;
        return self();
    }
    // True: runs on unscaled (real) time, unaffected by the time scale.
    Self& SetUpdate(bool unscaledTime) {
        if (auto c = core_.lock()) c->unscaledTime = unscaledTime;
        return self();
    }
    Self& SetTarget(const TweenTarget& target) {
        if (auto c = core_.lock()) c->target = target;
        return self();
    }
    template <class T>
    Self& SetTarget(const T* target) {
        return SetTarget(TweenTarget::Of(target));
    }

    Self& OnStart(std::function<void()> fn) { return Set(&TweenCore::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Set(&TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) {
        return Set(&TweenCore::onStepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set(&TweenCore::onComplete, std::move(fn));
    }
    Self& OnKill(std::function<void()> fn) { return Set(&TweenCore::onKill, std::move(fn)); }

    void Pause() {
        if (auto c = Root("Pause")) c->playing = false;
    }
    void Play() {
        if (auto c = Root("Play"); c && c->active && !c->complete) c->playing = true;
    }
    // From the beginning (and its delay, unless told otherwise), playing.
    void Restart(bool includeDelay = true) {
        if (auto c = Root("Restart")) c->Restart(includeDelay);
    }
    // Jumps to the end, firing the callbacks; killed then unless auto-kill is off.
    void Complete() {
        auto c = Root("Complete");
        if (!c) return;
        c->Complete();
        if (c->active && c->complete && c->autoKill) c->Kill(false);
    }
    // Stops the tween for good, where it stands or (complete = true) at its end.
    void Kill(bool complete = false) {
        if (auto c = Root("Kill")) c->Kill(complete);
    }

    friend bool operator==(const TweenControl& a, const TweenControl& b) {
        return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
    }

    // For the layer's own use (sequences, managers).
    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

protected:
    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Self& self() { return static_cast<Self&>(*this); }
    // The tween when it is not nested: nested ones are controlled through their sequence.
    std::shared_ptr<TweenCore> Root(const char* what) const {
        auto c = core_.lock();
        if (c && c->parent) {
            Log::Get("TweenManager")
                .warning("{} on a tween inside a sequence is ignored; control the sequence", what);
            return nullptr;
        }
        return c;
    }
    Self& Set(std::function<void()> TweenCore::*slot, std::function<void()> fn) {
        if (auto c = core_.lock()) (*c).*slot = std::move(fn);
        return self();
    }

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine

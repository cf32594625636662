#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

// Owns and advances every tween of the game. The host owns one and updates it once a frame after
// the behaviours' Update; tweens advance in the order they were made, so when two drive one value
// the newer one writes last and wins. Tweens made during that update (in callbacks) first move
// in the next frame. A tween whose target object was destroyed is killed silently before it
// would touch it. Main thread only.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager shortcut functions (Tw::...) make tweens in; set by the host (or a test).
    static TweenManager* Current();
    static void SetCurrent(TweenManager* manager);

    // Expected numbers of live tweeners and sequences. Going past them is allowed: the store
    // grows and a warning says so, so the figures can be raised where they are set.
    void SetCapacity(int tweeners, int sequences);
    int TweenerCapacity() const { return tweenerCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    // On (the default), a tween whose target is gone is killed without a word; off, each such
    // kill is logged as a warning (a debugging aid: it points at a missing kill).
    void SetSafeMode(bool on) { shared_->safeMode = on; }
    bool SafeMode() const { return shared_->safeMode; }

    // The host's frame stage, after the behaviours' Update: advances by this frame's Time.
    void Tick();
    // The same with explicit scaled and unscaled seconds since the last frame.
    void Update(float deltaTime, float unscaledDeltaTime);

    // A tween of any value through a getter and a setter.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
             float duration, TweenTarget target = {}) {
        auto core = std::make_shared<TweenerCore<T>>(shared_, std::move(getter), std::move(setter),
                                                     std::move(endValue), duration);
        core->target = target;
        return Add(core);
    }
    // What tween cores made outside the manager share with it (the shortcut kinds need it).
    const std::shared_ptr<TweenShared>& shared() const { return shared_; }
    // Registers a tween core made elsewhere (the shortcut kinds: paths, punches, shakes).
    Tween Add(std::shared_ptr<TweenCore> core);

    Sequence CreateSequence(TweenTarget target = {});

    // Kills the tweens and sequences (not nested ones) whose target is `target`; returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    int KillAll(bool complete = false);
    // Whether some live, not completed tween has that target.
    bool IsTweening(const TweenTarget& target) const;

    int TweenerCount() const { return shared_->tweeners; }
    int SequenceCount() const { return shared_->sequences; }
    // Root tweens and sequences the manager holds (nested ones belong to their sequence).
    int ActiveCount() const;

private:
    void CheckCapacity(bool sequence);
    void Compact();

    std::shared_ptr<TweenShared> shared_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int tweenerCapacity_ = 200;
    int sequenceCapacity_ = 50;
    int busy_ = 0;  // depth of walks over tweens_ in progress; no compaction inside one
};

}  // namespace engine

/*
 * Keeps tweens in the order they were added and advances the root ones on each Update with scaled
 * or unscaled time. Callbacks may add or kill tweens during a walk, so Update, Kill and KillAll go
 * by index, hold their own shared_ptr to the current tween and raise busy_. Killed tweens stay
 * listed as inactive entries until Compact runs with no walk in progress.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
TweenManager* g_current = nullptr;
}

TweenManager::TweenManager() : shared_(std::make_shared<TweenShared>()) {
    tweens_.reserve(size_t(tweenerCapacity_ + sequenceCapacity_));
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->KillSilently();
    tweens_.clear();
    if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::Current() {
    return g_current;
}

void TweenManager::SetCurrent(TweenManager* manager) {
    g_current = manager;
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    tweenerCapacity_ = std::max(1, tweeners);
    sequenceCapacity_ = std::max(1, sequences);
    tweens_.reserve(size_t(tweenerCapacity_ + sequenceCapacity_));
}

void TweenManager::CheckCapacity(bool sequence) {
    // A reference, so the growth is stored in the member. The new core has already counted itself
    // in its constructor: with capacity 200, the 201st live tween warns and sets 400.
    int& cap = sequence ? sequenceCapacity_ : tweenerCapacity_;
    int count = sequence ? shared_->sequences : shared_->tweeners;
    if (count <= cap) return;
    int grown = cap * 2;
    Log::Get("TweenManager")
        .warning("More than {} live {}: capacity grows to {}; raise it where it is set", cap,
                 sequence ? "sequences" : "tweens", grown);
    cap = grown;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (!core) return {};
    CheckCapacity(core->isSequence);
    Tween handle(core);
    tweens_.push_back(std::move(core));
    return handle;
}

Sequence TweenManager::CreateSequence(TweenTarget target) {
    auto core = std::make_shared<SequenceCore>(shared_);
    core->target = target;
    CheckCapacity(true);
    Sequence handle(core);
    tweens_.push_back(std::move(core));
    return handle;
}

void TweenManager::Tick() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++busy_;
    // Fixed before the walk: tweens added by callbacks lie past n and wait for the next update.
    // The list cannot shrink meanwhile, as busy_ holds Compact back.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active || t->parent) continue;
        // Tested before playing, so a paused or completed tween is also dropped once its target is
        // gone.
        if (!t->TargetsAlive()) {
            t->KillSilently();
            if (!shared_->safeMode)
                Log::Get("TweenManager")
                    .warning("A tween's target was destroyed; the tween is killed");
            continue;
        }
        if (!t->playing || t->complete) continue;
        t->Advance(t->unscaledTime ? unscaledDeltaTime : deltaTime);
        if (t->active && t->complete && t->autoKill) t->Kill(false);
    }
    --busy_;
    Compact();
}

void TweenManager::Compact() {
    if (busy_ > 0) return;  // someone up the stack is walking the list
    // remove_if keeps the order of the rest, which decides which tween writes last.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) {
                                     return !t->active || t->parent != nullptr;
                                 }),
                  tweens_.end());
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    // Two empty targets compare equal, so without this every root tween with no target would be
    // killed.
    if (target.IsNone()) return 0;
    int killed = 0;
    ++busy_;
    // Index loop: OnKill/OnComplete callbacks may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active || t->parent || !(t->target == target)) continue;
        t->Kill(complete);
        ++killed;
    }
    // When a callback inside Update calls Kill, busy_ drops from 2 to 1 here, and Compact leaves
    // the list to the outer walk.
    --busy_;
    Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    ++busy_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active || t->parent) continue;
        t->Kill(complete);
        ++killed;
    }
    --busy_;
    Compact();
    return killed;
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    for (const auto& t : tweens_)
        if (t->active && !t->parent && !t->complete && t->target == target) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    // Counts completed tweens kept with autoKill off, which IsTweening leaves out.
    for (const auto& t : tweens_)
        if (t->active && !t->parent) ++n;
    return n;
}

}  // namespace engine

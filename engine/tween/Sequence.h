#pragma once

#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

// Handle of a sequence: tweens and callbacks laid out on one timeline and played as one tween.
// Append places after everything so far, Join alongside the last placed tween, Insert at a time.
// A tween placed in a sequence belongs to it: it is controlled only through the sequence.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenControl(std::move(core)) {}

    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

    Sequence& Append(const Tween& tween) {
        if (auto s = seq()) s->Append(tween.core());
        return *this;
    }
    Sequence& Join(const Tween& tween) {
        if (auto s = seq()) s->Join(tween.core());
        return *this;
    }
    Sequence& Insert(float atTime, const Tween& tween) {
        if (auto s = seq()) s->Insert(atTime, tween.core());
        return *this;
    }
    Sequence& AppendInterval(float seconds) {
        if (auto s = seq()) s->AppendInterval(seconds);
        return *this;
    }
    Sequence& PrependInterval(float seconds) {
        if (auto s = seq()) s->PrependInterval(seconds);
        return *this;
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        if (auto s = seq()) s->InsertCallback(s->duration, std::move(callback));
        return *this;
    }
    Sequence& InsertCallback(float atTime, std::function<void()> callback) {
        if (auto s = seq()) s->InsertCallback(atTime, std::move(callback));
        return *this;
    }

private:
    std::shared_ptr<SequenceCore> seq() const {
        auto c = core_.lock();
        return c && c->isSequence ? std::static_pointer_cast<SequenceCore>(c) : nullptr;
    }
};

}  // namespace engine

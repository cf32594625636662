#pragma once

#include "engine/tween/TweenControl.h"

namespace engine {

// Handle of a tween (or of a sequence seen as a tween): what tween-making calls return and what
// components keep in their fields. Copying a handle copies the reference, not the tween.
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenControl(std::move(core)) {}

    // Plays from the given end value to the current one: the value jumps to the given end value
    // now. With `relative`, the start is the current value plus the given one.
    Tween& From(bool relative = false) {
        if (auto c = core_.lock(); c && c->active) c->MakeFrom(relative);
        return *this;
    }
};

}  // namespace engine

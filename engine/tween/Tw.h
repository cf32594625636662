#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/EulerTweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"

namespace engine {

// Shortcut functions over the current TweenManager: the generic getter/setter forms every other
// shortcut is built from, kill-by-target and sequences. With no current manager they log an
// error and return an empty handle (whose calls do nothing).
namespace Tw {

// The current manager, or nullptr (logged).
TweenManager* Manager();

// Any value through a getter and a setter, optionally keyed by a target for kill-by-target.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, T endValue, float duration,
         TweenTarget target = {}) {
    TweenManager* m = Manager();
    if (!m) return {};
    return m->To<T>(std::move(getter), std::move(setter), std::move(endValue), duration, target);
}

// A value of an object, read and written through the object. The tween is keyed by the object,
// and dies silently with it when it is a scene object or an asset (it holds a Ref, never a raw
// pointer, to those). The one-liner UI, audio and material shortcuts are built on this:
//   Tw::Property(group, [](CanvasGroup& g) { return g.alpha; },
//                [](CanvasGroup& g, float a) { g.alpha = a; }, 0.0f, 0.3f);
template <class Obj, class T>
Tween Property(Obj* object, std::type_identity_t<std::function<T(Obj&)>> getter,
               std::type_identity_t<std::function<void(Obj&, const T&)>> setter, T endValue,
               float duration) {
    if (!object) return {};
    if constexpr (std::is_base_of_v<Object, Obj>) {
        Ref<Obj> ref(object);
        return To<T>(
            [ref, getter] {
                Obj* o = ref.Get();
                return o ? getter(*o) : T{};
            },
            [ref, setter](const T& v) {
                if (Obj* o = ref.Get()) setter(*o, v);
            },
            std::move(endValue), duration, TweenTarget::Of(object));
    } else {
        return To<T>([object, getter] { return getter(*object); },
                     [object, setter](const T& v) { setter(*object, v); }, std::move(endValue),
                     duration, TweenTarget::Of(object));
    }
}

// The alpha of a colour property only: the colour's other channels are left as they are at each
// step, so a colour change made meanwhile by someone else survives the fade.
template <class Obj>
Tween AlphaProperty(Obj* object, std::type_identity_t<std::function<Color(Obj&)>> getColor,
                    std::type_identity_t<std::function<void(Obj&, const Color&)>> setColor,
                    float endAlpha, float duration) {
    return Property<Obj, float>(
        object, [getColor](Obj& o) { return getColor(o).a; },
        [getColor, setColor](Obj& o, const float& a) {
            Color c = getColor(o);
            c.a = a;
            setColor(o, c);
        },
        endAlpha, duration);
}

using Vector3Getter = std::function<Vector3()>;
using Vector3Setter = std::function<void(const Vector3&)>;

// A point moved along a path from where it is through `waypoints`.
Tween Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints,
           float duration, PathType type = PathType::CatmullRom, int resolution = 10,
           TweenTarget target = {});
// Euler angles in degrees, the short way round (Fast) or exactly as given (FastBeyond360).
Tween Euler(Vector3Getter getter, Vector3Setter setter, Vector3 endAngles, float duration,
            RotateMode mode = RotateMode::Fast, TweenTarget target = {});
// A punch out by `punch` and back, `vibrato` swings fading to rest at the start value.
Tween Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration,
            int vibrato = 10, float elasticity = 1.0f, TweenTarget target = {});
// Random jolts of at most `strength` per axis around the start value, ending on it.
Tween Shake(Vector3Getter getter, Vector3Setter setter, Vector3 strength, float duration,
            int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
            TweenTarget target = {});

Sequence CreateSequence(TweenTarget target = {});

// Kills every tween and sequence keyed by `target` (not tweens nested in sequences), where they
// stand or at their end; returns how many.
int Kill(const TweenTarget& target, bool complete = false);
template <class T>
int DOKill(const T* target, bool complete = false) {
    return Kill(TweenTarget::Of(target), complete);
}
bool IsTweening(const TweenTarget& target);

}  // namespace Tw

}  // namespace engine

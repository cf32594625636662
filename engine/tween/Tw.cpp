/*
 * Makes tweens on the current manager and passes kill and query calls to it. Path, Euler, Punch
 * and Shake share Make, which finds the manager, builds the core, sets its target and adds it.
 * With no manager, making logs an error and gives an empty handle, while killing and asking answer
 * quietly.
 */
#include "engine/tween/Tw.h"

#include "engine/core/Log.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/PunchTweenCore.h"
#include "engine/tween/ShakeTweenCore.h"

namespace engine::Tw {

TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Get("TweenManager").error("No tween manager is current; the tween is not made");
    return m;
}

namespace {
// The core's constructor takes the shared state first and then args, so args must follow the
// constructor's order, not that of the calling function.
template <class Core, class... Args>
Tween Make(TweenTarget target, Args&&... args) {
    TweenManager* m = Manager();
    if (!m) return {};
    auto core = std::make_shared<Core>(m->shared(), std::forward<Args>(args)...);
    // Set before Add, so the manager receives the core with its key in place.
    core->target = target;
    return m->Add(std::move(core));
}
}  // namespace

Tween Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints,
           float duration, PathType type, int resolution, TweenTarget target) {
    return Make<PathTweenCore>(target, std::move(getter), std::move(setter), std::move(waypoints),
                               double(duration), type, resolution);
}

Tween Euler(Vector3Getter getter, Vector3Setter setter, Vector3 endAngles, float duration,
            RotateMode mode, TweenTarget target) {
    return Make<EulerTweenCore>(target, std::move(getter), std::move(setter), endAngles,
                                double(duration), mode);
}

Tween Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration, int vibrato,
            float elasticity, TweenTarget target) {
    return Make<PunchTweenCore>(target, std::move(getter), std::move(setter), punch,
                                double(duration), vibrato, elasticity);
}

Tween Shake(Vector3Getter getter, Vector3Setter setter, Vector3 strength, float duration,
            int vibrato, float randomness, bool fadeOut, TweenTarget target) {
    return Make<ShakeTweenCore>(target, std::move(getter), std::move(setter), strength,
                                double(duration), vibrato, randomness, fadeOut);
}

Sequence CreateSequence(TweenTarget target) {
    TweenManager* m = Manager();
    return m ? m->CreateSequence(target) : Sequence();
}

// Asks Current and not Manager: with no manager there is nothing to kill, so 0 is a normal answer
// and no error is logged.
int Kill(const TweenTarget& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(target, complete) : 0;
}

bool IsTweening(const TweenTarget& target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace engine::Tw

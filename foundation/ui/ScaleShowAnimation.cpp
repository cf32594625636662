/*
 * Records the object's scale in Awake, then Start zeroes it and queues the wait, the overshoot and
 * the return on one sequence.
 */
#include "foundation/ui/ScaleShowAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"

using namespace engine;

void ScaleShowAnimation::Awake() {
    // Has to be read before Start zeroes the scale, or the object would settle at nothing.
    oriScale = transform()->localScale();
}

void ScaleShowAnimation::Start() {
    Transform* t = transform();
    t->SetLocalScale({0, 0, 0});
    Sequence s = Tw::CreateSequence(TweenTarget::Of(t));
    s.AppendInterval(DelayTime);
    const Vector3 over{oriScale.x + 0.1f, oriScale.y + 0.1f, oriScale.z + 0.1f};
    s.Append(Tw::DOScale(t, over, 0.25f).SetSpeedBased().SetEase(Ease::OutCirc));
    s.Append(Tw::DOScale(t, oriScale, 0.15f).SetSpeedBased().SetEase(Ease::InCirc));
}

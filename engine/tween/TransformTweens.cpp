/*
 * Turns a Transform and a goal into a tween by building a getter and a setter and handing them to
 * the general functions in Tw. Both look the transform up through a Ref on each call, so once it
 * is dead, reads give a neutral value and writes do nothing. A null transform gives an empty
 * handle. Getter and setter must use the same space, or the start would be read in one and written
 * in the other.
 */
#include "engine/tween/TransformTweens.h"

namespace engine::Tw {

namespace {

using Vec3Get = Vector3 (Transform::*)() const;
using Vec3Set = void (Transform::*)(Vector3);

// Getter and setter of one Vector3 member pair, through a Ref so a dead transform is never read.
Vector3Getter Getter(Transform* t, Vec3Get get) {
    Ref<Transform> ref(t);
    // The lambda keeps the Ref and not t, since the tween can run long after this call returns.
    return [ref, get] {
        Transform* x = ref.Get();
        return x ? (x->*get)() : Vector3{};
    };
}
Vector3Setter Setter(Transform* t, Vec3Set set) {
    Ref<Transform> ref(t);
    return [ref, set](const Vector3& v) {
        if (Transform* x = ref.Get()) (x->*set)(v);
    };
}

Tween Vec(Transform* t, Vec3Get get, Vec3Set set, Vector3 to, float duration) {
    if (!t) return {};
    return To<Vector3>(Getter(t, get), Setter(t, set), to, duration, TweenTarget::Of(t));
}

// One axis of a Vector3 member pair; the other axes are read live at every step.
Tween Axis(Transform* t, Vec3Get get, Vec3Set set, int axis, float to, float duration) {
    if (!t) return {};
    Ref<Transform> ref(t);
    return To<float>(
        [ref, get, axis] {
            Transform* x = ref.Get();
            return x ? (x->*get)()[axis] : 0.0f;
        },
        [ref, get, set, axis](const float& v) {
            if (Transform* x = ref.Get()) {
                // The whole vector is read again before each write, so an X and a Y tween can run
                // together: if this one writes x as 5 after another has put y at 9, the result is
                // (5, 9, z).
                Vector3 p = (x->*get)();
                p[axis] = v;
                (x->*set)(p);
            }
        },
        to, duration, TweenTarget::Of(t));
}

// The tween works on plain angles and a quaternion is made at each write, so the angles can run on
// past a full turn, although 370 and 10 degrees give the same rotation.
Vector3Setter EulerSetter(Transform* t, bool local) {
    Ref<Transform> ref(t);
    return [ref, local](const Vector3& e) {
        if (Transform* x = ref.Get()) {
            if (local)
                x->SetLocalRotation(Quaternion::Euler(e));
            else
                x->SetRotation(Quaternion::Euler(e));
        }
    };
}

// Interpolates quaternions, so there are no Euler angles to wrap. A dead transform reads as
// identity, because an all-zero quaternion is not a rotation.
Tween Rotation(Transform* t, bool local, Quaternion to, float duration) {
    if (!t) return {};
    Ref<Transform> ref(t);
    return To<Quaternion>(
        [ref, local] {
            Transform* x = ref.Get();
            return x ? (local ? x->localRotation() : x->rotation()) : Quaternion::identity;
        },
        [ref, local](const Quaternion& q) {
            if (Transform* x = ref.Get()) {
                if (local)
                    x->SetLocalRotation(q);
                else
                    x->SetRotation(q);
            }
        },
        to, duration, TweenTarget::Of(t));
}

}  // namespace

Tween DOMove(Transform* t, Vector3 to, float d) {
    return Vec(t, &Transform::position, &Transform::SetPosition, to, d);
}
// The axis number indexes the vector: 0 is x, 1 is y and 2 is z.
Tween DOMoveX(Transform* t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 0, to, d);
}
Tween DOMoveY(Transform* t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 1, to, d);
}
Tween DOMoveZ(Transform* t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 2, to, d);
}
Tween DOLocalMove(Transform* t, Vector3 to, float d) {
    return Vec(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween DOLocalMoveX(Transform* t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, to, d);
}
Tween DOLocalMoveY(Transform* t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, to, d);
}
Tween DOLocalMoveZ(Transform* t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, to, d);
}

// Tw::Euler receives two functions and cannot see a null transform, so the check is made here.
Tween DORotate(Transform* t, Vector3 toEuler, float d, RotateMode mode) {
    if (!t) return {};
    return Euler(Getter(t, &Transform::eulerAngles), EulerSetter(t, false), toEuler, d, mode,
                 TweenTarget::Of(t));
}
Tween DOLocalRotate(Transform* t, Vector3 toEuler, float d, RotateMode mode) {
    if (!t) return {};
    return Euler(Getter(t, &Transform::localEulerAngles), EulerSetter(t, true), toEuler, d, mode,
                 TweenTarget::Of(t));
}
Tween DORotateQuaternion(Transform* t, Quaternion to, float d) {
    return Rotation(t, false, to, d);
}
Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float d) {
    return Rotation(t, true, to, d);
}

Tween DOScale(Transform* t, Vector3 to, float d) {
    return Vec(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
// Each axis goes from its own start to the same end: scale (1, 2, 1) with to at 0.5 ends at (0.5,
// 0.5, 0.5).
Tween DOScale(Transform* t, float to, float d) {
    return DOScale(t, Vector3{to, to, to}, d);
}
Tween DOScaleX(Transform* t, float to, float d) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, 0, to, d);
}
Tween DOScaleY(Transform* t, float to, float d) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, 1, to, d);
}
Tween DOScaleZ(Transform* t, float to, float d) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, 2, to, d);
}

// The waypoints are taken by value and moved on, so later changes to the caller's list do not
// reach the tween.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, int res) {
    if (!t) return {};
    return Path(Getter(t, &Transform::position), Setter(t, &Transform::SetPosition),
                std::move(waypoints), d, type, res, TweenTarget::Of(t));
}
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, int res) {
    if (!t) return {};
    return Path(Getter(t, &Transform::localPosition), Setter(t, &Transform::SetLocalPosition),
                std::move(waypoints), d, type, res, TweenTarget::Of(t));
}

// Works on the local position although the name does not say so, which makes punch an offset in
// local space.
Tween DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(Getter(t, &Transform::localPosition), Setter(t, &Transform::SetLocalPosition),
                 punch, d, vibrato, elasticity, TweenTarget::Of(t));
}
// The angles are read as local Euler angles, so the setter has to be the local one too.
Tween DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(Getter(t, &Transform::localEulerAngles), EulerSetter(t, true), punch, d, vibrato,
                 elasticity, TweenTarget::Of(t));
}
Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(Getter(t, &Transform::localScale), Setter(t, &Transform::SetLocalScale), punch, d,
                 vibrato, elasticity, TweenTarget::Of(t));
}
// Duration comes before strength here but after it in Shake. With d at 0.5 and vibrato at 10, the
// shake has 5 steps and 4 random offsets between its two resting ends; fadeOut scales those by
// 0.8, 0.6, 0.4 and 0.2.
Tween DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!t) return {};
    return Shake(Getter(t, &Transform::localPosition), Setter(t, &Transform::SetLocalPosition),
                 strength, d, vibrato, randomness, fadeOut, TweenTarget::Of(t));
}
// Strength is in degrees: at 90 over 1 second with vibrato 10 and fadeOut, the first offset is at
// most 81 on an axis.
Tween DOShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!t) return {};
    return Shake(Getter(t, &Transform::localEulerAngles), EulerSetter(t, true), strength, d,
                 vibrato, randomness, fadeOut, TweenTarget::Of(t));
}
// Strength is added to the scale and does not multiply it: scale 2 with strength 0.5 stays between
// 1.5 and 2.5.
Tween DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!t) return {};
    return Shake(Getter(t, &Transform::localScale), Setter(t, &Transform::SetLocalScale), strength,
                 d, vibrato, randomness, fadeOut, TweenTarget::Of(t));
}

}  // namespace engine::Tw

#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tw.h"

namespace engine {

// Shortcut tweens of a Transform: world and local moves (whole or one axis), rotations, scales,
// paths, punches and shakes. Each is keyed by the transform (so Tw::DOKill(transform) stops
// them) and dies silently with it. Relative moves are the same calls with .SetRelative().
namespace Tw {

Tween DOMove(Transform* t, Vector3 to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOMoveZ(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOLocalMoveZ(Transform* t, float to, float duration);

// World or local rotation to Euler angles (degrees).
Tween DORotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 toEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
// World or local rotation to a quaternion, the shortest way.
Tween DORotateQuaternion(Transform* t, Quaternion to, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float duration);

// Local scale.
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
Tween DOScaleZ(Transform* t, float to, float duration);

// World or local position along a path from where the transform is through `waypoints`.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);

// Local position, local rotation (Euler offsets in degrees) or local scale.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOShakePosition(Transform* t, float duration, Vector3 strength = Vector3{1, 1, 1},
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength = Vector3{90, 90, 90},
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength = Vector3{1, 1, 1},
                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

}  // namespace Tw

}  // namespace engine

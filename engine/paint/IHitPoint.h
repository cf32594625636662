#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Receiver of hit points: painters (PaintSphere, PaintDecal) and anything that relays hits (a
// paint synchroniser) implement it; hit sources and other code call it. `preview` hits are for
// showing where paint would go and change no layer; `pressure` scales the stamp's strength;
// `seed` makes random choices repeatable; position and rotation are in world space (rotation's
// forward axis points into the surface).
class IHitPoint {
public:
    virtual void HandleHitPoint(bool preview, int priority, float pressure, int seed,
                                Vector3 position, Quaternion rotation) = 0;

    // Calls HandleHitPoint on every enabled component of `target` that receives hit points; the
    // number reached.
    static int Send(GameObject* target, bool preview, int priority, float pressure, int seed,
                    Vector3 position, Quaternion rotation);

protected:
    ~IHitPoint() = default;
};

}  // namespace engine

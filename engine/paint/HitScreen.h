#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A finger (or the mouse) on the screen as HitScreen sees it: screen pixels, bottom-left origin.
struct ScreenPointer {
    int id = 0;
    Vector2 position;
};

// Paints under the touch: while a pointer is down, casts rays from the camera through screen
// points spaced `interval` pixels apart along the pointer's path (from the last stamped point to
// where it is now, so a fast drag leaves no gaps) and sends each hit to the hit-point receivers
// on this object, oriented into the surface. The first frame of a touch stamps where it landed.
// An interval of 0 stamps once per frame at the pointer.
// Pointers are the touches that are down this frame (Input), unless a source function is
// installed (SetPointerSource: replays, tests; null goes back to the touches).
class HitScreen : public Behaviour {
public:
    Ref<Camera> camera;      // null: the main camera
    float interval = 10.0f;  // screen pixels between stamps
    int layerMask = ~(1 << 2);
    float maxDistance = 1000.0f;
    float pressure = 1.0f;
    int priority = 0;

    using PointerSource = std::function<std::vector<ScreenPointer>()>;
    static void SetPointerSource(PointerSource source);

    // Feeds one frame's pointers (what Update does with the installed source). The number of
    // stamps that hit something.
    int Step(const std::vector<ScreenPointer>& pointers);

protected:
    void Update() override;
    void OnDisable() override { last_.clear(); }

private:
    bool HitAt(Camera& cam, Vector2 screen);

    std::map<int, Vector2> last_;  // last stamped point per pointer id
    int seed_ = 0;
};

}  // namespace engine

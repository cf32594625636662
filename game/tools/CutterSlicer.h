#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
}

// The clipper's blade: a plane object (its forward axis is the plane's normal) that cuts the
// current nail mesh in two. The part on the normal's side stays on the finger and is the next
// cut's object; the other part drops away under physics and is gone a second later.
class CutterSlicer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> overObject;
    std::shared_ptr<engine::Material> nailDefaultMaterial;
    std::shared_ptr<engine::Material> upMaterial;
    std::shared_ptr<engine::Material> downMaterial;
    std::vector<engine::Ref<engine::GameObject>> lowerNailList;
    int SliceCount = 0;

    // One cut at the blade's current pose. A plane that leaves one side of the nail empty cuts
    // nothing (logged); the nail stays as it is.
    void SlicedAction();
    // Every cut-off piece still there is destroyed one second from now.
    void DelayDestroylowerNail();
    void DestoryLowderNail();

    // The push given to the piece cut off by cut number `sliceCount` (0 = first).
    static engine::Vector3 ImpulseFor(int sliceCount);
};

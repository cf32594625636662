#pragma once

#include <array>
#include <span>

#include "engine/math/Vector3.h"

namespace ZanCommon {

// A 3-vector to and from a float array (how decoration transforms are stored).
class VectorExtensions {
public:
    // (values[0], values[1], values[2]); the given vector is not used. Fewer than three values
    // leave the missing components 0.
    static engine::Vector3 Parse(engine::Vector3 vector3, std::span<const float> values) {
        (void)vector3;
        return {values.size() > 0 ? values[0] : 0.0f, values.size() > 1 ? values[1] : 0.0f,
                values.size() > 2 ? values[2] : 0.0f};
    }
    static std::array<float, 3> ToArray(engine::Vector3 vector3) {
        return {vector3.x, vector3.y, vector3.z};
    }
};

}  // namespace ZanCommon

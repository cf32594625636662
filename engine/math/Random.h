#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Process-wide pseudo-random source (xorshift128), seeded with a fixed default
// so runs are reproducible until InitState is called. Thread-safe.
class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
    };

    static void InitState(int seed);
    static State GetState();
    static void SetState(State state);

    // [0, 1], both ends inclusive.
    static float value();
    // [min, max], both ends inclusive.
    static float Range(float min, float max);
    // [min, max): max exclusive; min when max == min. With max < min the
    // result lies in (max, min].
    static int Range(int min, int max);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotationUniform();

private:
    static std::uint32_t NextU32();
};

}  // namespace engine

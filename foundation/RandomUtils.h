#pragma once

#include <span>

// Weighted draws and seeds from the system's cryptographic random source.
class RandomUtils {
public:
    // 4 random bytes read as a little-endian signed 32-bit integer.
    static int GetRandomSeed();

    // An index drawn by weight. Each step re-seeds the engine's shared generator (which changes
    // what its other users draw next) and draws r in [0, sum]: index i is taken when its weight
    // is above r, otherwise its weight leaves the sum. The last index when none was taken; 0 for
    // an empty or one-element array. Main thread only.
    static int RandWeight(std::span<const float> weights);
};

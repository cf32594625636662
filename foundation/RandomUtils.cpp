/*
 * Produces integer seeds and uses them for weighted index draws, taking a new seed before each
 * comparison.
 */
#include "foundation/RandomUtils.h"

#include <openssl/rand.h>

#include <cstdint>
#include <random>

#include "engine/math/Entropy.h"
#include "engine/math/Random.h"

int RandomUtils::GetRandomSeed() {
    // In deterministic mode the seed comes from the engine's entropy and the system source is not
    // touched.
    if (engine::Entropy::IsDeterministic()) return static_cast<int>(engine::Entropy::Next());
    unsigned char b[4] = {};
    if (RAND_bytes(b, sizeof b) != 1) {
        // The system source failed; fall back to the OS device rather than to a fixed value.
        std::random_device rd;
        uint32_t v = rd();
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    }
    uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int>(v);
}

int RandomUtils::RandWeight(std::span<const float> weights) {
    if (weights.size() <= 1) return 0;
    float sum = 0;
    for (float w : weights) sum += w;
    for (size_t i = 0; i + 1 < weights.size(); ++i) {
        engine::Random::InitState(GetRandomSeed());
        float r = engine::Random::Range(0.0f, sum);
        if (weights[i] > r) return static_cast<int>(i);
        // Later draws range over the remaining weight only, which keeps the odds proportional: for
        // weights 1, 1, 2 index 0 is tested against [0, 4] and index 1 against [0, 3]. The last
        // index needs no draw.
        sum -= weights[i];
    }
    return static_cast<int>(weights.size() - 1);
}

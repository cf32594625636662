#pragma once

#include <cstdint>

namespace engine {

// Where the game's "unpredictable" draws come from (A/B group, reward amounts, seeds of its
// shuffles): the operating system's source, or, while a touch script is recorded or replayed, a
// fixed sequence, so that a recorded run replays to the same coins, groups and files.
// Never used for keys, salts or anything a peer must not guess.
class Entropy {
public:
    static std::uint32_t Next();
    // From now on Next() follows a fixed sequence started from `seed`.
    static void MakeDeterministic(std::uint32_t seed);
    static bool IsDeterministic();
    // Back to the operating system's source (tests).
    static void ResetForTests();
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <span>

#include "engine/math/Color32.h"

// The row fold behind ColorUtil::AddColorRows, with one code path per instruction set. Every path
// gives bit for bit what the scalar path gives (the per-pixel AddColor in float, stored with
// Color32's rounding); the vector paths only skip work whose result is known exactly: a layer
// transparent over a whole block changes nothing, and below the topmost layer opaque over a block
// nothing shows. Stateless and allocation-free (for up to 32 present layers): any number of
// threads may fold at once.
class ColorFold {
public:
    enum class Path { Scalar, Sse2, Avx2, Avx512 };

    // The vector paths read a byte b as b * kInv255Hi + b * kInv255Lo instead of dividing: 1/255
    // split into a 16-bit head (so the head product is exact) and a tail. The one rounding of the
    // sum is the correctly rounded b / 255 for every byte value, because the exact quotient never
    // lies near a float rounding boundary; with FMA the head product fuses into the sum without
    // changing it. A test checks all 256 values.
    static constexpr float kInv255Hi = 0x1.0102p-8f;
    static constexpr float kInv255Lo = -0x1.fdfdfep-25f;

    // The fastest path this processor runs (decided once).
    static Path Best();
    static bool Supports(Path path);

    // Folds `out.size()` pixels of the present layers (null rows are absent), bottom first.
    static void Fold(std::span<const engine::Color32* const> layers,
                     std::span<engine::Color32> out);
    // The same through one given path (it must be supported); for tests and benchmarks.
    static void FoldWith(Path path, std::span<const engine::Color32* const> layers,
                         std::span<engine::Color32> out);
};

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

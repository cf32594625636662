#pragma once

#include <utility>
#include <vector>

#include "foundation/MathUtil.h"
#include "foundation/RandomGenerator.h"

// In-place shuffle of a list.
class Util {
public:
    // For each i, swap with j drawn from [0, count - 1): the last index is never drawn, so a
    // two-element list always comes back swapped (behaviour callers rely on).
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& original) {
        RandomGenerator g(MathUtil::ClockSeed());
        const int n = static_cast<int>(original.size());
        for (int i = 0; i < n; ++i) {
            int j = g.Next(0, n - 1);
            if (i != j)
                std::swap(original[static_cast<size_t>(i)], original[static_cast<size_t>(j)]);
        }
        return original;
    }
};

#pragma once

#include <chrono>
#include <vector>

#include "foundation/RandomGenerator.h"

// Random reordering of lists by insertion: each element goes to a random position of the new list.
class MathUtil {
public:
    // A new list; the given one is unchanged. Each element, in order, is inserted at a position
    // drawn from [0, count + 1), count being the size of the list built so far.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& ListT) {
        RandomGenerator g(ClockSeed());
        std::vector<T> out;
        out.reserve(ListT.size());
        for (const T& e : ListT) {
            int at = g.Next(0, static_cast<int>(out.size()) + 1);
            out.insert(out.begin() + at, e);
        }
        return out;
    }

    static int ClockSeed() {
        return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
};

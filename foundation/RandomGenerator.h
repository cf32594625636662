#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A seedable pseudo-random generator with the small surface the toolkits draw from: integers in a
// half-open range, doubles in [0, 1) and bytes. Not for secrets (see RandomUtils for that).
class RandomGenerator {
public:
    explicit RandomGenerator(int seed) : engine_(static_cast<uint32_t>(seed)) {}

    // Uniform integer with minValue <= value < maxValue; minValue itself when the range is empty.
    int Next(int minValue, int maxValue) {
        if (maxValue <= minValue) return minValue;
        std::uniform_int_distribution<int64_t> d(minValue, static_cast<int64_t>(maxValue) - 1);
        return static_cast<int>(d(engine_));
    }
    int Next(int maxValue) { return Next(0, maxValue); }
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void NextBytes(std::vector<uint8_t>& buffer) {
        for (uint8_t& b : buffer) b = static_cast<uint8_t>(engine_() & 0xFF);
    }

private:
    std::mt19937 engine_;
};

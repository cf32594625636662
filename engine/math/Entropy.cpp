/*
 * Serves 32-bit draws from a seeded mt19937 when the shared optional holds one, otherwise from
 * std::random_device. Each method takes the same mutex, so a mode switch can't interleave with a
 * draw.
 */
#include "engine/math/Entropy.h"

#include <mutex>
#include <optional>
#include <random>

namespace engine {

namespace {

struct State {
    std::mutex lock;
    std::optional<std::mt19937> fixed;
};

State& state() {
    // Built on first use, so calls during static initialisation find it ready.
    static State s;
    return s;
}

}  // namespace

std::uint32_t Entropy::Next() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.fixed) return static_cast<std::uint32_t>((*s.fixed)());
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

void Entropy::MakeDeterministic(std::uint32_t seed) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    // Replaces any generator already running, so repeating a seed restarts its sequence.
    s.fixed.emplace(seed);
}

bool Entropy::IsDeterministic() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    return s.fixed.has_value();
}

void Entropy::ResetForTests() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.fixed.reset();
}

}  // namespace engine

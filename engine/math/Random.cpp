/*
 * Draws every random number, point and rotation from one shared generator state guarded by one
 * mutex. NextU32 locks for a single step, and the public methods build on it through ToUnit, value
 * and Range. A point or rotation takes several separate steps, so threads drawing at the same time
 * can share out one sequence between them, and a seed repeats its results only if the order of
 * calls repeats too.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <mutex>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

// Seeding as a Mersenne-Twister-style initialiser spreads a small seed over
// all four words (xorshift128 must never be all zero).
Random::State MakeState(std::uint32_t seed) {
    std::uint32_t s[4];
    s[0] = seed;
    // Adding i keeps seed 0 usable: s[0] is 0, but s[1] becomes 1.
    for (std::uint32_t i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[3] = 1;
    return {s[0], s[1], s[2], s[3]};
}

// The reference outlives the call, so callers hold Lock() for as long as they use it.
Random::State& StateRef() {
    static Random::State state = MakeState(0x6C617171u);
    return state;
}

// Caller holds the lock.
std::uint32_t Step(Random::State& st) {
    std::uint32_t t = st.s0 ^ (st.s0 << 11);
    st.s0 = st.s1;
    st.s1 = st.s2;
    st.s2 = st.s3;
    st.s3 = st.s3 ^ (st.s3 >> 19) ^ t ^ (t >> 8);
    return st.s3;
}

// [0, 1] inclusive from 23 random bits.
float ToUnit(std::uint32_t u) {
    // The mask's largest value equals the divisor, so 0x7FFFFF gives exactly 1.
    return static_cast<float>(u & 0x7FFFFFu) / 8388607.0f;
}

}  // namespace

void Random::InitState(int seed) {
    std::lock_guard<std::mutex> g(Lock());
    StateRef() = MakeState(static_cast<std::uint32_t>(seed));
}

Random::State Random::GetState() {
    std::lock_guard<std::mutex> g(Lock());
    return StateRef();
}

void Random::SetState(State state) {
    // From an all-zero state each step would yield 0 again.
    if ((state.s0 | state.s1 | state.s2 | state.s3) == 0) state.s3 = 1;
    std::lock_guard<std::mutex> g(Lock());
    StateRef() = state;
}

std::uint32_t Random::NextU32() {
    std::lock_guard<std::mutex> g(Lock());
    return Step(StateRef());
}

float Random::value() {
    return ToUnit(NextU32());
}

float Random::Range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // Rounding in the multiply must not leave the closed range.
    float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    return Mathf::Clamp(r, lo, hi);
}

int Random::Range(int min, int max) {
    // Equal bounds return without advancing the state, and this keeps span from being 0 in the
    // modulo.
    if (min == max) return min;
    std::uint32_t u = NextU32();
    if (min < max) {
        // The subtraction is widened because a range such as -2000000000 to 2000000000 spans
        // 4000000000, which fits 32 unsigned bits but not an int.
        std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + u % span);
    }
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Counts down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(static_cast<std::int64_t>(min) - u % span);
}

Vector2 Random::insideUnitCircle() {
    // Rejection keeps the distribution uniform over the disc.
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sq = p.sqrMagnitude();
        // Points within 0.01 of the centre are drawn again, which keeps the divisor well away from
        // zero.
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

Quaternion Random::rotationUniform() {
    // Shoemake's method.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}
        .normalized();
}

}  // namespace engine

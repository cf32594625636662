/*
 * Tests the random generator for its bounds, repeatable sequences, unit shapes and use from
 * several threads. Its state is shared behind static methods, so each test seeds it with InitState
 * first and its results do not depend on what ran before. Draw() records runs of value() so that
 * whole sequences can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "engine/math/Random.h"

using namespace engine;

namespace {

std::vector<float> Draw(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::value());
    return out;
}

}  // namespace

TEST(Random, FloatRangeIsInclusive) {
    Random::InitState(1);
    struct Case {
        float lo, hi;
    };
    // Besides plain ranges this covers a zero-width one, a reversed one, and one just over a
    // hundred floats wide, where rounding could push a result past a bound.
    for (Case c : {Case{0, 1}, Case{-5, 5}, Case{2, 2}, Case{3, -1}, Case{0.1f, 0.100001f}}) {
        float mn = std::min(c.lo, c.hi), mx = std::max(c.lo, c.hi);
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, mn);
            ASSERT_LE(v, mx);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, IntRangeExcludesMax) {
    Random::InitState(2);
    struct Case {
        int lo, hi;
        std::set<int> all;
    };
    // The first bound can be drawn and the second cannot, in either direction: (5, 2) gives 3, 4
    // or 5. Equal bounds return that value.
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}},
        {5, 5, {5}},       {5, 2, {3, 4, 5}},  // reversed: (max, min]
        {7, 8, {7}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.lo, c.hi));
        // Set equality checks both ways: nothing outside the range turns up and nothing inside is
        // missing. With at most four values, 500 draws make a chance miss negligible.
        EXPECT_EQ(seen, c.all) << c.lo << ".." << c.hi;
    }
    // The span is 4294967295, which does not fit in an int, so computing it in int would overflow.
    int big = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(big, INT32_MAX);
}

TEST(Random, DeterministicAfterInitState) {
    Random::InitState(42);
    std::vector<float> a = Draw(50);
    // An integer drawn after the floats shows that both kinds advance the same sequence.
    int ia = Random::Range(0, 1000000);
    Random::InitState(42);
    std::vector<float> b = Draw(50);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Random::Range(0, 1000000), ia);
    Random::InitState(43);
    EXPECT_NE(Draw(50), a);

    // Saved mid-sequence, after 50 draws, so the state must hold the position and not just the
    // seed.
    Random::State saved = Random::GetState();
    std::vector<float> c = Draw(10);
    Random::SetState(saved);
    EXPECT_EQ(Draw(10), c);
}

TEST(Random, ShapesAndThreads) {
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }

    // Concurrent callers draw the same values as one caller would, just
    // interleaved: nothing lost or duplicated by a race.
    constexpr int kThreads = 4, kEach = 5000;
    Random::InitState(99);
    std::vector<float> sequential = Draw(kThreads * kEach);
    Random::InitState(99);
    // One slot per thread, sized up front, so the threads share nothing but the generator.
    std::vector<std::vector<float>> parts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&parts, t] { parts[t] = Draw(kEach); });
    for (std::thread& th : threads) th.join();
    std::vector<float> merged;
    for (const auto& p : parts) merged.insert(merged.end(), p.begin(), p.end());
    // Which thread gets which value depends on scheduling, so both lists are sorted and compared
    // as 20000 values without regard to order.
    std::sort(merged.begin(), merged.end());
    std::sort(sequential.begin(), sequential.end());
    EXPECT_EQ(merged, sequential);
}

/*
 * Checks that a seed makes the process-wide random source repeat its draws, and that another seed
 * changes them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Entropy.h"

namespace {

std::vector<std::uint32_t> Draw(int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Entropy::Next());
    return out;
}

TEST(EntropyTest, ASeededRunDrawsTheSameSequenceEveryTime) {
    EXPECT_FALSE(engine::Entropy::IsDeterministic());
    engine::Entropy::MakeDeterministic(7);
    EXPECT_TRUE(engine::Entropy::IsDeterministic());
    const auto first = Draw(16);
    engine::Entropy::MakeDeterministic(7);
    EXPECT_EQ(Draw(16), first);
    engine::Entropy::MakeDeterministic(8);
    EXPECT_NE(Draw(16), first);
    // The source is shared by the whole process, so it is put back for tests that run later.
    engine::Entropy::ResetForTests();
    EXPECT_FALSE(engine::Entropy::IsDeterministic());
}

}  // namespace

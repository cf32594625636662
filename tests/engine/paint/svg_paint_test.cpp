#include <gtest/gtest.h>

#include <string>

#include "engine/paint/SvgPaint.h"

using namespace engine;

// Hex colours of every length: only 3, 6 and 8 digits are colours; long runs of digits (hostile
// or broken files) are refused rather than read past the digit buffer.
TEST(SvgPaint, HexColoursOfEveryLengthAreReadOrRefused) {
    for (size_t n = 0; n <= 40; ++n) {
        const std::string text = "#" + std::string(n, 'f');
        auto p = SvgPaint::Parse(text);
        EXPECT_EQ(p.has_value(), n == 3 || n == 6 || n == 8) << n;
        if (p) {
            EXPECT_FLOAT_EQ(p->color.r, 1.0f) << n;
        }
    }
    for (size_t n : {9u, 100u, 4000u, 100000u})
        EXPECT_FALSE(SvgPaint::Parse("#" + std::string(n, '7'))) << n;
    auto half = SvgPaint::Parse("#80ff0040");
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->color.r, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(half->color.a, 64 / 255.0f, 1e-6);
}

/*
 * Checks colors in their float and byte forms, the HSV and gamma conversions, and gradients built
 * from color keys. Conversions are tested against known values and also there and back, since two
 * matching mistakes would pass a round trip alone. Byte results must round to nearest and
 * saturate, never wrap. The gradient tests share one fixture whose color and alpha keys are
 * separate lists, each with its own times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathPrinters.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"

using namespace engine;

TEST(Color32, RoundsToNearestAndClamps) {
    struct Case {
        float in;
        int byte;
    };
    // The scaled value is rounded, not cut: 0.5 * 255 = 127.5 gives 128, and 0.002 * 255 = 0.51
    // gives 1. NaN and out-of-range input need handling before the cast, because converting a
    // float that does not fit the integer type is undefined.
    const Case cases[] = {{0.0f, 0},   {1.0f, 255},     {0.5f, 128},           {0.498f, 127},
                          {0.001f, 0}, {0.002f, 1},     {1.2f, 255},           {-0.1f, 0},
                          {NAN, 0},    {INFINITY, 255}, {200.0f / 255.0f, 200}};
    for (const Case& c : cases) {
        Color32 c32 = Color{c.in, c.in, c.in, c.in};
        EXPECT_EQ(c32.r, c.byte) << c.in;
        EXPECT_EQ(c32.a, c.byte) << c.in;
    }
    // Every byte survives a trip through Color.
    for (int i = 0; i < 256; ++i) {
        auto b = static_cast<std::uint8_t>(i);
        Color c = Color32{b, b, b, b};
        Color32 back = c;
        EXPECT_EQ(back, (Color32{b, b, b, b}));
    }
    // 0.5 between 0 and 3 is 1.5, which rounds to 2.
    EXPECT_EQ(Color32::Lerp(Color32{0, 0, 0, 0}, Color32{255, 255, 3, 255}, 0.5f),
              (Color32{128, 128, 2, 128}));
    // Lerp limits t to 1. LerpUnclamped does not, but its result is still held to a byte: 10 - 50
    // = -40 gives 0 and 10 + 500 = 510 gives 255.
    EXPECT_EQ(Color32::Lerp(Color32{10, 0, 0, 0}, Color32{20, 0, 0, 0}, 5.0f).r, 20);
    EXPECT_EQ(Color32::LerpUnclamped(Color32{10, 0, 0, 0}, Color32{20, 0, 0, 0}, -5.0f).r, 0);
    EXPECT_EQ(Color32::LerpUnclamped(Color32{10, 0, 0, 0}, Color32{20, 0, 0, 0}, 50.0f).r, 255);
}

TEST(Color, HsvKnownValuesAndRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of the full circle, so green is 1/3. For (0.5, 0.25, 0.25) the value is
    // the maximum 0.5 and the saturation (0.5 - 0.25) / 0.5 = 0.5. Gray has no hue and black would
    // divide by zero; both report 0 instead.
    const Case cases[] = {
        {Color::red, 0, 1, 1},
        {Color::green, 1.0f / 3, 1, 1},
        {Color::blue, 2.0f / 3, 1, 1},
        {Color::magenta, 5.0f / 6, 1, 1},
        {Color{0.5f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f},
        {Color::gray, 0, 0, 0.5f},
        {Color::black, 0, 0, 0},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Color::ApproxEquals(Color::HSVToRGB(h, s, v), c.rgb, 1e-5f));
    }
    for (int i = 0; i < 64; ++i) {
        // The base-4 digits of i pick the channels, which gives all 64 mixes of 0, 1/3, 2/3 and 1.
        Color c{(i % 4) / 3.0f, ((i / 4) % 4) / 3.0f, (i / 16) / 3.0f, 1};
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // Hue stays below 1, so red has a single value, 0.
        EXPECT_LT(h, 1.0f);
        EXPECT_TRUE(Color::ApproxEquals(Color::HSVToRGB(h, s, v), c, 1e-5f)) << i;
    }
    // Hue wraps around.
    EXPECT_TRUE(Color::ApproxEquals(Color::HSVToRGB(1.0f, 1, 1), Color::red, 1e-6f));
    EXPECT_TRUE(Color::ApproxEquals(Color::HSVToRGB(-2.0f / 3, 1, 1), Color::green, 1e-5f));
}

TEST(Color, LinearGammaRoundTrip) {
    // 0.02 lies on the straight piece of the sRGB curve near black, the larger values on its power
    // piece.
    for (float g : {0.0f, 0.02f, 0.2f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(Color::LinearToGammaSpace(Color::GammaToLinearSpace(g)), g, 1e-5f);
    EXPECT_NEAR(Color::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

class GradientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Given out of order on purpose.
        g.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}},
                  {{0.0f, 1.0f}, {1.0f, 0.0f}});
    }
    Gradient g;
};

TEST_F(GradientTest, BlendVersusFixed) {
    struct Case {
        float t;
        Color blend, fixed;
    };
    // Fixed takes the first key at or after t, not the last one passed: at 0.25 the color is
    // already green, and the alpha already 0 from the key at time 1. Blend at 0.25 is halfway from
    // red to green with alpha 0.75. Outside 0 to 1 the end keys hold.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {0.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 0.75f}, {0, 1, 0, 0}},
        {0.5f, {0, 1, 0, 0.5f}, {0, 1, 0, 0}},
        {0.75f, {0, 0.5f, 0.5f, 0.25f}, {0, 0, 1, 0}},
        {1.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},
        {2.0f, {0, 0, 1, 0}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        g.mode = GradientMode::Blend;
        EXPECT_TRUE(Color::ApproxEquals(g.Evaluate(c.t), c.blend, 1e-5f)) << "blend t=" << c.t;
        g.mode = GradientMode::Fixed;
        EXPECT_TRUE(Color::ApproxEquals(g.Evaluate(c.t), c.fixed, 1e-5f)) << "fixed t=" << c.t;
    }
}

TEST_F(GradientTest, DefaultsAndEmptyKeys) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
    // No keys at all gives opaque white rather than black or an error.
    g.SetKeys({}, {});
    EXPECT_EQ(g.Evaluate(0.7f), Color::white);
    g.SetColorKeys({{Color::red, 0.4f}});
    // The alpha list is still empty here, so the alpha of 1 in the result is a default.
    EXPECT_EQ(g.Evaluate(0.0f), Color::red);  // a single key holds everywhere
    EXPECT_EQ(g.Evaluate(1.0f), Color::red);
    EXPECT_EQ(g.colorKeys().size(), 1u);
}

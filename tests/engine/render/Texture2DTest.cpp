/*
 * Pins down how a CPU-side texture stores, addresses and publishes its pixels. Coordinates start
 * at the bottom left, reads outside the image follow the wrap mode, and block reads and writes
 * work row by row upwards. Writes change the pixels at once but raise the update count only on
 * Apply, which can also end script access. Requests of a wrong size are logged and leave the
 * contents as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// 2x2: bottom row black, white; top row red, blue.
Texture2D Checker() {
    Texture2D tex(2, 2);
    tex.SetPixel(0, 0, Color::black);
    tex.SetPixel(1, 0, Color::white);
    tex.SetPixel(0, 1, Color::red);
    tex.SetPixel(1, 1, Color::blue);
    tex.Apply();
    return tex;
}

::testing::AssertionResult Near(Color a, Color b, float eps = 1.0f / 255.0f) {
    // The default tolerance is one step of an 8-bit channel.
    if (Color::ApproxEquals(a, b, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r << ", "
           << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace

TEST(Texture2D, GetPixelWrapsOrClampsOutOfRange) {
    Texture2D tex = Checker();
    // Repeat takes the coordinate modulo the size, with a result that is never negative: (-3, -1)
    // in a 2x2 image becomes (1, 1), blue. Clamp moves to the nearest edge: (-4, 9) becomes (0,
    // 1), red.
    const struct {
        TextureWrapMode mode;
        int x, y;
        Color expect;
    } cases[] = {
        {TextureWrapMode::Repeat, 2, 0, Color::black},
        {TextureWrapMode::Repeat, -1, 0, Color::white},
        {TextureWrapMode::Repeat, -3, -1, Color::blue},
        {TextureWrapMode::Clamp, 5, 0, Color::white},
        {TextureWrapMode::Clamp, -4, 9, Color::red},
        {TextureWrapMode::Clamp, 1, 1, Color::blue},
    };
    for (const auto& c : cases) {
        tex.wrapMode = c.mode;
        EXPECT_TRUE(Near(tex.GetPixel(c.x, c.y), c.expect)) << c.x << "," << c.y;
    }
    // Writes outside are ignored rather than wrapped.
    tex.SetPixel(2, 0, Color::green);
    EXPECT_TRUE(Near(tex.GetPixel(0, 0), Color::black));
}

TEST(Texture2D, BilinearSamplesBetweenTexelCentres) {
    Texture2D tex = Checker();
    // Texel centres sit at (i + 0.5) / size, so u = 0.25 hits column 0 exactly and u = 0.5 lies
    // midway between the columns. With Repeat, u = 0 lies midway between column 0 and its wrapped
    // neighbour, column 1, hence gray. Both 1.25 and -0.75 reduce to 0.25.
    const struct {
        TextureWrapMode mode;
        float u, v;
        Color expect;
    } cases[] = {
        {TextureWrapMode::Clamp, 0.25f, 0.25f, Color::black},             // a texel centre
        {TextureWrapMode::Clamp, 0.5f, 0.25f, Color::gray.WithAlpha(1)},  // halfway black..white
        {TextureWrapMode::Clamp, 0.5f, 0.5f, {0.5f, 0.25f, 0.5f, 1}},     // mean of all four
        {TextureWrapMode::Clamp, 0.0f, 0.25f, Color::black},              // clamped edge
        {TextureWrapMode::Repeat, 0.0f, 0.25f, Color::gray},     // wraps to the white texel
        {TextureWrapMode::Repeat, 1.25f, -0.75f, Color::black},  // whole turns removed
    };
    for (const auto& c : cases) {
        tex.wrapMode = c.mode;
        EXPECT_TRUE(Near(tex.GetPixelBilinear(c.u, c.v), c.expect, 0.01f)) << c.u << "," << c.v;
    }
    // NaN and huge values must be replaced before they become texel indices, because converting
    // them to an integer is undefined in C++. The expected result is the sample at (0, 0).
    EXPECT_TRUE(Near(tex.GetPixelBilinear(NAN, 1e30f), tex.GetPixelBilinear(0, 0)));
}

TEST(Texture2D, BlocksAndFormats) {
    Texture2D rgb(4, 3, TextureFormat::RGB24);
    // Three bytes per texel and no padding at the row ends: 36 bytes.
    EXPECT_EQ(rgb.GetRawTextureData().size(), 4u * 3u * 3u);
    std::vector<Color32> block = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    // The block covers columns 1..2 and rows 1..2, so its fourth value goes to (2, 2), index 2 * 4
    // + 2 = 10 in the whole image.
    rgb.SetPixels32(1, 1, 2, 2, block);
    std::vector<Color> read = rgb.GetPixels(1, 1, 2, 2);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(Color32(read[3]), (Color32{13, 14, 15, 255}));  // RGB24 keeps no alpha
    // Row-major from the bottom: the third value is (1, 2).
    EXPECT_EQ(Color32(rgb.GetPixel(1, 2)), (Color32{9, 10, 11, 255}));
    EXPECT_EQ(rgb.GetPixels32()[size_t(2 * 4 + 2)], (Color32{13, 14, 15, 255}));

    Texture2D rgba(2, 1);
    rgba.SetPixels32(std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    // Byte 7 is the alpha of the second texel, which fixes the RGBA byte order.
    EXPECT_EQ(rgba.GetRawTextureData()[7], 8);
    rgba.SetPixels(std::vector<Color>{Color::clear, Color::white});
    EXPECT_EQ(rgba.GetPixels32()[1], (Color32{255, 255, 255, 255}));
}

TEST(Texture2D, WrongSizesAreRefusedAndLogged) {
    LogCapture capture;
    Texture2D tex(2, 2);
    tex.SetPixels32(std::vector<Color32>(3));              // too few
    tex.SetPixels32(1, 1, 2, 2, std::vector<Color32>(4));  // block outside
    tex.SetPixels(std::vector<Color>(5, Color::white));    // too many
    EXPECT_TRUE(tex.GetPixels(-1, 0, 1, 1).empty());
    // A 2x2 texture with four bytes per texel needs exactly 16 bytes.
    EXPECT_FALSE(tex.LoadRawTextureData(std::vector<uint8_t>(15)));
    EXPECT_FALSE(tex.Reinitialize(0, 5));
    EXPECT_EQ(capture.Count(LogLevel::Error), 6u);
    // Still four zeroed texels: no refused call wrote part of its data or changed the size.
    EXPECT_EQ(tex.GetPixels32(), std::vector<Color32>(4, Color32{0, 0, 0, 0}));

    // The constructor cannot refuse, so it falls back to 1 for a size that is not positive.
    Texture2D bad(-3, 0);
    EXPECT_EQ(bad.width(), 1);
    EXPECT_EQ(bad.height(), 1);
}

TEST(Texture2D, ApplyCountsUpdatesAndCanEndReadability) {
    Texture2D tex(2, 2);
    const uint32_t start = tex.updateCount();
    tex.SetPixel(0, 0, Color::red);
    EXPECT_EQ(tex.updateCount(), start);  // not published until Apply
    tex.Apply();
    EXPECT_EQ(tex.updateCount(), start + 1);

    // The second argument ends readability. From here a read gives clear, a write is dropped and
    // encoding gives no bytes, with one error logged for each.
    tex.Apply(false, true);
    EXPECT_FALSE(tex.isReadable());
    LogCapture capture;
    EXPECT_EQ(tex.GetPixel(0, 0), Color::clear);
    tex.SetPixel(0, 0, Color::blue);
    EXPECT_TRUE(tex.EncodeToPNG().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    // The renderer still sees the pixels.
    EXPECT_EQ(tex.GetTexelView().At(0, 0), (Color32{255, 0, 0, 255}));
}

TEST(Texture2D, ReinitializeChangesSizeAndFormat) {
    Texture2D tex = Checker();
    ASSERT_TRUE(tex.Reinitialize(3, 5, TextureFormat::RGB24));
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.height(), 5);
    EXPECT_EQ(tex.GetRawTextureData().size(), 45u);
    // Reinitialize does not carry the old pixels over; the new ones start black, with the full
    // alpha RGB24 implies.
    EXPECT_EQ(tex.GetPixel(2, 4), Color::black);
    // Without a format argument the current one is kept.
    ASSERT_TRUE(tex.Resize(1, 1));
    EXPECT_EQ(tex.format(), TextureFormat::RGB24);
}

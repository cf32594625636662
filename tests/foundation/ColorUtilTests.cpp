/*
 * Checks the colour helpers, above all the layer fold that blends rows of byte pixels into one
 * row. ReferenceFold computes the expected row slowly, one pixel at a time through AddColor, and
 * the faster row versions must equal it byte for byte. AddColor is therefore pinned down first
 * with hand-worked values, since an error there would shift the reference too. The remaining cases
 * cover colour texts, greys, HSV and texture copies. Random input comes from generators with fixed
 * seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ColorFold.h"
#include "foundation/ColorUtil.h"
#include "foundation/Extend.h"

using engine::Color;
using engine::Color32;

namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, so blended channels need not match the
// decimal literals bit for bit.
void ExpectColor(Color c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

// The per-pixel fold as the finger save describes it: AddColor per layer, then to bytes.
std::vector<Color32> ReferenceFold(const std::vector<std::vector<Color32>>& layers,
                                   const std::vector<bool>& present) {
    // The first layer sets the length, so there must be at least one layer, and the others must be
    // no shorter.
    std::vector<Color32> out(layers[0].size());
    for (size_t p = 0; p < out.size(); ++p) {
        Color c{0, 0, 0, 0};
        for (size_t k = 0; k < layers.size(); ++k)
            if (present[k]) ColorUtil::AddColor(c, static_cast<Color>(layers[k][p]));
        // Bytes are made once, after the last layer. Rounding between layers would add up and give
        // other results.
        out[p] = static_cast<Color32>(c);
    }
    return out;
}

}  // namespace

TEST(ColorUtil, AddColorEdges) {
    Color c{0.3f, 0.6f, 0.9f, 0.4f};
    ColorUtil::AddColor(c, Color{0.1f, 0.2f, 0.7f, 1.0f});
    // An opaque layer replaces what is below, and the fully transparent one in the next step
    // changes nothing, not even alpha.
    ExpectColor(c, 0.1f, 0.2f, 0.7f, 1.0f);

    c = {0.3f, 0.6f, 0.9f, 0.4f};
    ColorUtil::AddColor(c, Color{1, 1, 1, 0});
    ExpectColor(c, 0.3f, 0.6f, 0.9f, 0.4f);

    c = {0, 0, 0, 0};
    ColorUtil::AddColor(c, Color{0.2f, 0.4f, 0.6f, 0.5f});
    // Over nothing the colour is scaled by the layer's alpha: 0.2 x 0.5 = 0.1, while alpha itself
    // becomes 0.5.
    ExpectColor(c, 0.1f, 0.2f, 0.3f, 0.5f);

    // Alpha is the larger of the two, not the over operator's.
    c = {0, 0, 0, 0.5f};
    ColorUtil::AddColor(c, Color{1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    std::vector<Color> row{{0, 0, 0, 0}, {1, 1, 1, 1}};
    const std::vector<Color> top{{1, 0, 0, 1}, {0, 0, 0, 0.5f}};
    ColorUtil::AddColor(row, top);
    ExpectColor(row[0], 1, 0, 0, 1);
    // Half-transparent black over opaque white: 1 x 0.5 + 0 x 0.5 = 0.5, and alpha keeps the
    // larger value, 1.
    ExpectColor(row[1], 0.5f, 0.5f, 0.5f, 1);
}

TEST(ColorUtil, EveryFoldPathMatchesThePerPixelFold) {
    // Random layers with runs of opaque and transparent pixels, so that every short cut is taken;
    // lengths that leave a tail for the scalar remainder; an absent layer in the middle.
    std::mt19937 rng(5);
    // 4096 divides evenly into blocks of 4, 8 or 16 pixels; the extra 13 leave a remainder for
    // each of those widths.
    const size_t n = 4096 + 13;
    std::vector<std::vector<Color32>> layers(7, std::vector<Color32>(n));
    for (auto& layer : layers) {
        for (size_t p = 0; p < n; ++p) {
            // Each stretch of 64 pixels mixes two neighbouring kinds. Pixels 0 to 63 draw 0 or 1,
            // transparent or opaque; pixels 64 to 127 draw 1 or 2, opaque or random alpha.
            const int region = static_cast<int>((p / 64 + rng() % 2) % 4);
            const uint32_t v = rng();
            const uint8_t alpha = region == 0   ? 0
                                  : region == 1 ? 255
                                                : static_cast<uint8_t>(v >> 24);
            layer[p] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), alpha};
        }
    }
    // Every byte value of every channel at least once.
    for (size_t p = 0; p < 256; ++p) {
        const uint8_t b = static_cast<uint8_t>(p);
        // Layer 3 is marked present below, so these pixels do take part in the fold. Pixel 10, for
        // example, becomes {10, 245, 10, 10}.
        layers[3][p] = {b, static_cast<uint8_t>(255 - b), b, b};
    }
    std::vector<bool> present{true, true, false, true, true, true, true};
    // A null row stands for an absent layer, matching the false entry in present.
    std::vector<const Color32*> rows;
    for (size_t k = 0; k < layers.size(); ++k)
        rows.push_back(present[k] ? layers[k].data() : nullptr);

    const std::vector<Color32> want = ReferenceFold(layers, present);
    for (auto path : {ColorFold::Path::Scalar, ColorFold::Path::Sse2, ColorFold::Path::Avx2,
                      ColorFold::Path::Avx512}) {
        // Which paths run depends on the machine; one that is not supported is skipped and does
        // not count as a failure.
        if (!ColorFold::Supports(path)) continue;
        std::vector<Color32> got(n);
        ColorFold::FoldWith(path, rows, got);
        // ASSERT ends the test at the first wrong pixel, where EXPECT could report thousands.
        for (size_t p = 0; p < n; ++p)
            ASSERT_EQ(got[p], want[p]) << "path " << static_cast<int>(path) << " pixel " << p;
    }
    std::vector<Color32> viaUtil(n);
    ColorUtil::AddColorRows(rows, viaUtil);
    EXPECT_EQ(viaUtil, want);
}

TEST(ColorUtil, DivisionFreeByteReadingIsExactForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        volatile float x = static_cast<float>(b);  // keep the compiler from folding constants
        const float want = x / 255.0f;
        // The factor 1/255 is split into a large and a small part whose products are added. The
        // comparison is exact on purpose: a difference in the last bit could tip a later rounding
        // to another byte.
        EXPECT_EQ(x * ColorFold::kInv255Hi + x * ColorFold::kInv255Lo, want) << b;
        // A fused multiply-add rounds once where the line above rounds the product and the sum
        // separately, so both forms have to be checked.
        EXPECT_EQ(std::fma(x, ColorFold::kInv255Hi, x * ColorFold::kInv255Lo), want) << b;
        EXPECT_EQ(static_cast<Color>(Color32{static_cast<uint8_t>(b), 0, 0, 0}).r, want) << b;
    }
}

TEST(ColorUtil, FoldOfManyLayersKeepsThemAll) {
    std::mt19937 rng(3);
    std::vector<std::vector<Color32>> layers(40, std::vector<Color32>(37));
    for (auto& l : layers)
        for (auto& c : l) {
            const uint32_t v = rng();
            // Alpha stays between 0 and 39, at most about 15 percent, so upper layers do not hide
            // lower ones and a dropped layer can show in the result.
            c = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                 static_cast<uint8_t>(v >> 16), static_cast<uint8_t>((v >> 24) % 40)};
        }
    std::vector<const Color32*> rows;
    for (auto& l : layers) rows.push_back(l.data());
    std::vector<Color32> out(37);
    ColorUtil::AddColorRows(rows, out);
    EXPECT_EQ(out, ReferenceFold(layers, std::vector<bool>(40, true)));
}

TEST(ColorUtil, FoldRoundsToNearestByte) {
    // 0.5 x 255 = 127.5 rounds up; a half-transparent layer over nothing halves the channel.
    const std::vector<Color32> half(16, Color32{255, 1, 0, 128});
    const Color32* rows[] = {half.data()};
    std::vector<Color32> out(16);
    ColorUtil::AddColorRows(rows, out);
    const float a = 128 / 255.0f;
    EXPECT_EQ(out[0].r, static_cast<uint8_t>(a * 255 + 0.5f));
    // Worked out: 1 x 128/255 is about 0.502, plus 0.5 gives 1.002, which the cast cuts to 1.
    EXPECT_EQ(out[0].g, static_cast<uint8_t>((1 / 255.0f) * a * 255 + 0.5f));
    EXPECT_EQ(out[0].a, 128);
    EXPECT_EQ(out[15], out[0]);

    // No layer at all: transparent black.
    const Color32* none[] = {nullptr, nullptr};
    // The row still holds the previous fold, so the zeros below show that it is overwritten even
    // when there is nothing to blend.
    ColorUtil::AddColorRows(none, out);
    EXPECT_EQ(out[3], (Color32{0, 0, 0, 0}));
}

TEST(ColorUtil, FoldsOnSeveralThreadsAtOnce) {
    std::vector<std::vector<Color32>> layers(3, std::vector<Color32>(1000));
    std::mt19937 rng(9);
    for (auto& l : layers)
        for (auto& c : l)
            c = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                 static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng())};
    const std::vector<Color32> want = ReferenceFold(layers, {true, true, true});
    const Color32* rows[] = {layers[0].data(), layers[1].data(), layers[2].data()};
    std::vector<std::vector<Color32>> outs(4, std::vector<Color32>(1000));
    std::vector<std::thread> workers;
    // The threads share the input rows, which they only read, and each writes its own output. outs
    // must not be resized while they run, because each lambda refers to one of its elements.
    for (auto& o : outs) workers.emplace_back([&] { ColorUtil::AddColorRows(rows, o); });
    for (auto& w : workers) w.join();
    for (auto& o : outs) EXPECT_EQ(o, want);
}

TEST(ColorUtil, ParsesHtmlColourTexts) {
    struct Case {
        const char* text;
        Color32 want;
    };
    // Short forms double each digit: F becomes FF = 255 and 8 becomes 88 = 136. Without alpha
    // digits the colour is opaque.
    const Case cases[] = {
        {"#FFFFFF", {255, 255, 255, 255}},       {"#ff8000", {255, 128, 0, 255}},
        {"#11223344", {0x11, 0x22, 0x33, 0x44}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<Color32>(ColorUtil::HexToColor(c.text)), c.want) << c.text;
    // Rejected texts give the starting value: transparent black here, opaque white for Extend.
    for (const char* bad : {"FFFFFF", "#FFFFF", "#GG0000", "", "#", "red"}) {
        EXPECT_EQ(static_cast<Color32>(ColorUtil::HexToColor(bad)), (Color32{0, 0, 0, 0})) << bad;
        // The added "#" means the text contains a hash already, so none is put in front and
        // parsing still fails.
        EXPECT_EQ(static_cast<Color32>(Extend::ExchangeColor(std::string(bad) + "#")),
                  (Color32{255, 255, 255, 255}));
    }
}

TEST(ColorUtil, ExchangeColorAddsTheHashOnlyWhenThereIsNone) {
    EXPECT_EQ(static_cast<Color32>(Extend::ExchangeColor("FF0000")), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(static_cast<Color32>(Extend::ToColor("#FF0000")), (Color32{255, 0, 0, 255}));
    // A hash anywhere in the text counts, so this one gets no second hash, does not parse and ends
    // up white.
    EXPECT_EQ(static_cast<Color32>(Extend::ExchangeColor("FF#0000")),
              (Color32{255, 255, 255, 255}));
    const auto colours = Extend::ExchangeColors({"000000", "#00FF00"});
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(static_cast<Color32>(colours[1]), (Color32{0, 255, 0, 255}));
}

TEST(ColorUtil, GreysAndHsv) {
    ExpectColor(ColorUtil::GetFitGray(Color{0, 0, 0, 0.2f}), 70 / 255.0f, 70 / 255.0f, 70 / 255.0f,
                1);
    ExpectColor(ColorUtil::GetFitGray(Color{1, 1, 1, 0}), 224 / 255.0f, 224 / 255.0f, 224 / 255.0f,
                1);
    // The plain mean, (0.3 + 0.6 + 0.9) / 3 = 0.6; the usual luma weights would give about 0.54.
    EXPECT_FLOAT_EQ(ColorUtil::GetGray(Color{0.3f, 0.6f, 0.9f, 0}), 0.6f);

    const Color dark = ColorUtil::AdjustHSV(Color{0.1f, 0.1f, 0.1f, 0.3f});
    EXPECT_FLOAT_EQ(dark.a, 1);
    EXPECT_GE(dark.r, 0);  // value clamped at 0, not negative
    float h, s, v;
    Color::RGBToHSV(ColorUtil::AdjustHSV(Color{1, 0, 0, 1}), h, s, v);
    EXPECT_NEAR(v, 0.8f, 1e-5);
    EXPECT_NEAR(s, 1.0f, 1e-5);  // saturation clamped at 1
}

TEST(ColorUtil, Color32ArrayToBytes) {
    // Empty input gives nullopt, not an empty byte list.
    EXPECT_EQ(ColorUtil::ConvertColor32ArrayToByteArray({}), std::nullopt);
    const Color32 px[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    EXPECT_EQ(ColorUtil::ConvertColor32ArrayToByteArray(px),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ColorUtil, GreyTextureAndDistinctColours) {
    engine::Texture2D src(2, 2);
    src.SetPixels32(std::vector<Color32>{
        {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 0, 0, 10}});
    src.Apply();
    // The stale entry must be gone afterwards: four pixels with black twice leave three colours.
    std::vector<Color> colours{{9, 9, 9, 9}};
    auto grey = ColorUtil::GetGrayTex(src, colours);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->width(), 2);
    EXPECT_EQ(grey->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(grey->filterMode, engine::FilterMode::Point);
    ASSERT_EQ(colours.size(), 3u);  // first-seen order, duplicates dropped
    EXPECT_EQ(static_cast<Color32>(colours[2]), (Color32{255, 0, 0, 10}));
    const Color32 black = grey->GetPixels32()[0], white = grey->GetPixels32()[1];
    EXPECT_EQ(black, (Color32{70, 70, 70, 128}));
    EXPECT_EQ(white, (Color32{224, 224, 224, 128}));

    engine::Texture2D unreadable(1, 1);
    unreadable.Apply(false, true);
    // The capture has to exist before the call so that it sees the logged error.
    engine::LogCapture log;
    EXPECT_EQ(ColorUtil::GetGrayTex(unreadable, colours), nullptr);
    EXPECT_TRUE(log.Contains("is not readable", engine::LogLevel::Error));
    // The list is emptied on failure too, although it held three colours from the call above.
    EXPECT_TRUE(colours.empty());
}

TEST(ColorUtil, TextureToTexture2DCopiesARenderTarget) {
    engine::RenderTexture target(3, 2, 0);
    target.Clear(false, true, Color{1, 0, 0, 1});
    // The active target is global state, so the copy must leave it as it found it.
    engine::RenderTexture* before = engine::RenderTexture::active;
    auto copy = ColorUtil::TextureToTexture2D(target);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isReadable());
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    // Index 5 is the last of the 3 x 2 pixels.
    EXPECT_EQ(copy->GetPixels32()[5], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(engine::RenderTexture::active, before);
}

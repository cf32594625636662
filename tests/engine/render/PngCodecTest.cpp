/*
 * Tests the PNG encoder and decoder against libspng and libdeflate, so that a mistake shared by
 * both of our halves cannot hide. Fixtures of other colour types are written by libspng, and our
 * files are decoded by it or unpacked down to their filtered rows. Textures keep their bottom row
 * first while PNG stores the top row first, so the expected pixels are looked up with the rows
 * turned over. The remaining tests feed damaged files and bad arguments, which must yield an error
 * or an empty result and leave the target texture unchanged.
 */
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Lets unique_ptr release the context on every way out of the helpers below.
struct SpngFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

// Encodes raw PNG-format rows (top-first, 16-bit samples big-endian) with libspng, so fixtures of
// every colour type come from a writer other than ours.
std::vector<uint8_t> SpngEncode(uint32_t w, uint32_t h, uint8_t colorType, uint8_t bitDepth,
                                const std::vector<uint8_t>& rows, const spng_plte* plte = nullptr,
                                const spng_trns* trns = nullptr) {
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    // Has to be set before encoding, since the finished file is later fetched from the context's
    // own buffer.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // The struct takes the bit depth before the colour type, the reverse of this function's
    // parameters. The closing zeros select the standard compression and filter methods and no
    // interlacing.
    spng_ihdr ihdr{w, h, bitDepth, colorType, 0, 0, 0};
    spng_set_ihdr(ctx.get(), &ihdr);
    if (plte) spng_set_plte(ctx.get(), const_cast<spng_plte*>(plte));
    if (trns) spng_set_trns(ctx.get(), const_cast<spng_trns*>(trns));
    int rc =
        spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE);
    EXPECT_EQ(rc, 0) << spng_strerror(rc);
    size_t len = 0;
    int err = 0;
    // The buffer now belongs to the caller and came from malloc, so it is copied into a vector and
    // then released with free.
    void* buf = spng_get_png_buffer(ctx.get(), &len, &err);
    std::vector<uint8_t> out(static_cast<uint8_t*>(buf), static_cast<uint8_t*>(buf) + len);
    std::free(buf);
    return out;
}

// Decodes with libspng directly (top-first RGBA8), independent of our decoder.
std::vector<uint8_t> SpngDecodeRgba(const std::vector<uint8_t>& png, uint32_t& w, uint32_t& h) {
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
    spng_set_png_buffer(ctx.get(), png.data(), png.size());
    spng_ihdr ihdr{};
    EXPECT_EQ(spng_get_ihdr(ctx.get(), &ihdr), 0);
    w = ihdr.width, h = ihdr.height;
    size_t size = 0;
    spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
    std::vector<uint8_t> px(size);
    // SPNG_DECODE_TRNS applies a transparency chunk to the alpha channel. Images without any alpha
    // come out with 255.
    EXPECT_EQ(spng_decode_image(ctx.get(), px.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), 0);
    return px;
}

// Gives neighbouring pixels different values so that swapped rows, columns or channels show up.
// The bytes wrap: at x = 12, y = 6 red is 450, stored as 194, and alpha is 219.
Texture2D PatternTexture(int w, int h, TextureFormat format) {
    Texture2D tex(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex.SetPixel(x, y,
                         Color32{uint8_t(x * 37 + y), uint8_t(y * 11), uint8_t((x ^ y) * 5),
                                 uint8_t(255 - x * 3)});
    tex.Apply();
    return tex;
}

}  // namespace

TEST(PngCodec, RoundTripIsExactAndRowZeroIsTheLastPngRow) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "RGB24");
        Texture2D tex = PatternTexture(13, 7, format);
        std::vector<uint8_t> png = tex.EncodeToPNG();
        ASSERT_FALSE(png.empty());

        uint32_t w = 0, h = 0;
        std::vector<uint8_t> top = SpngDecodeRgba(png, w, h);
        ASSERT_EQ(w, 13u);
        ASSERT_EQ(h, 7u);
        // Texture row 0 (bottom) is the last PNG row.
        Color32 bottomLeft = Color(tex.GetPixel(0, 0));
        // For 13x7 the last row starts at byte 6 * 13 * 4 = 312. The decoded data always has four
        // bytes per pixel here, even when the texture is RGB24.
        const uint8_t* last = &top[size_t(h - 1) * w * 4];
        EXPECT_EQ((Color32{last[0], last[1], last[2], last[3]}), bottomLeft);
        Color32 topRight = Color(tex.GetPixel(12, 6));
        const uint8_t* first = &top[12 * 4];
        EXPECT_EQ((Color32{first[0], first[1], first[2], first[3]}), topRight);

        // Starts at another size, so a pass also shows that LoadImage resizes the texture to the
        // file.
        Texture2D back(2, 2, format);
        ASSERT_TRUE(back.LoadImage(png));
        EXPECT_EQ(back.format(), format);
        ASSERT_EQ(back.width(), 13);
        ASSERT_EQ(back.height(), 7);
        EXPECT_TRUE(std::equal(back.GetRawTextureData().begin(), back.GetRawTextureData().end(),
                               tex.GetRawTextureData().begin(), tex.GetRawTextureData().end()));
    }
}

TEST(PngCodec, EveryFilterRoundTrips) {
    // Odd sizes and full-range bytes exercise the filters' wrap-around arithmetic.
    const int w = 17, h = 9;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    uint32_t s = 12345;
    // A fixed seed makes each run use the same bytes. The top byte of the state is taken because
    // the low bits of such a generator repeat after short cycles.
    for (auto& b : px) b = uint8_t((s = s * 1103515245u + 12345u) >> 24);
    for (int f = 0; f <= 4; ++f) {
        for (int channels : {3, 4}) {
            SCOPED_TRACE("filter " + std::to_string(f) + " channels " + std::to_string(channels));
            PngEncodeOptions options;
            // With adaptive choice off the given filter is used for every row, so each of the five
            // is tested by itself.
            options.adaptive = false;
            options.filter = PngFilter(f);
            std::vector<uint8_t> png = PngCodec::Encode(px.data(), w, h, channels, false, options);
            PngImage image;
            std::string error;
            ASSERT_TRUE(PngCodec::Decode(png, image, false, false, &error)) << error;
            EXPECT_EQ(image.channels, channels);
            // The range ends with the decoded pixels, because three channels use just the first 17
            // * 9 * 3 = 459 of the 612 bytes in px.
            EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), px.begin()));
        }
    }
}

namespace {

// The filtered rows of one of our files: its IDAT data inflated (type byte, then the row).
std::vector<uint8_t> FilteredRows(const std::vector<uint8_t>& png, size_t size) {
    std::vector<uint8_t> z;
    // Walks the chunks after the 8-byte signature. Each has a 4-byte big-endian length, a 4-byte
    // type, the data and a 4-byte CRC, hence the 12 bytes on top of the length.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t len = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 |
                             uint32_t(png[at + 2]) << 8 | png[at + 3];
        // All IDAT chunks together form one zlib stream, so their data is joined before it is
        // inflated.
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
            z.insert(z.end(), png.begin() + long(at + 8), png.begin() + long(at + 8 + len));
        at += 12 + size_t(len);
    }
    std::vector<uint8_t> rows(size);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    size_t got = 0;
    // The output size is known in advance as one filter byte plus the row, times the height. Any
    // other length means the encoder wrote the wrong number of rows or bytes.
    const bool ok = libdeflate_zlib_decompress(d, z.data(), z.size(), rows.data(), size, &got) ==
                    LIBDEFLATE_SUCCESS;
    libdeflate_free_decompressor(d);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, size);
    return rows;
}

// The filters by their definition, for filter f of byte i (left a, above b).
uint8_t Filtered(int f, int x, int a, int b) {
    // The default branch is filter 3, the average; callers pass 0 to 3. The sum is taken as int
    // and not as a byte: 200 and 100 average to 150, whereas a wrapped sum of 44 would give 22.
    switch (f) {
        case 0:
            return uint8_t(x);
        case 1:
            return uint8_t(x - a);
        case 2:
            return uint8_t(x - b);
        default:
            return uint8_t(x - ((a + b) >> 1));
    }
}

}  // namespace

TEST(PngCodec, AdaptiveRowsTakeTheFilterOfLeastSignedSum) {
    // Rows made for each filter to win: flat, a ramp across, a copy of the row above, a blend
    // of left and above, and noise; widths around the 16-byte steps of the vector pass.
    for (int w : {1, 2, 5, 16, 21, 67}) {
        for (int channels : {3, 4}) {
            SCOPED_TRACE("width " + std::to_string(w) + " channels " + std::to_string(channels));
            const int h = 40;
            const size_t stride = size_t(w) * size_t(channels);
            std::vector<uint8_t> px(stride * h);
            // Restarted for each width and channel count, so a failing case has the same pixels
            // however many cases ran before it.
            uint32_t seed = 777;
            auto noise = [&] { return uint8_t((seed = seed * 1103515245u + 12345u) >> 24); };
            for (int y = 0; y < h; ++y) {
                uint8_t* row = &px[size_t(y) * stride];
                const uint8_t* above = y > 0 ? row - stride : nullptr;
                for (size_t i = 0; i < stride; ++i) {
                    // Left means the same channel one pixel back, and it counts as 0 for the first
                    // pixel of a row, as PNG defines it.
                    const uint8_t left = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
                    // What is left after the matching filter is small. Flat rows give 0 under
                    // filter 1 past the first pixel, and ramps give a constant 21 or 28 for 3 or 4
                    // channels. Near copies give 0 or 1 under filter 2, and the blended rows give
                    // 1 under filter 3.
                    switch (y % 5) {
                        case 0:
                            row[i] = uint8_t(200 + i % size_t(channels));
                            break;
                        case 1:
                            row[i] = uint8_t(i * 7 + size_t(y));
                            break;
                        case 2:
                            row[i] = above ? uint8_t(above[i] + (noise() & 1)) : noise();
                            break;
                        case 3:
                            row[i] = uint8_t(((left + (above ? above[i] : 0)) >> 1) + 1);
                            break;
                        default:
                            row[i] = noise();
                            break;
                    }
                }
            }
            const std::vector<uint8_t> png = PngCodec::Encode(px.data(), w, h, channels, false);
            ASSERT_FALSE(png.empty());
            // Each row takes stride + 1 bytes here, the first of them being the filter number.
            const std::vector<uint8_t> rows = FilteredRows(png, (stride + 1) * h);
            std::set<int> used;
            for (int y = 0; y < h; ++y) {
                SCOPED_TRACE("row " + std::to_string(y));
                const uint8_t* row = &px[size_t(y) * stride];
                const uint8_t* out = &rows[size_t(y) * (stride + 1)];
                // Four sums, for filters 0 to 3. Filter 4 is not among the candidates, so the
                // encoder may not pick it for a row either.
                uint64_t sum[4] = {};
                for (int f = 0; f < 4; ++f)
                    for (size_t i = 0; i < stride; ++i) {
                        const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
                        const int b = y > 0 ? row[i - stride] : 0;
                        const uint8_t v = Filtered(f, row[i], a, b);
                        // Reads the byte as a signed distance from zero: 250 stands for -6 and
                        // adds 6, while 128 adds 128.
                        sum[f] += v < 128 ? v : 256 - v;
                    }
                // min_element returns the first smallest entry, so a tie goes to the lower filter
                // number. The encoder must settle ties the same way, or the comparison below
                // fails.
                const int best = int(std::min_element(sum, sum + 4) - sum);  // first of equals
                ASSERT_EQ(int(out[0]), best);
                used.insert(best);
                for (size_t i = 0; i < stride; ++i) {
                    const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
                    const int b = y > 0 ? row[i - stride] : 0;
                    ASSERT_EQ(out[1 + i], Filtered(best, row[i], a, b)) << "byte " << i;
                }
            }
            // Leaves out width 1, whose rows of 3 or 4 bytes are too short to tell the filters
            // apart. Everywhere else at least three filters must win some row, which shows that
            // the made-up rows do their job.
            if (stride >= 6) {
                EXPECT_GE(used.size(), 3u);
            }
            PngImage image;
            std::string error;
            ASSERT_TRUE(PngCodec::Decode(png, image, false, false, &error)) << error;
            EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.end(), px.begin(), px.end()));
        }
    }
}

TEST(PngCodec, DecodesOtherColourTypes) {
    // 2x2 images, top row first: (in PNG order) p0 p1 / p2 p3.
    spng_plte plte{};
    plte.n_entries = 3;
    plte.entries[0] = {10, 20, 30, 0};
    plte.entries[1] = {200, 100, 50, 0};
    plte.entries[2] = {0, 255, 0, 0};
    spng_trns paletteAlpha{};
    // Two alpha values for three palette colours: an entry without one is opaque, so colour 2 is
    // expected with alpha 255.
    paletteAlpha.n_type3_entries = 2;
    paletteAlpha.type3_alpha[0] = 255;
    paletteAlpha.type3_alpha[1] = 128;
    spng_trns greyKey{};
    // Grey 0 becomes fully transparent and every other grey stays opaque.
    greyKey.gray = 0;

    struct Case {
        const char* what;
        std::vector<uint8_t> png;
        // The format expected after loading into an RGB24 texture: RGBA32 if the file carries
        // alpha in any form, otherwise RGB24.
        TextureFormat format;
        Color32 expect[4];  // PNG order
    };
    // In the 1-bit case each row begins a new byte and the leftmost pixel is the highest bit, so
    // 0x40 reads as black, white and 0x80 as white, black. The 16-bit samples shrink to 8 bits:
    // 0x8000 is expected as 128 and 0x0102 as 1.
    const Case cases[] = {
        {"grey 8",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_GRAYSCALE, 8, {0, 255, 77, 128}),
         TextureFormat::RGB24,
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {77, 77, 77, 255}, {128, 128, 128, 255}}},
        {"grey 1 bit",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_GRAYSCALE, 1, {0x40, 0x80}),
         TextureFormat::RGB24,
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey alpha",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, 8, {10, 0, 20, 64, 30, 128, 40, 255}),
         TextureFormat::RGBA32,
         {{10, 10, 10, 0}, {20, 20, 20, 64}, {30, 30, 30, 128}, {40, 40, 40, 255}}},
        {"grey tRNS",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_GRAYSCALE, 8, {0, 9, 9, 0}, nullptr, &greyKey),
         TextureFormat::RGBA32,
         {{0, 0, 0, 0}, {9, 9, 9, 255}, {9, 9, 9, 255}, {0, 0, 0, 0}}},
        {"palette",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_INDEXED, 8, {0, 1, 2, 1}, &plte),
         TextureFormat::RGB24,
         {{10, 20, 30, 255}, {200, 100, 50, 255}, {0, 255, 0, 255}, {200, 100, 50, 255}}},
        {"palette tRNS",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_INDEXED, 8, {0, 1, 2, 1}, &plte, &paletteAlpha),
         TextureFormat::RGBA32,
         {{10, 20, 30, 255}, {200, 100, 50, 128}, {0, 255, 0, 255}, {200, 100, 50, 128}}},
        {"rgb 16",
         SpngEncode(2, 2, SPNG_COLOR_TYPE_TRUECOLOR, 16,
                    {0xFF, 0xFF, 0, 0, 0x80, 0x00, 1,    2,    3,    4,    5,    6,
                     0,    0,    0, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         TextureFormat::RGB24,
         {{255, 0, 128, 255}, {1, 3, 5, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.png.empty());
        // Begins as RGB24, so a result of RGBA32 can only come from the file's own alpha.
        Texture2D tex(1, 1, TextureFormat::RGB24);
        ASSERT_TRUE(tex.LoadImage(c.png));
        EXPECT_EQ(tex.format(), c.format);
        ASSERT_EQ(tex.width(), 2);
        ASSERT_EQ(tex.height(), 2);
        // PNG row 0 is the texture's top row (y = 1).
        EXPECT_EQ(Color32(tex.GetPixel(0, 1)), c.expect[0]);
        EXPECT_EQ(Color32(tex.GetPixel(1, 1)), c.expect[1]);
        EXPECT_EQ(Color32(tex.GetPixel(0, 0)), c.expect[2]);
        EXPECT_EQ(Color32(tex.GetPixel(1, 0)), c.expect[3]);

        // Into an RGBA texture the result is always RGBA.
        Texture2D rgba(1, 1);
        ASSERT_TRUE(rgba.LoadImage(c.png));
        EXPECT_EQ(rgba.format(), TextureFormat::RGBA32);
        // Pixel (1, 0) is the bottom right one, the last in PNG order. Files without alpha must
        // have it filled in as 255.
        EXPECT_EQ(Color32(rgba.GetPixel(1, 0)), c.expect[3]);
    }
}

TEST(PngCodec, BadInputIsAnErrorAndLeavesTheTextureAlone) {
    Texture2D good = PatternTexture(8, 8, TextureFormat::RGBA32);
    const std::vector<uint8_t> png = good.EncodeToPNG();
    // Captures png by reference, which is fine because png is const and outlives the calls in the
    // table.
    auto truncated = [&](size_t n) { return std::vector<uint8_t>(png.begin(), png.begin() + n); };
    std::vector<uint8_t> badCrc = png;
    // 8 bytes of signature, 8 of length and type and 13 of header data put the first CRC byte at
    // 29.
    badCrc[8 + 8 + 13] ^= 0xFF;  // IHDR CRC
    std::vector<uint8_t> badData = png;
    // The header chunk takes 25 bytes in all, so with the signature and the next chunk's length
    // and type the data begins at 41, and this is its fifth byte.
    badData[8 + 25 + 8 + 4] ^= 0x5A;  // inside the compressed stream
    std::vector<uint8_t> hugeHeader = png;
    // Byte 16 is the top byte of the big-endian width, so 8 turns into 0x7F000008, or
    // 2,130,706,440.
    hugeHeader[16] = 0x7F;  // width 2^31-ish, CRC then fails too

    // The end chunk has no data and is exactly 12 bytes long, so cutting 12 removes it whole and
    // leaves the image data complete. Such a file must still be refused.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"signature only", truncated(8)},
        {"truncated header", truncated(20)},
        {"truncated data", truncated(png.size() / 2)},
        {"no IEND", truncated(png.size() - 12)},
        {"bad CRC", badCrc},
        {"corrupt data", badData},
        {"huge size", hugeHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture capture;
        // Differs from the encoded 8x8 RGBA32 image in both size and format, so a load that got
        // partway would be noticed.
        Texture2D tex = PatternTexture(3, 2, TextureFormat::RGB24);
        const uint32_t before = tex.updateCount();
        EXPECT_FALSE(tex.LoadImage(c.bytes));
        EXPECT_TRUE(capture.Contains("LoadImage", LogLevel::Error));
        EXPECT_EQ(tex.width(), 3);
        EXPECT_EQ(tex.format(), TextureFormat::RGB24);
        // An unchanged count shows that the failed load did not register as an update of the
        // texture.
        EXPECT_EQ(tex.updateCount(), before);
    }
}

TEST(PngCodec, EncodeRefusesBadArguments) {
    uint8_t px[16] = {};
    EXPECT_TRUE(PngCodec::Encode(px, 0, 1, 4, true).empty());
    EXPECT_TRUE(PngCodec::Encode(px, 1, 1, 2, true).empty());
    EXPECT_TRUE(PngCodec::Encode(nullptr, 1, 1, 4, true).empty());
    // A 2x2 image of four channels uses exactly the 16 bytes of px. It shows that the refusals
    // above come from the zero width, the channel count of 2 and the null pointer.
    EXPECT_FALSE(PngCodec::Encode(px, 2, 2, 4, true).empty());
}

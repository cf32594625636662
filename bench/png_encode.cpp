// PNG encode of a 1024x1024 RGBA nail-like image: our writer (a filter chosen per row, libdeflate)
// beside libpng twice in the same run: at its defaults (adaptive filters, zlib 6) and with our
// settings (its adaptive choice among our four filters, zlib at our level), plus decode with
// libspng. Each case reports the file size in the "bytes" counter; time and size ratios are
// printed at the end.

#include "engine/render/PngCodec.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include "RatioReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 1024;

// A painted nail: vertical colour gradient, a soft highlight, a polka-dot pattern with anti-aliased
// edges, all inside an ellipse; fully transparent (and black) outside it.
const std::vector<uint8_t>& NailImage() {
    static const std::vector<uint8_t> image = [] {
        std::vector<uint8_t> px(size_t(kSize) * kSize * 4, 0);
        const float cx = kSize * 0.5f, cy = kSize * 0.5f, rx = kSize * 0.38f, ry = kSize * 0.47f;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                float d = std::sqrt(dx * dx + dy * dy);
                if (d >= 1.0f) continue;
                float t = float(y) / kSize;
                float r = 0.95f - 0.35f * t, g = 0.45f - 0.25f * t, b = 0.60f + 0.2f * t;
                // highlight towards the upper left
                float hx = (x - kSize * 0.35f) / (kSize * 0.2f),
                      hy = (y - kSize * 0.3f) / (kSize * 0.3f);
                float h = std::max(0.0f, 1.0f - (hx * hx + hy * hy)) * 0.35f;
                r += h, g += h, b += h;
                // dots on a 64 px grid, 14 px radius, 1.5 px soft edge
                float gx = std::fmod(float(x), 64.0f) - 32.0f,
                      gy = std::fmod(float(y), 64.0f) - 32.0f;
                float dot =
                    std::clamp((14.0f - std::sqrt(gx * gx + gy * gy)) / 1.5f + 0.5f, 0.0f, 1.0f);
                r += (1.0f - r) * dot, g += (0.95f - g) * dot, b += (0.85f - b) * dot;
                float alpha = std::clamp((1.0f - d) * rx / 1.5f, 0.0f, 1.0f);  // anti-aliased rim
                uint8_t* p = &px[(size_t(y) * kSize + x) * 4];
                p[0] = uint8_t(std::lround(std::clamp(r, 0.0f, 1.0f) * 255));
                p[1] = uint8_t(std::lround(std::clamp(g, 0.0f, 1.0f) * 255));
                p[2] = uint8_t(std::lround(std::clamp(b, 0.0f, 1.0f) * 255));
                p[3] = uint8_t(std::lround(alpha * 255));
            }
        }
        return px;
    }();
    return image;
}

// The machine is shared: with --benchmark_repetitions the minimum is the least disturbed figure.
double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

std::map<std::string, size_t>& Sizes() {
    static std::map<std::string, size_t> sizes;
    return sizes;
}

// `ourSettings`: our filter choice (libpng's own when ours is adaptive) and zlib at our
// libdeflate level.
std::vector<uint8_t> EncodeLibpng(const std::vector<uint8_t>& px, bool ourSettings) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (ourSettings) {
        const engine::PngEncodeOptions ours;
        static const int kFilterFlag[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP,
                                          PNG_FILTER_AVG, PNG_FILTER_PAETH};
        // Adaptive: libpng's own least-sum choice among the same four filters.
        png_set_filter(png, PNG_FILTER_TYPE_BASE,
                       ours.adaptive
                           ? PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG
                           : kFilterFlag[int(ours.filter)]);
        png_set_compression_level(png, std::clamp(ours.level, 1, 9));
    }
    png_write_info(png, info);
    // Bottom-first source rows, as a texture holds them.
    for (int y = 0; y < kSize; ++y)
        png_write_row(png, const_cast<png_bytep>(&px[size_t(kSize - 1 - y) * kSize * 4]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

void BM_EncodeLibpngDefault(benchmark::State& state) {
    const auto& px = NailImage();
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = EncodeLibpng(px, false);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(bytes);
    Sizes()["libpng"] = bytes;
}
BENCHMARK(BM_EncodeLibpngDefault)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_EncodeLibpngOurSettings(benchmark::State& state) {
    const auto& px = NailImage();
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = EncodeLibpng(px, true);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(bytes);
    Sizes()["libpng_ours"] = bytes;
}
BENCHMARK(BM_EncodeLibpngOurSettings)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_EncodeOurs(benchmark::State& state) {
    const auto& px = NailImage();
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = engine::PngCodec::Encode(px.data(), kSize, kSize, 4, true);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(bytes);
    Sizes()["ours"] = bytes;
}
BENCHMARK(BM_EncodeOurs)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The measurement behind the default: each fixed filter (0 None .. 4 Paeth) and the adaptive
// choice (5) at a few levels.
void BM_EncodeOursFilterLevel(benchmark::State& state) {
    const auto& px = NailImage();
    engine::PngEncodeOptions options;
    options.adaptive = state.range(0) == 5;
    if (!options.adaptive) options.filter = engine::PngFilter(state.range(0));
    options.level = int(state.range(1));
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = engine::PngCodec::Encode(px.data(), kSize, kSize, 4, true, options);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeOursFilterLevel)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 3, 4, 5, 6}})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min);

void BM_DecodeSpng(benchmark::State& state) {
    const auto png = engine::PngCodec::Encode(NailImage().data(), kSize, kSize, 4, true);
    engine::PngImage image;
    for (auto _ : state) {
        bool ok = engine::PngCodec::Decode(png, image, true, false, nullptr);
        if (!ok) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["bytes"] = double(png.size());
}
BENCHMARK(BM_DecodeSpng)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

}  // namespace

int main(int argc, char** argv) {
    return benchratio::Main(
        argc, argv,
        [] {
            return std::vector<benchratio::Ratio>{
                {"encode_vs_libpng_default", "BM_EncodeOurs", "BM_EncodeLibpngDefault"},
                {"encode_vs_libpng_our_settings", "BM_EncodeOurs", "BM_EncodeLibpngOurSettings"},
            };
        },
        [](const benchratio::Reporter&) {
            auto& sizes = Sizes();
            for (const char* peer : {"libpng", "libpng_ours"})
                if (sizes.count(peer) && sizes.count("ours"))
                    std::printf("ratio size_vs_%s: %zu B / %zu B = %.3f\n",
                                peer[6] ? "libpng_our_settings" : "libpng_default", sizes["ours"],
                                sizes[peer], double(sizes["ours"]) / double(sizes[peer]));
        });
}

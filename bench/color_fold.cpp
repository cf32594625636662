// The seven-layer fold of a finger save (1024 x 1024) beside pixman's OVER on the same layers.
//
// What each side computes:
// - Ours (AddColorRows): every pixel starts from transparent black; each of the 7 straight-alpha
//   RGBA8 layers is laid over it in float, rgb = L.rgb * L.a + c.rgb * (1 - L.a),
//   a = max(c.a, L.a); the result is stored as RGBA8 (rounded). Input and output are straight.
// - Ours by path: the same fold forced through each instruction-set path (scalar, SSE2, AVX2,
//   AVX-512); AddColorRows picks the best one the processor has.
// - Ours per pixel: the same through ColorUtil::AddColor one pixel and one layer at a time (the
//   plain loop the fold replaces).
// - pixman OVER: pixman_image_composite32(PIXMAN_OP_OVER) of each premultiplied layer onto a
//   premultiplied a8b8g8r8 destination cleared to transparent, 7 calls per fold; 8-bit integer
//   arithmetic, standard over alpha (a + d.a * (1 - a)), premultiplied output. The layers are
//   premultiplied once before timing, so this is pixman's best case.
// - pixman OVER + bench conversions: the same pixman calls, plus this file's own scalar loops that
//   premultiply the 7 straight layers before and un-premultiply the result after (the same
//   straight-in/straight-out contract as ours). The conversions are not pixman's: the row shows
//   what a caller would pay around pixman, and no ratio line is taken from it.
// Two data sets: "Nail" (opaque base inside an ellipse, soft sponge, stencil stripes, sparse
// shapes and stamps, translucent highlight and shadow, transparent outside) and "Noise" (every
// byte random, the worst case for both sides' opaque/transparent short cuts).

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "RatioReport.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Color32.h"
#include "foundation/ColorFold.h"
#include "foundation/ColorUtil.h"

namespace {

constexpr int kSize = 1024;
constexpr int kLayers = 7;
constexpr size_t kPixels = static_cast<size_t>(kSize) * kSize;

using engine::Color32;

struct Layers {
    std::vector<std::vector<Color32>> straight;        // our input
    std::vector<std::vector<uint32_t>> premultiplied;  // pixman's input (a8b8g8r8 words)
};

uint8_t Clamp8(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

uint32_t Premultiply(Color32 c) {
    auto m = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
    return m(c.r) | (m(c.g) << 8) | (m(c.b) << 16) | (static_cast<uint32_t>(c.a) << 24);
}

Color32 Unpremultiply(uint32_t w) {
    uint8_t a = static_cast<uint8_t>(w >> 24);
    if (a == 0) return {0, 0, 0, 0};
    auto u = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, (((w >> shift) & 0xFF) * 255 + a / 2) / a));
    };
    return {u(0), u(8), u(16), a};
}

Layers MakeNail() {
    Layers l;
    l.straight.assign(kLayers, std::vector<Color32>(kPixels));
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, kSize - 1);
    std::vector<std::pair<int, int>> dots(40), stamps(25);
    for (auto& d : dots) d = {pick(rng), pick(rng)};
    for (auto& s : stamps) s = {pick(rng), pick(rng)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const size_t p = static_cast<size_t>(y) * kSize + x;
            const double nx = (x - 512.0) / 420.0, ny = (y - 512.0) / 500.0;
            const double e = nx * nx + ny * ny;  // < 1 inside the nail
            const bool inside = e < 1.0;
            if (inside) {
                l.straight[0][p] = {Clamp8(200 + 30 * nx), Clamp8(120 + 40 * ny), 150, 255};
                l.straight[1][p] = {230, Clamp8(100 + 100 * ny), 180,
                                    Clamp8(255 * (0.5 + 0.5 * ny))};
                if ((x / 64) % 3 == 0) l.straight[2][p] = {30, 60, 200, 255};
                l.straight[5][p] = {255, 255, 255,
                                    Clamp8(120 * std::exp(-std::pow((nx + 0.3) * 4, 2)))};
                l.straight[6][p] = {0, 0, 0, Clamp8(160 * std::max(0.0, e - 0.7) / 0.3)};
            }
            for (auto [dx, dy] : dots) {
                const double d = std::hypot(x - dx, y - dy);
                if (d < 30) l.straight[3][p] = {250, 220, 40, Clamp8((30 - d) * 255)};
            }
            for (auto [sx, sy] : stamps) {
                const double d = std::hypot(x - sx, y - sy);
                if (d < 45 && inside) l.straight[4][p] = {20, 200, 90, Clamp8((45 - d) * 40)};
            }
        }
    }
    return l;
}

Layers MakeNoise() {
    Layers l;
    l.straight.assign(kLayers, std::vector<Color32>(kPixels));
    std::mt19937 rng(11);
    for (auto& layer : l.straight)
        for (auto& c : layer) {
            uint32_t v = rng();
            c = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                 static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        }
    return l;
}

const Layers& Data(int which) {
    static const Layers nail = [] {
        Layers l = MakeNail();
        for (auto& s : l.straight) {
            std::vector<uint32_t> pm(kPixels);
            for (size_t i = 0; i < kPixels; ++i) pm[i] = Premultiply(s[i]);
            l.premultiplied.push_back(std::move(pm));
        }
        return l;
    }();
    static const Layers noise = [] {
        Layers l = MakeNoise();
        for (auto& s : l.straight) {
            std::vector<uint32_t> pm(kPixels);
            for (size_t i = 0; i < kPixels; ++i) pm[i] = Premultiply(s[i]);
            l.premultiplied.push_back(std::move(pm));
        }
        return l;
    }();
    return which == 0 ? nail : noise;
}

void BM_Ours_AddColorRows(benchmark::State& state) {
    const Layers& data = Data(static_cast<int>(state.range(0)));
    const Color32* rows[kLayers];
    for (int k = 0; k < kLayers; ++k) rows[k] = data.straight[k].data();
    std::vector<Color32> out(kPixels);
    for (auto _ : state) {
        ColorUtil::AddColorRows(rows, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}

// Each code path of the fold on its own (skipped where the processor lacks it).
void BM_Ours_FoldPath(benchmark::State& state) {
    const auto path = static_cast<ColorFold::Path>(state.range(0));
    if (!ColorFold::Supports(path)) {
        state.SkipWithError("not supported on this processor");
        return;
    }
    const Layers& data = Data(static_cast<int>(state.range(1)));
    const Color32* rows[kLayers];
    for (int k = 0; k < kLayers; ++k) rows[k] = data.straight[k].data();
    std::vector<Color32> out(kPixels);
    for (auto _ : state) {
        ColorFold::FoldWith(path, rows, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}

void BM_Ours_PerPixelAddColor(benchmark::State& state) {
    const Layers& data = Data(static_cast<int>(state.range(0)));
    std::vector<Color32> out(kPixels);
    for (auto _ : state) {
        for (size_t p = 0; p < kPixels; ++p) {
            engine::Color c{0, 0, 0, 0};
            for (int k = 0; k < kLayers; ++k) ColorUtil::AddColor(c, data.straight[k][p]);
            out[p] = c;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}

pixman_image_t* Wrap(uint32_t* bits) {
    return pixman_image_create_bits(PIXMAN_a8b8g8r8, kSize, kSize, bits, kSize * 4);
}

void PixmanFold(std::vector<pixman_image_t*>& srcs, pixman_image_t* dst,
                std::vector<uint32_t>& dstBits) {
    std::fill(dstBits.begin(), dstBits.end(), 0u);
    for (pixman_image_t* s : srcs)
        pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, dst, 0, 0, 0, 0, 0, 0, kSize, kSize);
}

void BM_Pixman_Over(benchmark::State& state) {
    const Layers& data = Data(static_cast<int>(state.range(0)));
    std::vector<std::vector<uint32_t>> src = data.premultiplied;
    std::vector<uint32_t> dstBits(kPixels);
    std::vector<pixman_image_t*> srcs;
    for (auto& s : src) srcs.push_back(Wrap(s.data()));
    pixman_image_t* dst = Wrap(dstBits.data());
    for (auto _ : state) {
        PixmanFold(srcs, dst, dstBits);
        benchmark::DoNotOptimize(dstBits.data());
        benchmark::ClobberMemory();
    }
    for (auto* s : srcs) pixman_image_unref(s);
    pixman_image_unref(dst);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}

void BM_PixmanOverPlusBenchConversions(benchmark::State& state) {
    const Layers& data = Data(static_cast<int>(state.range(0)));
    std::vector<std::vector<uint32_t>> src(kLayers, std::vector<uint32_t>(kPixels));
    std::vector<uint32_t> dstBits(kPixels);
    std::vector<Color32> out(kPixels);
    std::vector<pixman_image_t*> srcs;
    for (auto& s : src) srcs.push_back(Wrap(s.data()));
    pixman_image_t* dst = Wrap(dstBits.data());
    for (auto _ : state) {
        for (int k = 0; k < kLayers; ++k)
            for (size_t i = 0; i < kPixels; ++i) src[k][i] = Premultiply(data.straight[k][i]);
        PixmanFold(srcs, dst, dstBits);
        for (size_t i = 0; i < kPixels; ++i) out[i] = Unpremultiply(dstBits[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    for (auto* s : srcs) pixman_image_unref(s);
    pixman_image_unref(dst);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPixels));
}

// Argument 0: the nail-like layers; 1: random bytes.
BENCHMARK(BM_Ours_AddColorRows)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman_Over)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOverPlusBenchConversions)
    ->ArgName("noise")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
// Path 0 scalar, 1 SSE2, 2 AVX2, 3 AVX-512.
BENCHMARK(BM_Ours_FoldPath)
    ->ArgNames({"path", "noise"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_PerPixelAddColor)
    ->ArgName("noise")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchratio::Main(argc, argv, [] {
        std::vector<benchratio::Ratio> r;
        for (const char* set : {"0", "1"}) {
            const std::string a = std::string("/noise:") + set;
            const std::string name = set[0] == '0' ? "nail" : "noise";
            r.push_back({"fold_" + name + "_vs_pixman_over", "BM_Ours_AddColorRows" + a,
                         "BM_Pixman_Over" + a});
        }
        return r;
    });
}

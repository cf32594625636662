// The sphere stamp against a plain reference: every covered texel of the map visited, the blend
// written out in full. Random stamps on random layer content (transparent, opaque and partial
// alpha), with and without a local mask, both blend modes, under transforms that keep the ball a
// ball and one that does not, at every lane width: the bytes must match exactly.

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <tuple>

#include "engine/paint/PaintStamp.h"
#include "paint_test_support.h"

namespace {

using namespace painttest;

// Clamps to 0..255 and rounds halves up, so 127.5 gives 128. The clamp comes before the cast,
// which would otherwise wrap values outside the byte range.
uint8_t RefByte(float v) {
    return uint8_t(v <= 0 ? 0 : (v >= 255 ? 255 : int(v + 0.5f)));
}

// Blends one RGBA texel in place, with c in 0..255 and k the stamp's strength there. Results are
// compared byte for byte, so the order of the float operations matters: an equivalent formula may
// round to a neighbouring byte.
void RefBlend(uint8_t* d, const float c[4], float k, PaintBlendMode mode) {
    if (mode == PaintBlendMode::Replace) {
        // Alpha is moved like the colours: from 100 towards 200 at k = 0.25 gives 125.
        for (int i = 0; i < 4; ++i) d[i] = RefByte(float(d[i]) + (c[i] - float(d[i])) * k);
        return;
    }
    const float a = k * (c[3] * (1.0f / 255.0f));
    if (a <= 0) return;
    const float da = float(d[3]) * (1.0f / 255.0f);
    const float keep = da * (1.0f - a);
    // Colours are not premultiplied, so the weighted sum is divided by the resulting alpha. Over a
    // transparent texel keep is 0 and the brush colour comes out whole; over an opaque 100, a
    // colour of 200 at a = 0.5 gives 150.
    const float outA = a + keep;
    if (outA <= 0) return;
    const float inv = 1.0f / outA;
    for (int i = 0; i < 3; ++i) d[i] = RefByte((c[i] * a + float(d[i]) * keep) * inv);
    d[3] = RefByte(outA * 255.0f);
}

// The stamp one texel at a time over every covered texel of the map, on a copy of the layer's
// bytes: the ball tested in mesh space when the transform keeps it a ball, else in world space.
void RefStamp(const SurfaceMap& map, std::vector<uint8_t>& px, const Matrix4x4& m,
              const PaintStamp::Sphere& s, const std::vector<uint8_t>* mask) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(s.radius > 0) || !(s.opacity > 0)) return;
    constexpr int kBins = 1024;
    std::array<float, kBins> shape;
    const float hardness = s.hardness > 0 ? s.hardness : 1.0f;
    const float opacity = std::min(s.opacity, 1.0f);
    // The falloff 1 - (d / radius)^hardness is tabulated over the squared distance and sampled at
    // the middle of each bin. With hardness 2, bin 256 holds 1 - 256.5 / 1024, about 0.75.
    for (int i = 0; i < kBins; ++i)
        shape[size_t(i)] = 1.0f - std::pow(std::sqrt((float(i) + 0.5f) / float(kBins)), hardness);
    const float c[4] = {s.color.r * 255.0f, s.color.g * 255.0f, s.color.b * 255.0f,
                        s.color.a * 255.0f};
    const Matrix4x4 worldToLocal = m.inverse();
    const Vector3 ax = m.MultiplyVector(Vector3::right), ay = m.MultiplyVector(Vector3::up),
                  az = m.MultiplyVector(Vector3::forward);
    const float sx = ax.magnitude(), sy = ay.magnitude(), sz = az.magnitude();
    const float tol = 1e-4f * std::max(sx, std::max(sy, sz));
    // True when the three axes are equally long and at right angles, within a small tolerance.
    // Requiring sx > 0 keeps a collapsed transform out of the division by sx below.
    const bool similar = std::fabs(sx - sy) <= tol && std::fabs(sx - sz) <= tol &&
                         std::fabs(Vector3::Dot(ax, ay)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ax, az)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ay, az)) <= tol * sx && sx > 0;
    const Vector3 centre = similar ? worldToLocal.MultiplyPoint3x4(s.position) : s.position;
    // At a uniform scale of 1.7, a world radius of 0.34 becomes 0.2 in mesh space.
    const float radius = similar ? s.radius / sx : s.radius;
    const float r2 = radius * radius, invR2 = 1.0f / r2;
    map.ForEach([&](const SurfaceMap::Texel& tx) {
        const Vector3 p = similar ? tx.position : m.MultiplyPoint3x4(tx.position);
        const float dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        // A texel exactly on the radius is left out.
        if (!(d2 < r2)) return;
        // The ratio can round up to 1 for a texel just inside the edge, which would index bin
        // 1024, so the index is capped at 1023.
        float k = shape[size_t(std::min(kBins - 1, int(d2 * invR2 * float(kBins))))] * opacity;
        if (mask) {
            const int mv = (*mask)[tx.index];
            if (mv == 0) return;
            k *= float(mv) * (1.0f / 255.0f);
        }
        if (k <= 0) return;
        RefBlend(&px[size_t(tx.index) * 4], c, k, s.blend);
    });
}

struct Case {
    const char* name;
    Vector3 scale;
    Vector3 euler;
    bool masked;
    int width = 128, height = 128;
};

using Simd = PaintStamp::Simd;

class PaintStampReferenceTest : public PaintTest,
                                public ::testing::WithParamInterface<std::tuple<Case, Simd>> {
protected:
    // The lane width is a static setting that outlives the test, so it is put back even after a
    // failed assertion.
    void TearDown() override {
        PaintStamp::SetSimd(Simd::Auto);
        PaintTest::TearDown();
    }
};

TEST_P(PaintStampReferenceTest, RandomStampsMatchThePlainStampByteForByte) {
    const Case& cs = std::get<0>(GetParam());
    PaintStamp::SetSimd(std::get<1>(GetParam()));
    const int width = cs.width, height = cs.height;
    const Plate plate{12, 0.4f};
    PaintableTexture* layer = Layer(plate.Build(), width, height);
    layer->transform()->SetLocalScale(cs.scale);
    layer->transform()->SetEulerAngles(cs.euler);
    layer->transform()->SetPosition({0.3f, -0.2f, 1.0f});
    // The fixed seed gives a case the same content and stamps at each lane width, so a failure at
    // one width can be compared with the others.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 3);
    // Layer content: each texel transparent, opaque or partly covered, random colour.
    const auto raw = layer->current()->GetRawTextureData();
    for (size_t p = 0; p < raw.size(); p += 4) {
        for (int i = 0; i < 3; ++i) raw[p + size_t(i)] = uint8_t(byte(rng));
        const int kind = pick(rng);
        // A quarter of the texels are transparent, a quarter opaque and about half get a random
        // alpha. Transparent ones keep a random colour, which AlphaOver must ignore and Replace
        // blends from.
        raw[p + 3] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(byte(rng));
    }
    std::vector<uint8_t> maskBytes;
    if (cs.masked) {
        // The mask has the layer's size, so RefStamp can look up its alpha by texel index without
        // any filtering.
        auto mask = std::make_shared<Texture2D>(width, height);
        std::vector<Color32> m(size_t(width) * size_t(height));
        for (auto& v : m) {
            const int kind = pick(rng);
            v = {255, 255, 255, uint8_t(kind == 0 ? 0 : kind == 1 ? 255 : byte(rng))};
            maskBytes.push_back(v.a);
        }
        mask->SetPixels32(m);
        mask->Apply();
        layer->localMaskTexture = mask;
    }
    auto map = layer->surfaceMap();
    ASSERT_TRUE(map);
    const Matrix4x4 l2w = layer->transform()->localToWorldMatrix();
    std::vector<uint8_t> expected(raw.begin(), raw.end());
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 120; ++i) {
        SCOPED_TRACE(i);
        PaintStamp::Sphere s;
        const Vector3 local = plate.Surface(unit(rng), unit(rng));
        // The centre is shifted by up to 0.05 along z, so it often lies slightly off the surface.
        s.position = l2w.MultiplyPoint3x4(local) + Vector3{0, 0, (unit(rng) - 0.5f) * 0.1f};
        s.radius = 0.02f + unit(rng) * 0.6f;
        // A hardness of 0 takes the fallback to 1, and the opacity of 1.5 below takes the cap at
        // 1.
        s.hardness = i % 5 == 0 ? 0.0f : 0.3f + unit(rng) * 6;
        s.opacity = i % 7 == 0 ? 1.5f : unit(rng);
        s.color = Color{unit(rng), unit(rng), unit(rng), i % 3 == 0 ? 1.0f : unit(rng)};
        s.blend = i % 4 == 3 ? PaintBlendMode::Replace : PaintBlendMode::AlphaOver;
        const std::vector<uint8_t> before = Bytes(*layer);
        // The expected bytes are never reset, so each stamp lands on the result of those before
        // it. The assertion below stops at the first mismatch, as later ones would only repeat it.
        RefStamp(*map, expected, l2w, s, cs.masked ? &maskBytes : nullptr);
        const bool changed = PaintStamp::Apply(*layer, s);
        const std::vector<uint8_t> after = Bytes(*layer);
        ASSERT_EQ(after, expected);
        // Apply must report changed bytes, not touched texels: a stamp too weak to alter a byte
        // has to return false.
        EXPECT_EQ(changed, after != before);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Case, Simd>>& info) {
    // Indexed by the enum's value, so the order must follow Simd. Names use only letters, digits
    // and underscores, as GoogleTest requires, for example Masked_Sse2.
    static const char* const kSimd[] = {"Auto", "Scalar", "Sse2", "Avx2"};
    return std::string(std::get<0>(info.param).name) + "_" + kSimd[int(std::get<1>(info.param))];
}

// Every lane width (one the CPU lacks runs the widest it has).
INSTANTIATE_TEST_SUITE_P(
    Transforms, PaintStampReferenceTest,
    ::testing::Combine(
        ::testing::Values(Case{"Plain", {1, 1, 1}, {0, 0, 0}, false},
                          Case{"TurnedScaled", {1.7f, 1.7f, 1.7f}, {20, 35, 10}, false},
                          Case{"Masked", {1, 1, 1}, {0, 10, 0}, true},
                          Case{"Stretched", {1.0f, 2.5f, 0.6f}, {5, 0, 30}, true},
                          // Tile rows reaching past the right edge.
                          Case{"OddSize", {1, 1, 1}, {0, 0, 0}, true, 101, 77}),
        ::testing::Values(Simd::Scalar, Simd::Sse2, Simd::Avx2)),
    CaseName);

}  // namespace

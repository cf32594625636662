#include "engine/paint/PaintStamp.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

inline uint8_t ToByte(float v) {
    return uint8_t(v <= 0 ? 0 : (v >= 255 ? 255 : int(v + 0.5f)));
}

inline uint32_t Load(const uint8_t* d) {
    uint32_t v;
    std::memcpy(&v, d, 4);
    return v;
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// `c` is the paint in 0..255 per channel; `k` the strength in 0..1; `w` the texel as stored (r in
// the lowest byte). Worked on a word and stored once: byte stores read back as a word stall.
inline uint32_t Blend(uint32_t w, const float c[4], float k, PaintBlendMode mode) {
    const float d0 = float(w & 0xFF), d1 = float((w >> 8) & 0xFF), d2 = float((w >> 16) & 0xFF),
                d3 = float(w >> 24);
    if (mode == PaintBlendMode::Replace)
        return Pack(ToByte(d0 + (c[0] - d0) * k), ToByte(d1 + (c[1] - d1) * k),
                    ToByte(d2 + (c[2] - d2) * k), ToByte(d3 + (c[3] - d3) * k));
    const float a = k * (c[3] * (1.0f / 255.0f));
    if (a <= 0) return w;
    const float da = d3 * (1.0f / 255.0f);
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    if (outA <= 0) return w;
    const float inv = 1.0f / outA;
    return Pack(ToByte((c[0] * a + d0 * keep) * inv), ToByte((c[1] * a + d1 * keep) * inv),
                ToByte((c[2] * a + d2 * keep) * inv), ToByte(outA * 255.0f));
}

inline void Store(uint8_t* d, uint32_t v) {
    std::memcpy(d, &v, 4);
}

// Local box around a world box.
void LocalBox(const Matrix4x4& worldToLocal, Vector3 wlo, Vector3 whi, Vector3& lo, Vector3& hi) {
    for (int i = 0; i < 8; ++i) {
        Vector3 p{(i & 1) ? whi.x : wlo.x, (i & 2) ? whi.y : wlo.y, (i & 4) ? whi.z : wlo.z};
        Vector3 l = worldToLocal.MultiplyPoint3x4(p);
        lo = i == 0 ? l : Vector3::Min(lo, l);
        hi = i == 0 ? l : Vector3::Max(hi, l);
    }
}

struct Target {
    std::shared_ptr<const SurfaceMap> map;
    uint8_t* px = nullptr;
    int width = 0;
    Matrix4x4 localToWorld;
    MaskSampler mask;
};

bool Prepare(PaintableTexture& layer, Target& t, bool preview = false) {
    t.map = layer.surfaceMap();
    const auto& content = preview ? layer.PreviewCanvas() : layer.current();
    if (!t.map || !content || !layer.transform()) return false;
    t.px = content->GetRawTextureData().data();
    t.width = layer.contentWidth();
    t.localToWorld = layer.transform()->localToWorldMatrix();
    t.mask = layer.localMask();
    return true;
}

}  // namespace

bool PaintStamp::Apply(PaintableTexture& layer, const Sphere& s) {
    if (!(s.radius > 0) || !(s.opacity > 0)) return false;
    Target t;
    if (!Prepare(layer, t)) return false;

    // Fall-off by squared distance, so the loop needs no square root or power.
    // Kept between stamps: a brush's hardness rarely changes mid-stroke.
    constexpr int kBins = 1024;
    thread_local std::array<float, kBins> shape;
    thread_local float shapeHardness = -1;
    const float hardness = s.hardness > 0 ? s.hardness : 1.0f;
    const float opacity = std::min(s.opacity, 1.0f);
    if (hardness != shapeHardness) {
        for (int i = 0; i < kBins; ++i) {
            float dist = std::sqrt((float(i) + 0.5f) / float(kBins));
            shape[size_t(i)] = 1.0f - std::pow(dist, hardness);
        }
        shapeHardness = hardness;
    }
    const float c[4] = {s.color.r * 255.0f, s.color.g * 255.0f, s.color.b * 255.0f,
                        s.color.a * 255.0f};
    const Vector3 r{s.radius, s.radius, s.radius};
    const Matrix4x4 worldToLocal = t.localToWorld.inverse();
    Vector3 lo, hi;
    LocalBox(worldToLocal, s.position - r, s.position + r, lo, hi);
    const Matrix4x4& m = t.localToWorld;

    // Under a rotation, translation and uniform scale the ball stays a ball in mesh space: test
    // there and skip transforming every texel.
    const Vector3 ax = m.MultiplyVector(Vector3::right), ay = m.MultiplyVector(Vector3::up),
                  az = m.MultiplyVector(Vector3::forward);
    const float sx = ax.magnitude(), sy = ay.magnitude(), sz = az.magnitude();
    const float tol = 1e-4f * std::max(sx, std::max(sy, sz));
    const bool similar = std::fabs(sx - sy) <= tol && std::fabs(sx - sz) <= tol &&
                         std::fabs(Vector3::Dot(ax, ay)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ax, az)) <= tol * sx &&
                         std::fabs(Vector3::Dot(ay, az)) <= tol * sx && sx > 0;
    const Vector3 centre = similar ? worldToLocal.MultiplyPoint3x4(s.position) : s.position;
    const float radius = similar ? s.radius / sx : s.radius;
    const float r2 = radius * radius, invR2 = 1.0f / r2;
    // Most texels get the unmasked strength of their fall-off bin and are either clear or
    // opaque: what a bin does to those two is worked out once a stamp, on first use, with the
    // very operations of Blend, so the texel needs no divide and the bytes stay the same.
    struct BinEffect {
        uint32_t stamp = 0;
        float k = 0;
        bool skip = true;        // leaves every texel alone (no strength)
        uint32_t overClear = 0;  // the result over a texel of alpha 0
        float a = 0, keepOpaque = 0, invOpaque = 0;
        uint8_t alphaOpaque = 0;
        bool skipOpaque = true;  // leaves a texel of alpha 255 alone
    };
    thread_local std::array<BinEffect, kBins> effects;
    thread_local uint32_t stampSerial = 0;
    if (++stampSerial == 0) {
        for (BinEffect& e : effects) e.stamp = 0;
        stampSerial = 1;
    }
    const uint32_t serial = stampSerial;
    BinEffect* const binEffects = effects.data();
    const float* const falloff = shape.data();
    const bool over = s.blend != PaintBlendMode::Replace;
    const bool masked = t.mask.active();
    // The mask's full value, as the general path scales by it.
    const float fullMask = float(255) * (1.0f / 255.0f);
    auto effect = [&](int bin) __attribute__((noinline))->const BinEffect& {
        BinEffect& e = binEffects[bin];
        if (e.stamp == serial) return e;
        e.stamp = serial;
        float k = falloff[bin] * opacity;
        if (masked) k *= fullMask;
        e.k = k;
        e.skip = k <= 0;
        e.skipOpaque = true;
        if (e.skip) return e;
        const float a = k * (c[3] * (1.0f / 255.0f));
        e.a = a;
        if (a <= 0) {
            e.skip = true;
            return e;
        }
        e.overClear = Blend(0, c, k, s.blend);
        const float da = float(uint8_t(255)) * (1.0f / 255.0f);
        const float keep = da * (1.0f - a);
        const float outA = a + keep;
        if (outA <= 0) return e;
        e.keepOpaque = keep;
        e.invOpaque = 1.0f / outA;
        e.alphaOpaque = ToByte(outA * 255.0f);
        e.skipOpaque = false;
        return e;
    };
    PaintRect changed;
    // Inlined into the tile walk: a call per texel costs as much as the blend.
    auto paint = [&](const SurfaceMap::Texel& tx, float d2) __attribute__((always_inline)) {
        const int x = tx.x, y = tx.y;
        const int bin = std::min(kBins - 1, int(d2 * invR2 * float(kBins)));
        uint8_t* d = t.px + size_t(tx.index) * 4;
        const uint32_t before = Load(d);
        int mv = 255;
        if (masked) {
            mv = t.mask.At(x, y);
            if (mv == 0) return;
        }
        if (over && mv == 255) [[likely]] {
            const BinEffect& e = binEffects[bin].stamp == serial ? binEffects[bin] : effect(bin);
            if (e.skip) return;
            const uint32_t da = before >> 24;
            uint32_t after;
            if (da == 0) {
                after = e.overClear;
            } else if (da == 255) {
                if (e.skipOpaque) return;
                const float a = e.a, keep = e.keepOpaque, inv = e.invOpaque;
                after = Pack(ToByte((c[0] * a + float(before & 0xFF) * keep) * inv),
                             ToByte((c[1] * a + float((before >> 8) & 0xFF) * keep) * inv),
                             ToByte((c[2] * a + float((before >> 16) & 0xFF) * keep) * inv),
                             e.alphaOpaque);
            } else {
                after = Blend(before, c, e.k, s.blend);
            }
            if (after != before) {
                Store(d, after);
                changed.Add(x, y);
            }
            return;
        }
        float k = falloff[bin] * opacity;
        if (masked) k *= float(mv) * (1.0f / 255.0f);
        if (k <= 0) return;
        const uint32_t after = Blend(before, c, k, s.blend);
        if (after != before) {
            Store(d, after);
            changed.Add(x, y);
        }
    };
    if (similar) {
        t.map->ForEachNear(lo, hi, [&](const SurfaceMap::Texel& tx) {
            const float dx = tx.position.x - centre.x, dy = tx.position.y - centre.y,
                        dz = tx.position.z - centre.z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            if (d2 < r2) paint(tx, d2);
        });
    } else {
        t.map->ForEachNear(lo, hi, [&](const SurfaceMap::Texel& tx) {
            const Vector3 p = m.MultiplyPoint3x4(tx.position);
            const float dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
            const float d2 = dx * dx + dy * dy + dz * dz;
            if (d2 < r2) paint(tx, d2);
        });
    }
    layer.NotifyPainted(changed);
    return !changed.empty();
}

bool PaintStamp::Apply(PaintableTexture& layer, const Decal& dc) {
    return ApplyDecal(layer, dc, false);
}

bool PaintStamp::Preview(PaintableTexture& layer, const Decal& dc) {
    return ApplyDecal(layer, dc, true);
}

bool PaintStamp::ApplyDecal(PaintableTexture& layer, const Decal& dc, bool preview) {
    if (!(dc.size.x > 0) || !(dc.size.y > 0) || !(dc.depth > 0) || !(dc.opacity > 0)) return false;
    Target t;
    if (!Prepare(layer, t, preview)) return false;
    TexelView shape = dc.shape ? dc.shape->GetTexelView() : TexelView{};
    const FilterMode filter = dc.shape ? dc.shape->filterMode : FilterMode::Point;

    const Quaternion inv = Quaternion::Inverse(dc.rotation.normalized());
    const float rad = dc.angle * 0.017453292519943295f;
    const float ca = std::cos(rad), sa = std::sin(rad);
    const float halfDepth = dc.depth * 0.5f;
    const float ext =
        0.5f * std::sqrt(dc.size.x * dc.size.x + dc.size.y * dc.size.y + dc.depth * dc.depth);
    const Vector3 e{ext, ext, ext};
    Vector3 lo, hi;
    LocalBox(t.localToWorld.inverse(), dc.position - e, dc.position + e, lo, hi);
    const float opacity = std::min(dc.opacity, 1.0f);
    const Matrix4x4& m = t.localToWorld;
    PaintRect changed;
    t.map->ForEachNear(lo, hi, [&](const SurfaceMap::Texel& tx) {
        const Vector3 p = inv * (m.MultiplyPoint3x4(tx.position) - dc.position);
        if (!(std::fabs(p.z) <= halfDepth)) return;
        // Undo the decal's turn about its axis, then into 0..1 across the box.
        const float lx = p.x * ca + p.y * sa, ly = -p.x * sa + p.y * ca;
        const float u = lx / dc.size.x + 0.5f, v = ly / dc.size.y + 0.5f;
        if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) return;
        Color sc = shape.empty() ? Color::white
                                 : Texture::Sample(shape, u, v, TextureWrapMode::Clamp, filter);
        float k = sc.a * opacity;
        const int x = tx.x, y = tx.y;
        if (t.mask.active()) {
            const int mv = t.mask.At(x, y);
            if (mv == 0) return;
            k *= float(mv) * (1.0f / 255.0f);
        }
        if (k <= 0) return;
        const float c[4] = {sc.r * dc.color.r * 255.0f, sc.g * dc.color.g * 255.0f,
                            sc.b * dc.color.b * 255.0f, dc.color.a * 255.0f};
        uint8_t* d = t.px + size_t(tx.index) * 4;
        const uint32_t before = Load(d);
        const uint32_t after = Blend(before, c, k, dc.blend);
        if (after != before) {
            Store(d, after);
            changed.Add(x, y);
        }
    });
    if (preview)
        layer.NotifyPreviewPainted();
    else
        layer.NotifyPainted(changed);
    return !changed.empty();
}

}  // namespace engine

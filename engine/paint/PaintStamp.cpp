#include "engine/paint/PaintStamp.h"

#include <array>
#include <cmath>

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

// `c` is the paint in 0..255 per channel; `k` the strength in 0..1.
inline void Blend(uint8_t* d, const float c[4], float k, PaintBlendMode mode) {
    if (mode == PaintBlendMode::Replace) {
        for (int i = 0; i < 4; ++i) d[i] = ToByte(float(d[i]) + (c[i] - float(d[i])) * k);
        return;
    }
    const float a = k * (c[3] * (1.0f / 255.0f));
    if (a <= 0) return;
    const float da = float(d[3]) * (1.0f / 255.0f);
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    if (outA <= 0) return;
    const float inv = 1.0f / outA;
    for (int i = 0; i < 3; ++i) d[i] = ToByte((c[i] * a + float(d[i]) * keep) * inv);
    d[3] = ToByte(outA * 255.0f);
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
    PaintRect changed;
    auto paint = [&](const SurfaceMap::Texel& tx, float d2) {
        const int x = tx.x, y = tx.y;
        float k = shape[size_t(std::min(kBins - 1, int(d2 * invR2 * float(kBins))))] * opacity;
        if (t.mask.active()) {
            const int mv = t.mask.At(x, y);
            if (mv == 0) return;
            k *= float(mv) * (1.0f / 255.0f);
        }
        if (k <= 0) return;
        uint8_t* d = t.px + size_t(tx.index) * 4;
        const uint32_t before =
            uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
        Blend(d, c, k, s.blend);
        const uint32_t after =
            uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
        if (after != before) changed.Add(x, y);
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
        const uint8_t b0 = d[0], b1 = d[1], b2 = d[2], b3 = d[3];
        Blend(d, c, k, dc.blend);
        if (d[0] != b0 || d[1] != b1 || d[2] != b2 || d[3] != b3) changed.Add(x, y);
    });
    if (preview)
        layer.NotifyPreviewPainted();
    else
        layer.NotifyPainted(changed);
    return !changed.empty();
}

}  // namespace engine

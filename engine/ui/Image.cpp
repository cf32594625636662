/*
 * Turns an image's rect, sprite and fill settings into coloured quads and triangles.
 * OnPopulateMesh clears the mesh, works out which part of the texture the sprite covers, and hands
 * the rect and those UVs to one of three generators; a sliced image without a border falls back to
 * the simple one. The generators only append, so returning early leaves the mesh empty. The native
 * size, the preferred size and the sliced borders all turn sprite pixels into canvas units through
 * pixelsPerUnit.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    const float a = Mathf::Clamp01(amount);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    float ref = 100.0f;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    const float sppu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const float m = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
    // pixels take 32 units. A reference of zero or less gives 1 instead of a division by zero.
    return ref > 0 ? sppu / ref * m : 1.0f;
}

const Texture* Image::mainTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    const float ppu = pixelsPerUnit();
    // Bringing the anchors together first makes sizeDelta the size itself, not an addition to the
    // span between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size() / ppu);
}

float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0;
}
float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0;
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite_ && sprite_->texture()) {
        const Rect tr = sprite_->textureRect();
        const float tw = float(sprite_->texture()->width()),
                    th = float(sprite_->texture()->height());
        if (tw > 0 && th > 0) {
            // Texture pixels become 0..1 coordinates: a sprite at x 64 to 128 in a texture 256
            // wide gets u 0.25 to 0.5.
            uvMin = {tr.xMin() / tw, tr.yMin() / th};
            uvMax = {tr.xMax() / tw, tr.yMax() / th};
        }
    }
    switch (type) {
        case Type::Sliced:
            if (sprite_ && sprite_->border() != Vector4{}) {
                GenerateSliced(mesh, r, uvMin, uvMax);
                return;
            }
            break;
        case Type::Filled:
            GenerateFilled(mesh, r, uvMin, uvMax);
            return;
        default:
            break;
    }
    GenerateSimple(mesh, r, uvMin, uvMax);
}

void Image::GenerateSimple(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const {
    if (preserveAspect && sprite_ && sprite_->rect().height > 0 && r.height > 0 && r.width > 0) {
        const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform()->pivot();
        if (spriteRatio > rectRatio) {
            // A 200x100 sprite in a 100x100 rect has ratio 2 against 1, so the height becomes 50;
            // with pivot.y 0.5 the quad shifts by 25 and stays centred.
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    mesh.AddQuad(r.min(), r.max(), uvMin, uvMax, color());
}

void Image::GenerateSliced(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const {
    const Vector4 b = sprite_->border();  // left, bottom, right, top in pixels
    const float ppu = pixelsPerUnit();
    float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
    // Borders wider than the rect shrink in proportion.
    if (l + ri > r.width && l + ri > 0) {
        const float k = r.width / (l + ri);
        l *= k;
        ri *= k;
    }
    if (bo + t > r.height && bo + t > 0) {
        const float k = r.height / (bo + t);
        bo *= k;
        t *= k;
    }
    const Rect sr = sprite_->rect();
    const Vector2 uvSize = uvMax - uvMin;
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    // The UV cuts use the unshrunk border as a share of the sprite's size, so a corner in a small
    // rect is squeezed, not cropped.
    const float us[4] = {uvMin.x, uvMin.x + uvSize.x * (sr.width > 0 ? b.x / sr.width : 0),
                         uvMax.x - uvSize.x * (sr.width > 0 ? b.z / sr.width : 0), uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + uvSize.y * (sr.height > 0 ? b.y / sr.height : 0),
                         uvMax.y - uvSize.y * (sr.height > 0 ? b.w / sr.height : 0), uvMax.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A zero border, or borders that meet, leaves a row or column without area, which gets
            // no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                         {us[x + 1], vs[y + 1]}, color());
        }
}

void Image::GenerateFilled(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const {
    const float f = fillAmount_;
    if (f <= 0) return;
    const Vector2 uvSize = uvMax - uvMin;
    auto uvAt = [&](Vector2 p) {
        // UVs follow a point's place in the whole rect, so a partial fill uncovers the picture
        // instead of squeezing it.
        const Vector2 n{r.width != 0 ? (p.x - r.x) / r.width : 0,
                        r.height != 0 ? (p.y - r.y) / r.height : 0};
        return uvMin + uvSize * n;
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 mn = r.min(), mx = r.max();
        const float len = mx[axis] - mn[axis];
        // Origin 1 holds the bar at the right or top: at 0.25 a rect 200 wide shows its last 50
        // units.
        if (fillOrigin == 1)
            mn[axis] = mx[axis] - len * f;
        else
            mx[axis] = mn[axis] + len * f;
        mesh.AddQuad(mn, mx, uvAt(mn), uvAt(mx), color());
        return;
    }
    // Radial: quarter pieces around the centre (a corner, an edge midpoint or the middle),
    // swept in turn; each piece fills by its angle in its own normalised square, so the fill
    // reads the same on any aspect.
    Vector2 c;
    float lo = 0, span = 360;
    const int o = fillOrigin & 3;
    if (fillMethod == FillMethod::Radial90) {
        // Start angles in degrees, 0 pointing right and growing counterclockwise, chosen to keep
        // the sweep inside the rect: from the top-left corner, 270 to 360 runs from down to right.
        static const float los[4] = {0, 270, 180, 90};
        const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        c = corners[o];
        lo = los[o];
        span = 90;
    } else if (fillMethod == FillMethod::Radial180) {
        static const float los[4] = {0, -90, 180, 90};
        const Vector2 mids[4] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        c = mids[o];
        lo = los[o];
        span = 180;
    } else {
        static const float starts[4] = {270, 0, 90, 180};
        c = r.center();
        lo = starts[o];
        span = 360;
    }
    float a0 = lo;
    float dir = 1;
    if (fillClockwise) {
        dir = -1;
        // Clockwise starts at the far end of the span and runs back: a quarter at the bottom-left
        // goes from 90 to 0. A full circle begins and ends at the same angle, so it keeps its
        // start.
        if (span < 360) a0 = lo + span;
    }
    // From the centre to the rect's edge along a multiple of 90 degrees.
    auto edge = [&](float angle) -> Vector2 {
        // Adding 4 brings negative angles into 0..3: -90 gives -1, then 3, which is down.
        const int k = ((int(std::lround(angle / 90.0f)) % 4) + 4) % 4;
        switch (k) {
            case 0:
                return {r.xMax() - c.x, 0};
            case 1:
                return {0, r.yMax() - c.y};
            case 2:
                return {r.xMin() - c.x, 0};
            default:
                return {0, r.yMin() - c.y};
        }
    };
    const int pieces = int(span / 90.0f);
    const uint32_t ci = mesh.AddVertex(c, color(), uvAt(c));
    for (int i = 0; i < pieces; ++i) {
        // A fill of 0.6 over four pieces is 2.4, so they get 1, 1 and 0.4, and the fourth ends the
        // loop.
        const float fi = Mathf::Clamp01(f * float(pieces) - float(i));
        if (fi <= 0) break;
        const Vector2 U = edge(a0 + dir * 90.0f * float(i));
        const Vector2 V = edge(a0 + dir * 90.0f * float(i + 1));
        if (U.sqrMagnitude() < 1e-10f || V.sqrMagnitude() < 1e-10f) continue;
        auto at = [&](float u, float v) {
            const Vector2 p = c + U * u + V * v;
            return mesh.AddVertex(p, color(), uvAt(p));
        };
        const float theta = fi * 90.0f * Mathf::Deg2Rad;
        const uint32_t first = at(1, 0);
        if (fi <= 0.5f) {
            mesh.AddTriangle(ci, first, at(1, std::tan(theta)));
        } else {
            // Past 45 degrees the cut leaves the side u = 1 and meets v = 1, so the piece needs
            // the corner and a second triangle: 0.75 is 67.5 degrees and ends at u = 0.41. A full
            // piece takes 0 directly, as the tangent is undefined at 90 degrees.
            const uint32_t corner = at(1, 1);
            mesh.AddTriangle(ci, first, corner);
            mesh.AddTriangle(ci, corner, at(fi >= 1 ? 0 : 1 / std::tan(theta), 1));
        }
    }
}

}  // namespace engine

/*
 * Computes a colour per texel as the product of a vertical and a horizontal ramp and hands the
 * result to the fade as its blend texture. The setters rebake on change; code writing the public
 * fields directly has to call Refresh.
 */
#include "game/tools/FourColorGradient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {
// One ramp at parameter position `pos` (0..1 of the side, `index` / `size` in texels).
Color Ramp(int index, int size, float zoneMin, float zoneMax, float offset, Color from, Color to) {
    // With size 100, zone 0.25 to 0.75 and offset 0.25, index 50 gives (50 - 25) / 50 + 0.25 =
    // 0.75. Outside the zone the end colours apply and the offset has no effect.
    const float v = float(index) / float(size);
    if (v < zoneMin) return from;
    if (v > zoneMax) return to;
    const float span = (zoneMax - zoneMin) * float(size);
    // An empty zone is a hard edge: no division by zero.
    const float t = span > 0 ? (float(index) - zoneMin * float(size)) / span + offset : 1.0f;
    return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

void FourColorGradient::SetColor(Color& field, Color c) {
    if (Same(field, c)) return;
    field = c;
    CopyTexture();
}

void FourColorGradient::SetOffset(float& field, float v) {
    if (v == field) return;
    field = std::clamp(v, -1.0f, 1.0f);
    CopyTexture();
}

void FourColorGradient::CopyTexture() {
    ++bakes_;
    PaintableTexture* layer = m_PaintableTexture.Get();
    std::shared_ptr<Texture2D> copy = layer ? layer->GetReadableCopy() : nullptr;
    if (!copy) {
        Log::Get("FourColorGradient").error("no paintable texture to bake into");
        return;
    }
    const int w = copy->width(), h = copy->height();
    for (int j = 0; j < h; ++j) {
        // Depends on the row alone, so it is computed once per row; row 0 is the bottom.
        const Color vertical = Ramp(j, h, m_gradientZoneMinVertical, m_gradientZoneMaxVertical,
                                    m_gradientOffsetVertical, m_colorBottom, m_colorTop);
        for (int i = 0; i < w; ++i) {
            const Color horizontal =
                Ramp(i, w, m_gradientZoneMinHorizontal, m_gradientZoneMaxHorizontal,
                     m_gradientOffsetHorizontal, m_colorLeft, m_colorRight);
            // White is neutral in the product, so a side left white does not alter the other ramp.
            // Alpha is forced to 1 whatever the colours hold.
            Color c = vertical * horizontal;
            c.a = 1;
            copy->SetPixel(i, j, c);
        }
    }
    copy->Apply();
    if (GradualFade* fade = m_GradientFade.Get()) fade->blendTexture = copy;
}

/*
 * Saves a rectangle's scale, size and position on waking, picks a scale and offset from the
 * screen's height-to-width ratio, and writes the adapted values back. Scale, position and explicit
 * size are computed from the saved values, so another call does not compound them.
 */
#include "foundation/ui/IOSAdaptorHelper.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void IOSAdaptorHelper::Awake() {
    rect = dynamic_cast<RectTransform*>(transform());
    RectTransform* r = rect.Get();
    if (!r) {
        Log::Get("IOSAdaptorHelper")
            .error("'{}' has no rect transform; nothing is adapted", gameObject()->name);
        // The reference stays null, so later HandleAdaptor calls change nothing.
        return;
    }
    oriVector = r->localScale();
    oriSize = r->sizeDelta();
    oriPos = r->anchoredPosition();
    HandleAdaptor();
}

float IOSAdaptorHelper::GetAdaptionScale() {
    const Resolution res = Screen::currentResolution();
    const float w = float(Screen::width()), h = float(Screen::height());
    if (res.width <= 0 || h <= 0) return 1.0f;
    // A 1080 x 2400 resolution with a 1080 x 2160 screen gives 1200 / 1080, about 1.11; equal
    // proportions give about 1.
    return std::round(float(res.height) / h * w) / float(res.width);
}

void IOSAdaptorHelper::HandleAdaptor() {
    // With OnlyAdaptorIOS off, the 1.11 above becomes a factor of 0.9 on the chosen scale.
    const float f = OnlyAdaptorIOS ? 1.0f : 1.0f / GetAdaptionScale();
    const float w = float(Screen::width());
    const float r = w > 0 ? float(Screen::height()) / w : 0.0f;
    float s = Iphone8Scale;
    Vector2 o = Iphone8Offset;
    // 2400 / 1080 = 2.22 takes the first case and 2048 / 1536 = 1.33 the second. A ratio of 1.6
    // takes the third only if AdaptorAndroidIpad is set; 1.78 keeps the Iphone8 values.
    if (r > 2.0f) {
        s = IphoneXScale;
        o = IphoneXOffset;
    } else if (r < 1.4f) {
        s = IpadScale;
        o = IpadOffset;
    } else if (AdaptorAndroidIpad && r <= 1.7f) {
        s = AndroidIpadScale;
        o = AndroidIpadOffset;
    }
    HandleAdaptor(f * s, o.x, o.y);
}

void IOSAdaptorHelper::HandleAdaptor(float s, float ox, float oy) {
    RectTransform* r = rect.Get();
    // A zero scale would be a divisor below, so it leaves even the position alone.
    if (!r || s == 0) return;
    r->SetAnchoredPosition(oriPos + Vector2{ox, oy});
    const Vector3 o = oriVector;
    if (OnlyY || OnlyX) {
        // OnlyY wins when both flags are set.
        const bool y = OnlyY;
        if (Type == AdaptorType::Scale || Type == AdaptorType::KeepSizeScale)
            r->SetLocalScale(y ? Vector3{o.x, o.y * s, o.z} : Vector3{o.x * s, o.y, o.z});
        if (Type == AdaptorType::Size)
            r->SetSizeDelta(y ? Vector2{oriSize.x, oriSize.y * s}
                              : Vector2{oriSize.x * s, oriSize.y});
        if (Type == AdaptorType::KeepSizeScale)
            r->SetSizeDelta(y ? Vector2{oriSize.x, oriSize.y / s}
                              : Vector2{oriSize.x / s, oriSize.y});
        return;
    }
    switch (Type) {
        case AdaptorType::Scale:
            r->SetLocalScale(o * s);
            break;
        case AdaptorType::Size:
            r->SetSizeDelta(oriSize * s);
            break;
        case AdaptorType::KeepSizeScale: {
            r->SetLocalScale(o * s);
            // KeepSizeScale divides the size by what the scale multiplies: 200 at 0.8 becomes 250,
            // drawn as 200 when the original scale is 1. A zero sizeDelta would stay zero, hence
            // the offsets below.
            if (r->sizeDelta() != Vector2{0, 0}) {
                r->SetSizeDelta(oriSize / s);
                break;
            }
            // A stretched rectangle: give back through its offsets what the scale took.
            const Vector2 pivot = r->pivot();
            const float width = r->rect().width, height = r->rect().height;
            // Tested first, so a top-left pivot adjusts only the bottom edge.
            if (pivot.y == 1) {
                r->SetOffsetMin({r->offsetMin().x, height * (s - o.y) / s});
            } else if (pivot.x == 0) {
                // Width 1000, original scale 1 and s 0.8 give 250: 1250 * 0.8 is 1000 again.
                r->SetOffsetMax({width * (o.x - s) / s, r->offsetMax().y});
                Log::Get("IOSAdaptorHelper").info("offsetMax {}", r->offsetMax().x);
            } else if (pivot.x == 0.5f) {
                // A centred pivot splits the same 250 into 125 on each side; the bottom offset is
                // set to 0.
                const float q = width * (o.x - s) / s * 0.5f;
                r->SetOffsetMax({q, r->offsetMax().y});
                r->SetOffsetMin({-q, 0});
            }
            break;
        }
    }
}

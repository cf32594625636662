/*
 * Wraps a pixel buffer or texture as a raw byte view and mixes single pixels into it. Both Of
 * overloads check the size first, then that the storage holds as much data as that size needs, and
 * set the view only when every check passes. Blend then writes through the pointer with no bounds
 * check, so callers must clip coordinates beforehand.
 */
#include "engine/paint/RasterTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/paint/ShapeRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
Logger& Logr() {
    return Log::Get("RasterTarget");
}
uint8_t To8(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

bool RasterTarget::CheckSize(int width, int height, const char* what) {
    // The product is taken in 64 bits; in plain int, two large sides could overflow before the
    // limit refuses them.
    if (width <= 0 || height <= 0 ||
        int64_t(width) * int64_t(height) > ShapeRasterizer::kMaxPixels) {
        Logr().error("{}: refused target size {} x {}", what, width, height);
        return false;
    }
    return true;
}

bool RasterTarget::Of(RgbaBuffer& b, const char* what, RasterTarget& t) {
    if (!CheckSize(b.width, b.height, what)) return false;
    if (b.pixels.size() != size_t(b.width) * size_t(b.height)) {
        Logr().error("{}: buffer holds {} pixels, not {} x {}", what, b.pixels.size(), b.width,
                     b.height);
        return false;
    }
    t = RasterTarget{reinterpret_cast<uint8_t*>(b.pixels.data()), b.width, b.height, 4};
    return true;
}

bool RasterTarget::Of(Texture2D& tex, const char* what, RasterTarget& t) {
    if (!CheckSize(tex.width(), tex.height(), what)) return false;
    if (!tex.isReadable()) {
        Logr().error("{}: texture '{}' is not readable", what, tex.name);
        return false;
    }
    auto raw = tex.GetRawTextureData();
    if (raw.size() != size_t(tex.width()) * size_t(tex.height()) * size_t(tex.channels())) {
        Logr().error("{}: texture '{}' has no pixel data", what, tex.name);
        return false;
    }
    t = RasterTarget{raw.data(), tex.width(), tex.height(), tex.channels()};
    return true;
}

void RasterTarget::Blend(int x, int y, const Color& c, float alpha, RasterBlend mode) const {
    uint8_t* px = At(x, y);
    // Replace stores the given alpha as it is, so a half-covered edge pixel keeps nothing of what
    // lay beneath.
    if (mode == RasterBlend::Replace) {
        px[0] = To8(c.r), px[1] = To8(c.g), px[2] = To8(c.b);
        if (channels == 4) px[3] = To8(alpha);
        return;
    }
    if (alpha >= 1.0f) {  // opaque: the common inside of a shape
        px[0] = To8(c.r), px[1] = To8(c.g), px[2] = To8(c.b);
        if (channels == 4) px[3] = 255;
        return;
    }
    // A 3-channel target counts as opaque. White at alpha 0.5 over a fully transparent pixel gives
    // oa 0.5 and k 0, so the colour stays 0.5 / 0.5 = 1 and alpha is stored as 128.
    float da = channels == 4 ? px[3] / 255.0f : 1.0f;
    float oa = alpha + da * (1 - alpha);
    if (oa <= 0) return;
    float k = da * (1 - alpha);
    px[0] = To8((c.r * alpha + px[0] / 255.0f * k) / oa);
    px[1] = To8((c.g * alpha + px[1] / 255.0f * k) / oa);
    px[2] = To8((c.b * alpha + px[2] / 255.0f * k) / oa);
    if (channels == 4) px[3] = To8(oa);
}

}  // namespace engine

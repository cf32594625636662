/*
 * Keeps an image as one tightly packed byte buffer whose length matches width * height * channels.
 * The constructor and Reinitialize set format, size and buffer together, and the offset arithmetic
 * and bulk copies rely on that match. Block reads and writes pass through the readable and bounds
 * checks before touching a byte, so a refused call changes nothing. Writers alter only the bytes;
 * Apply then raises the update counter that tells others to look again. PNG work is handed to
 * ImageConversion.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("Texture2D");
}

bool ValidSize(int w, int h) {
    return w > 0 && h > 0 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize;
}

// Widens to size_t before multiplying. At the size limit an RGBA32 image takes 16384 * 16384 * 4 =
// 1073741824 bytes, which still fits 32 bits.
size_t ByteSize(int w, int h, TextureFormat f) {
    return size_t(w) * size_t(h) * (f == TextureFormat::RGBA32 ? 4u : 3u);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/)
    : format_(format) {
    // A constructor has no result to report failure with, so a bad size falls back to 1x1; the
    // buffer is then never empty and WrapCoord never divides by zero.
    if (!ValidSize(width, height)) {
        log().error("invalid texture size {}x{}; using 1x1", width, height);
        width = height = 1;
    }
    SetSize(width, height);
    // Zero bytes read back as transparent black in RGBA32 but as opaque black in RGB24, where
    // TexelView::At supplies alpha 255.
    pixels_.assign(ByteSize(width, height, format), 0);
}

bool Texture2D::CheckReadable(const char* what) const {
    if (readable_) return true;
    log().error("{}: texture '{}' is not readable", what, name);
    return false;
}

bool Texture2D::CheckBlock(const char* what, int x, int y, int w, int h, size_t count) const {
    // Comparing x with width() - w, after w is known not to be negative, avoids the overflow that
    // x + w could cause. With width 8 and w = 3, the last x accepted is 5.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > width() - w || y > height() - h) {
        log().error("{}: block ({}, {}) {}x{} outside texture '{}' {}x{}", what, x, y, w, h, name,
                    width(), height());
        return false;
    }
    if (count != size_t(w) * size_t(h)) {
        log().error("{}: {} colours given for a {}x{} block of texture '{}'", what, count, w, h,
                    name);
        return false;
    }
    return true;
}

// Does no bounds check: callers must pass an offset from Offset() for a texel inside the image.
// Alpha is dropped for RGB24, where a fourth byte would overwrite the next texel's red.
void Texture2D::StoreTexel(size_t offset, Color32 c) {
    uint8_t* p = pixels_.data() + offset;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (format_ == TextureFormat::RGBA32) p[3] = c.a;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable("GetPixel")) return Color::clear;
    TexelView view = GetTexelView();
    return view.At(WrapCoord(x, width(), wrapMode), WrapCoord(y, height(), wrapMode));
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable("SetPixel")) return;
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    StoreTexel(Offset(x, y), color);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) return Color::clear;
    return Sample(GetTexelView(), u, v, wrapMode, FilterMode::Bilinear);
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, width(), height());
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    if (!CheckReadable("GetPixels")) return {};
    // There is no caller's span to measure here, so the count is computed to match the block.
    // Clamping negatives to 0 keeps them from becoming huge sizes; CheckBlock still rejects them
    // by sign.
    if (!CheckBlock("GetPixels", x, y, bw, bh, size_t(std::max(bw, 0)) * size_t(std::max(bh, 0))))
        return {};
    std::vector<Color> out;
    out.reserve(size_t(bw) * size_t(bh));
    TexelView view = GetTexelView();
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) out.push_back(view.At(x + i, y + j));
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, width(), height(), colors);
}

void Texture2D::SetPixels(int x, int y, int bw, int bh, std::span<const Color> colors) {
    if (!CheckReadable("SetPixels") || !CheckBlock("SetPixels", x, y, bw, bh, colors.size()))
        return;
    size_t k = 0;
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) StoreTexel(Offset(x + i, y + j), colors[k++]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable("GetPixels32")) return {};
    std::vector<Color32> out(size_t(width()) * size_t(height()));
    if (format_ == TextureFormat::RGBA32) {
        // The straight copy relies on Color32 being four packed bytes in r, g, b, a order, the
        // layout StoreTexel writes.
        std::memcpy(out.data(), pixels_.data(), pixels_.size());
    } else {
        const uint8_t* p = pixels_.data();
        for (Color32& c : out) {
            c = {p[0], p[1], p[2], 255};
            p += 3;
        }
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (!CheckReadable("SetPixels32") ||
        !CheckBlock("SetPixels32", 0, 0, width(), height(), colors.size()))
        return;
    if (format_ == TextureFormat::RGBA32) {
        // CheckBlock has matched colors.size() to width * height, so the span holds exactly
        // pixels_.size() bytes.
        std::memcpy(pixels_.data(), colors.data(), pixels_.size());
        return;
    }
    uint8_t* p = pixels_.data();
    for (const Color32& c : colors) {
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
        p += 3;
    }
}

void Texture2D::SetPixels32(int x, int y, int bw, int bh, std::span<const Color32> colors) {
    if (!CheckReadable("SetPixels32") || !CheckBlock("SetPixels32", x, y, bw, bh, colors.size()))
        return;
    size_t k = 0;
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) StoreTexel(Offset(x + i, y + j), colors[k++]);
}

bool Texture2D::LoadRawTextureData(std::span<const uint8_t> data) {
    // The length must match the current format: a 2x2 texture takes 16 bytes as RGBA32 and 12 as
    // RGB24. On a mismatch the old pixels stay.
    if (data.size() != pixels_.size()) {
        log().error("LoadRawTextureData: {} bytes given, texture '{}' holds {}", data.size(), name,
                    pixels_.size());
        return false;
    }
    std::memcpy(pixels_.data(), data.data(), data.size());
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    // Only the flag changes; pixels_ stays allocated because GetTexelView goes on serving it to
    // samplers.
    if (makeNoLongerReadable) readable_ = false;
    IncrementUpdateCount();
}

bool Texture2D::Reinitialize(int w, int h) {
    return Reinitialize(w, h, format_);
}

bool Texture2D::Reinitialize(int w, int h, TextureFormat format, bool /*mipChain*/) {
    // Checked before any member changes, so a refused size leaves the old image whole.
    if (!ValidSize(w, h)) {
        log().error("Reinitialize: invalid size {}x{} for texture '{}'", w, h, name);
        return false;
    }
    format_ = format;
    SetSize(w, h);
    pixels_.assign(ByteSize(w, h, format), 0);
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RenderTexture* target =
        RenderTexture::active ? RenderTexture::active : Graphics::GetBackBuffer();
    if (!target || !target->IsCreated()) {
        log().error("ReadPixels: no render target to read from");
        return;
    }
    TexelView src = target->GetTexelView();
    // Round the source rect to whole pixels, as a pixel rect is what callers mean.
    int sx = int(std::lround(source.x)), sy = int(std::lround(source.y));
    int sw = int(std::lround(source.width)), sh = int(std::lround(source.height));
    // Source pixel (x, y) lands on (destX + x - sx, destY + y - sy); keep those inside both images.
    int x0 = std::max({sx, 0, sx - destX}),
        x1 = std::min({sx + sw, src.width, width() + sx - destX});
    int y0 = std::max({sy, 0, sy - destY}),
        y1 = std::min({sy + sh, src.height, height() + sy - destY});
    // First destination texel after clipping. With source.x = -2, width 5 and destX = 0, x0 = 0
    // and x1 = 3, so dx = 2: three columns land on 2 to 4 and the two missing on the left are
    // skipped.
    const int dx = destX + x0 - sx, dy = destY + y0 - sy;
    if (x1 - x0 != sw || y1 - y0 != sh)
        log().warning("ReadPixels: rect ({}, {}) {}x{} to ({}, {}) clipped to the images", sx, sy,
                      sw, sh, destX, destY);
    // The clipped range can be empty or inverted; leaving here keeps n positive before it is
    // widened to size_t for memcpy.
    if (x1 <= x0 || y1 <= y0) return;
    const int n = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        // The source is stepped at four bytes per pixel whatever this texture's format; the RGB24
        // branch below drops each fourth byte.
        const uint8_t* s = src.data + (size_t(y) * src.width + x0) * 4;
        uint8_t* d = pixels_.data() + Offset(dx, dy + (y - y0));
        if (format_ == TextureFormat::RGBA32) {
            std::memcpy(d, s, size_t(n) * 4);
        } else {
            for (int i = 0; i < n; ++i, s += 4, d += 3) d[0] = s[0], d[1] = s[1], d[2] = s[2];
        }
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
    return ImageConversion::LoadImage(*this, bytes, markNonReadable);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return ImageConversion::EncodeToPNG(*this);
}

TexelView Texture2D::GetTexelView() const {
    return {pixels_.data(), width(), height(), channels()};
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

// Read-only view of a texture's 8-bit pixels for samplers (rasteriser, Blit, painters):
// rows bottom-first, tightly packed, 3 (RGB) or 4 (RGBA) bytes per texel.
struct TexelView {
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int channels = 4;

    bool empty() const { return data == nullptr || width <= 0 || height <= 0; }
    // Texel at integer coordinates already inside the image.
    Color32 At(int x, int y) const {
        const uint8_t* p = data + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
        return channels == 4 ? Color32{p[0], p[1], p[2], p[3]} : Color32{p[0], p[1], p[2], 255};
    }
};

// Base of the image assets (Texture2D, RenderTexture): size, sampling state and a counter that
// grows whenever the pixels were changed, so renderers and painters can tell a texture moved on.
class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // Grows by one with each update of the pixels (Apply, a render, a Blit).
    uint32_t updateCount() const { return updateCount_; }
    void IncrementUpdateCount() { ++updateCount_; }

    // The current pixels; empty when the texture has none (e.g. a released render texture).
    virtual TexelView GetTexelView() const = 0;

    // Wrapped (or clamped) texel coordinates per this texture's wrap mode.
    static int WrapCoord(int c, int size, TextureWrapMode mode) {
        if (mode == TextureWrapMode::Clamp) return c < 0 ? 0 : (c >= size ? size - 1 : c);
        int m = c % size;
        return m < 0 ? m + size : m;
    }

    // Samples `view` at normalised (u, v), texel centres at (i + 0.5) / size, per wrap and filter.
    static Color Sample(const TexelView& view, float u, float v, TextureWrapMode wrap,
                        FilterMode filter);

protected:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 0;
    int height_ = 0;
    uint32_t updateCount_ = 0;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

// How a painter's colour meets the layer: straight-alpha "over", or a move of all four channels
// (alpha included) towards the colour by the stamp's strength.
enum class PaintBlendMode { AlphaOver = 0, Replace = 1 };

// Channel of a mask texture that gates painting or counting.
enum class PaintChannel { Red = 0, Green = 1, Blue = 2, Alpha = 3 };

// Texel rectangle, inclusive bounds; empty when x1 < x0.
struct PaintRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    void Add(int x, int y) {
        if (empty()) {
            x0 = x1 = x;
            y0 = y1 = y;
            return;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

// Told by a paintable texture when its content changes, so counters and fades touch only what
// moved. `Painted` names the texels a stamp changed; `Reset` means the whole content (and possibly
// its starting content) was made anew: activation, Replace, Undo, deactivation.
class PaintListener {
public:
    virtual void OnPaintableChanged(const PaintRect& rect) = 0;
    virtual void OnPaintableReset() = 0;

protected:
    ~PaintListener() = default;
};

// Samples one channel of a texture at texel (x, y) of a width x height grid (nearest texel; the
// texture may have another size). Reads the pixels as they are now, so a mask that is re-rendered
// (a render texture) is followed live. An empty texture reads as 1 everywhere.
class MaskSampler {
public:
    MaskSampler() = default;
    MaskSampler(const Texture* texture, PaintChannel channel, int width, int height) {
        if (!texture) return;
        view_ = texture->GetTexelView();
        if (view_.empty() || width <= 0 || height <= 0) {
            view_ = {};
            return;
        }
        channel_ = int(channel);
        if (view_.channels == 3 && channel_ == 3) {
            view_ = {};  // RGB has no alpha: everything passes
            return;
        }
        same_ = view_.width == width && view_.height == height;
        sx_ = float(view_.width) / float(width);
        sy_ = float(view_.height) / float(height);
    }
    bool active() const { return view_.data != nullptr; }
    // For row loops: when the texture has the grid's size, the channel byte of texel (0, y) and
    // the step between texels; null otherwise (use At).
    const uint8_t* Row(int y, int& stride) const {
        if (!view_.data || !same_) return nullptr;
        stride = view_.channels;
        return view_.data + size_t(y) * size_t(view_.width) * size_t(view_.channels) +
               size_t(channel_);
    }
    // 0..255.
    int At(int x, int y) const {
        if (!view_.data) return 255;
        int tx = x, ty = y;
        if (!same_) {
            tx = std::min(view_.width - 1, int((float(x) + 0.5f) * sx_));
            ty = std::min(view_.height - 1, int((float(y) + 0.5f) * sy_));
        }
        return view_.data[(size_t(ty) * size_t(view_.width) + size_t(tx)) * size_t(view_.channels) +
                          size_t(channel_)];
    }

private:
    TexelView view_;
    int channel_ = 3;
    bool same_ = true;
    float sx_ = 1, sy_ = 1;
};

}  // namespace engine

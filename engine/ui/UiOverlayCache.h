#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
class RenderContext;

// Keeps the screen's overlay UI between frames and redraws only the rows and columns that
// changed. A frame's draws are compared with the last frame's, draw by draw, on everything the
// rasteriser reads (the clip-space triangles, the material's state, the texture and its update
// count), so no property change can be missed: a different draw marks its old and new pixel
// bounds. The pixels under the UI are compared with the ones the cached frame was drawn over, so
// a moving 3-D scene below redraws the UI only where it moved. Everywhere else the cached result
// is copied back. The redraw uses the rasteriser's row limit, so every pixel equals a full draw.
// Draws that the limit cannot reproduce exactly (opaque, depth-tested or depth-writing) make the
// frame a full draw without a cache. Where a rectangle blended at alpha 255 everywhere (untextured
// or an opaque texture) hides the pixels below, they are not compared: the result there cannot
// depend on them (a banner over a moving scene costs only the copy back).
class UiOverlayCache {
public:
    // One graphic's triangles, ready for RenderContext::DrawTriangles.
    struct Draw {
        std::vector<RasterVertex> vertices;
        std::vector<uint32_t> indices;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
    };

    // A fresh draw for this frame, reusing last frames' storage.
    Draw& Add();
    // Takes back the draw Add gave last (it turned out to draw nothing).
    void Cancel();
    // Draws this frame's draws (in the order added) onto the context's target, then keeps them
    // for the next frame.
    void Present(RenderContext& context);
    // Forgets the cached frame: the next Present draws everything.
    void Invalidate();

    // Off: every frame draws everything, as without a cache, and the cache is left as it was, so
    // tests can compare a cached frame with a from-scratch one.
    static void SetEnabled(bool on);
    static bool enabled();

    // Pixels the last Present redrew (the area of its dirty spans), and whether it drew all.
    size_t lastRedrawnPixels() const { return lastRedrawn_; }
    bool lastDrewAll() const { return lastDrewAll_; }

private:
    // Everything besides the triangles that decides a draw's pixels.
    struct Key {
        int material = 0;
        CullMode cull = CullMode::Off;
        CompareFunction zTest = CompareFunction::Always;
        bool zWrite = false;
        RasterBlend blend = RasterBlend::Opaque;
        int texture = 0;
        uint32_t textureUpdates = 0;
        const uint8_t* texels = nullptr;
        int tw = 0, th = 0, channels = 0;
        FilterMode filter = FilterMode::Point;
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Draw draw;
        Key key;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixel bounds [x0, x1) x [y0, y1)
        // Pixels the draw surely paints with alpha 255, whatever lies below: [cx0, cx1) x
        // [cy0, cy1), empty for most draws.
        int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    };
    // Whether a texture's every texel is opaque, as of one of its updates.
    struct Opacity {
        int texture = 0;
        uint32_t updates = 0;
        const uint8_t* texels = nullptr;
        int tw = 0, th = 0;
        bool opaque = false;
    };

    void Prepare(Entry& e, const RasterTarget& t) const;
    void Cover(Entry& e, const RasterTarget& t);
    bool OpaqueTexture(const Key& k, int64_t coverPixels);
    static bool Same(const Entry& a, const Entry& b);
    void DrawAll(RenderContext& context, const RasterRowSpan* limit);
    void Mark(const Entry& e);
    void Store(std::vector<uint32_t>& to, const RasterTarget& t) const;

    std::vector<Entry> entries_[2];
    size_t count_[2] = {0, 0};
    int current_ = 0;

    // The cached frame: the target it belongs to, the pixels the UI was drawn over and the result,
    // and per row a few spans the UI may touch.
    bool valid_ = false;
    int targetId_ = 0;
    const PixelWord* color_ = nullptr;
    int width_ = 0, height_ = 0;
    int cachedVp_[4] = {};
    int vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0;  // this frame's viewport
    std::vector<uint32_t> below_, result_;
    std::vector<RasterRowSpan> extent_;
    std::vector<RasterRowSpan> dirty_;
    std::vector<RasterRowSpan> cover_;  // per row, what this frame's opaque draws hide
    std::vector<Opacity> opacity_;
    size_t lastRedrawn_ = 0;
    bool lastDrewAll_ = true;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RasterizerWorkers;

// Which triangle faces are dropped; the values follow the "_Cull" material property.
enum class CullMode : int { Off = 0, Front = 1, Back = 2 };

// Depth comparison; the values follow the "_ZTest" material property.
enum class CompareFunction : int {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

// How a drawn fragment combines with the target.
enum class RasterBlend { Opaque, Alpha };

// A colour word of the RGBA8 buffers. It may alias the byte arrays that textures and render
// textures keep their pixels in.
typedef uint32_t __attribute__((__may_alias__)) PixelWord;

// Packs RGBA8 as the colour buffers and textures store it: r in the lowest byte.
constexpr uint32_t PackRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

// A vertex after the vertex stage: clip-space position (z in [-w, w]), texture coordinates and a
// colour already carrying material colour and lighting, each channel in [0, 1].
struct RasterVertex {
    float x = 0, y = 0, z = 0, w = 1;
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;
};

// Read-only view of an RGBA8 texture (row 0 at the bottom) with its sampler settings.
struct RasterTexture {
    const PixelWord* texels = nullptr;
    int width = 0;
    int height = 0;
    bool bilinear = true;
    bool clampU = false;
    bool clampV = false;
    // Names the texels' content: equal non-zero versions hold the same texels; 0 is unknown.
    uint64_t version = 0;
};

// Per-draw fixed-function state.
struct RasterState {
    CullMode cull = CullMode::Back;
    CompareFunction zTest = CompareFunction::LessEqual;
    bool zWrite = true;
    RasterBlend blend = RasterBlend::Opaque;
    const RasterTexture* texture = nullptr;  // null samples white
};

// The pixels [x0, x1) of one target row.
struct RasterRowSpan {
    int x0 = 0;
    int x1 = 0;
};

// What a target's buffers hold outside what was written since their last whole clear: that
// clear's value. A whole clear to the same value then refills only what was written since, a
// span per band of rows. Whoever writes the buffers marks what they wrote (the rasteriser marks
// its clears and triangles) or forgets the state.
struct RasterCleanState {
    static constexpr int kBandRows = 8;
    bool colorKnown = false, depthKnown = false;
    uint32_t color = 0, depthBits = 0;
    std::vector<RasterRowSpan> colorBands, depthBands;  // written columns per band

    // Since Watch: what was written over the frame of whoever watches (a kept frame that the
    // next frame need not copy back where nothing touched it), a span per band.
    const void* watcher = nullptr;
    std::vector<RasterRowSpan> colorTouched, depthTouched;

    void Forget() {
        colorKnown = depthKnown = false;
        watcher = nullptr;
    }
    void Watch(const void* who, int height) {
        watcher = who;
        const size_t bands = static_cast<size_t>((std::max(0, height) + kBandRows - 1) / kBandRows);
        colorTouched.assign(bands, RasterRowSpan{});
        depthTouched.assign(bands, RasterRowSpan{});
    }
    // Whether writes are to be marked at all.
    bool marksColor() const { return colorKnown || watcher; }
    bool marksDepth() const { return depthKnown || watcher; }
    // [x0, x1) x [y0, y1) was written.
    void MarkColor(int x0, int y0, int x1, int y1) {
        if (colorKnown) Mark(colorBands, x0, y0, x1, y1);
        if (watcher) Mark(colorTouched, x0, y0, x1, y1);
    }
    void MarkDepth(int x0, int y0, int x1, int y1) {
        if (depthKnown) Mark(depthBands, x0, y0, x1, y1);
        if (watcher) Mark(depthTouched, x0, y0, x1, y1);
    }
    static void Mark(std::vector<RasterRowSpan>& bands, int x0, int y0, int x1, int y1);
};

// Buffers a frame is drawn into: RGBA8 colour (row 0 at the bottom) and an optional float depth
// buffer of the same size. The rasteriser never owns them; `clean`, when set, is their owner's
// record of what they hold.
struct RasterTarget {
    PixelWord* color = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    RasterCleanState* clean = nullptr;
};

// Counters of the last draws, for tests and benchmarks.
struct RasterStats {
    size_t trianglesIn = 0;
    size_t trianglesDrawn = 0;  // after culling and clipping, including clip pieces
    size_t pixelsWritten = 0;
};

// One camera's last frame: its clears and draws as they were submitted, and the colour and depth
// they left. A frame drawn with it (Rasterizer::BeginTiles) is compared call by call with the
// last one; only the tiles whose rows a changed call touches (last frame or now) are drawn, the
// others come back from the copy, so every pixel is the one a full draw leaves. It keeps a frame
// only when the frame's first call clears the whole target (the frame then owes nothing to what
// the target held before) and no draw samples the target. While frames keep changing nearly
// everywhere, it stands aside for a growing number of frames (Wanted).
class RasterReuse {
public:
    RasterReuse();
    ~RasterReuse();
    RasterReuse(const RasterReuse&) = delete;
    RasterReuse& operator=(const RasterReuse&) = delete;

    // Whether to draw the next frame with it; false also forgets the kept frame.
    bool Wanted();
    // Forgets the kept frame: the next one is drawn whole.
    void Invalidate();
    // Tiles the last frame drew, out of how many.
    int lastDrawnTiles() const;
    int lastTiles() const;

    // Off, the pipeline draws every frame whole (tests compare the two); on by default.
    static void SetEnabled(bool on);
    static bool enabled();

private:
    friend class Rasterizer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Vector instructions of the opaque pixel path. Auto takes the widest the CPU has; the others
// are for tests and benchmarks (a level the CPU lacks falls back to Sse2).
enum class RasterSimd { Auto, Sse2, Avx2 };

// The software rasteriser: scan-converts clip-space triangles into a RasterTarget. Triangles are
// clipped against the near and far planes (and a guard band far outside the viewport), snapped to
// 1/256 pixel and filled with the top-left rule, so triangles sharing an edge touch each pixel
// once. Attributes are interpolated perspective-correctly. Opaque draws list each triangle's
// covered pixels (depth-tested as they are listed) and shade them four or eight at a time;
// blended draws go span by span. Nothing is allocated while drawing.
//
// Between BeginTiles and FinishTiles, clears and draws are set up at once but their pixels are
// only binned into tiles, bands of whole rows whose colour and depth fit in a core's cache, and
// drawn at FinishTiles tile by tile: a clear lands on a tile right before the tile's first
// triangle, and the tiles run on the given workers. Each pixel still sees every clear and
// triangle in submission order with the same values, so the image is byte for byte the one
// drawn at once, on any number of threads. Textures a draw reads stay unchanged until then.
class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Finishes pending tiles first.
    void SetTarget(const RasterTarget& target);
    const RasterTarget& target() const { return target_; }

    // Pixel rectangle that NDC [-1, 1] maps to; drawing is also clipped to it. Defaults to the
    // whole target when a target is set.
    void SetViewport(int x, int y, int width, int height);

    // Further limits drawing and clearing to a pixel rectangle without changing where NDC maps
    // (UI masks). Setting a target resets it.
    void SetScissor(int x, int y, int width, int height);
    void ResetScissor();

    // Limits blended draws to one span per target row (row 0 at the bottom) without changing how
    // triangles are set up and stepped, so the pixels inside come out exactly as an unlimited
    // draw leaves them: a cached overlay redraws only what changed. `rows` holds a span for every
    // target row and must outlive the draws; null lifts the limit. Opaque draws are refused
    // (logged) while a limit is set, as their batched path cannot honour it exactly.
    void SetRowLimit(const RasterRowSpan* rows) { rowLimit_ = rows; }
    const RasterRowSpan* rowLimit() const { return rowLimit_; }

    // Fills the viewport rectangle (within the scissor) of the colour and/or depth buffer.
    void Clear(bool color, bool depth, uint32_t rgba, float depthValue = 1.0f);

    // Draws indexed triangles (three indices each). Indices out of range are skipped.
    void DrawTriangles(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                       size_t indexCount, const RasterState& state);

    // Defers clears and draws into tiles until FinishTiles; null workers draws the tiles on the
    // calling thread. With `reuse`, the clears and draws are only recorded until FinishTiles,
    // which draws what changed since the frame `reuse` keeps.
    void BeginTiles(RasterizerWorkers* workers, RasterReuse* reuse = nullptr);
    // Draws every pending tile (pixelsWritten counts them then) and ends the deferring.
    void FinishTiles();
    bool tiling() const { return tiles_ != nullptr && tilesOn_; }
    // Whether tiles make a frame of this size on this many threads faster: on one thread only
    // once colour and depth outgrow the last-level cache (below, binning costs more than the
    // cache saves).
    static bool TilesPay(int width, int height, int threads);

    RasterStats stats;

    // Process-wide choice of the opaque pixel path's vector width; Auto by default.
    static void SetSimd(RasterSimd level);
    // The level in effect (never Auto).
    static RasterSimd simd();
    // Blended spans four pixels at a time (on by default); off draws them pixel by pixel, for
    // tests and benchmarks that compare the two.
    static void SetVectorBlend(bool on);
    // Opaque row spans shade their whole groups of pixels as they find them (on by default); off
    // lists every pixel first, for tests that compare the two.
    static void SetWholeGroups(bool on);

private:
    struct Setup;
    struct Projected;
    bool Project(const RasterVertex& v, const Setup& setup, Projected& out) const;
    void DrawClipped(const RasterVertex* v0, const RasterVertex* v1, const RasterVertex* v2,
                     const RasterState& state, const Setup& setup);
    void DrawScreenTriangle(const Projected* tri[3], const RasterState& state, const Setup& setup);
    void DrawBatched(const int64_t* X, const int64_t* Y, const float* sx, const float* sy,
                     const float* const* attr, const int* o, int64_t area, int bx0, int by0,
                     int bx1, int by1, const Setup& setup);

    void ClipRect(int& x0, int& y0, int& x1, int& y1) const;  // [x0, x1) x [y0, y1)
    // Viewport, scissor and row limit: what a recorded call is drawn with again.
    struct View;
    friend struct RasterReuse::Impl;
    void GetView(View& out) const;
    void SetView(const View& v);
    void ClearNow(bool color, bool depth, uint32_t rgba, float depthValue);
    void DrawNow(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                 size_t indexCount, const RasterState& state);
    void Record(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                size_t indexCount, const RasterState* state, bool color, bool depth, uint32_t rgba,
                float depthValue);
    void FinishReuse();
    void RunTiles(const std::vector<char>* drawn, RasterReuse::Impl* keep);
    // Whether the draw's texture shares memory with the target's colour.
    bool SamplesTarget(const RasterState& state) const;

    struct Tiles;
    std::unique_ptr<Tiles> tiles_;  // kept between frames so its lists keep their capacity
    bool tilesOn_ = false;
    RasterReuse* reuse_ = nullptr;  // recording for it until FinishTiles
    std::vector<char> drawnTiles_;

    RasterTarget target_;
    // Whether this draw's triangles are marked in the target's clean state.
    bool markColor_ = false, markDepth_ = false;
    int vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0;
    bool scissor_ = false;
    int scX_ = 0, scY_ = 0, scW_ = 0, scH_ = 0;
    const RasterRowSpan* rowLimit_ = nullptr;
    std::vector<Projected> projected_;  // per-draw scratch, kept to avoid reallocating
};

}  // namespace engine

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct RasterCleanState;
struct RasterTarget;

// Colour formats a render texture can be asked for; all are stored as RGBA8 here.
enum class RenderTextureFormat { ARGB32, Default };

// A render target: an RGBA8 colour buffer and, when `depth` is non-zero, a float depth buffer
// (0 near .. 1 far). Cameras draw into it, Blit copies into it and Texture2D::ReadPixels reads it
// back. The buffers exist between Create (implicit on first use) and Release.
// Temporaries come from a small pool so per-frame captures do not allocate every time.
class RenderTexture : public Texture {
public:
    // `depth` is the depth buffer's bit count as usual (0, 16, 24 or 32); any non-zero value gives
    // a float buffer.
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // Allocates the buffers (cleared to transparent black, depth 1). True when they exist.
    bool Create();
    // Frees the buffers; the next use creates them again.
    void Release();
    bool IsCreated() const { return !color_.empty(); }

    // The buffers in place, bottom row first; created on first access. The caller may write
    // them, so what the last clear left is forgotten and the texels count as updated.
    std::span<uint8_t> colorBuffer();
    std::span<float> depthBuffer();
    // The colour to read (empty before Create).
    std::span<const uint8_t> colorPixels() const { return color_; }
    // The buffers for the rasteriser, with the record of what they hold that it keeps up to date.
    RasterTarget DrawTarget();

    // Clears colour and/or depth over the whole target.
    void Clear(bool clearDepth, bool clearColor, Color color, float depthValue = 1.0f);

    TexelView GetTexelView() const override;

    // The target that ReadPixels reads and renders without a camera target go to; null is the
    // back buffer. A render texture that is destroyed while active resets this to null.
    static RenderTexture* active;

    // A created render texture from the pool, reused when a released one has the same size, depth
    // and format (its content is then whatever was left in it).
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBuffer = 0,
        RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Hands a temporary back. Releasing something that is not an outstanding temporary is logged
    // and ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Drops every released temporary (memory pressure, tests).
    static void ClearTemporaryPool();
    // Released temporaries kept for reuse; older ones beyond this are freed.
    static constexpr size_t kMaxPooledTemporaries = 8;

    static constexpr int kMaxSize = 16384;

private:
    int depth_;
    RenderTextureFormat format_;
    std::vector<uint8_t> color_;
    std::vector<float> depthValues_;
    std::unique_ptr<RasterCleanState> clean_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

// A target being drawn into - a camera's target while the camera draws, or any render texture for
// a direct draw. Holds the rasteriser bound to the target's buffers and viewport, the view and
// projection, and draws meshes or ready-made clip-space triangles with a material. The UI layer
// draws its canvases through the context it gets in the pipeline's hooks.
class RenderContext {
public:
    Rasterizer& rasterizer() { return raster_; }
    RenderTexture& target() const { return *target_; }
    // Null for direct draws.
    Camera* camera() const { return camera_; }
    // Viewport in target pixels.
    Rect pixelRect() const { return pixelRect_; }
    const Matrix4x4& view() const { return view_; }
    const Matrix4x4& projection() const { return projection_; }

    void SetMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    // Pixel viewport within the target (NDC maps to it; drawing is clipped to it).
    void SetViewport(int x, int y, int width, int height);

    // Draws one submesh (-1: every submesh) placed by `model`; the colour is multiplied by `tint`
    // and `texture`, when given, replaces the material's main texture.
    void DrawMesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4x4& model,
                  Color tint = Color::white, const Texture* texture = nullptr);
    // Triangles already in clip space whose colours are final; the material gives texture,
    // blending, depth and culling (a null material: opaque, no depth, two-sided, untextured).
    void DrawTriangles(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                       size_t indexCount, const Material* material,
                       const Texture* texture = nullptr);

    // The rasteriser state a material asks for; `storage` receives the texture view.
    RasterState StateFor(const Material* material, const Texture* texture, RasterTexture& storage);

private:
    friend class RenderPipeline;
    friend struct RenderPipelineAccess;
    RenderContext() = default;
    bool Bind(RenderTexture* target, Camera* camera);

    Rasterizer raster_;
    RenderTexture* target_ = nullptr;
    Camera* camera_ = nullptr;
    Rect pixelRect_;
    Matrix4x4 view_ = Matrix4x4::identity;
    Matrix4x4 projection_ = Matrix4x4::identity;
    Matrix4x4 viewProjection_ = Matrix4x4::identity;
    std::vector<RasterVertex> vertices_;
    // RGB textures widened to RGBA for sampling, one buffer per draw since the last Bind: tiled
    // draws read them when the camera's tiles are drawn.
    std::vector<std::vector<uint32_t>> converted_;
    size_t convertedUsed_ = 0;
};

// The frame's drawing: every enabled camera into its target (render-texture cameras first, then
// the screen's, each group by depth), per camera opaque materials front to back and transparent
// ones back to front by sorting layer, order and distance, then the hooks (the UI). A camera's
// clear and scene are drawn in tiles on the pipeline's threads; the picture is the same on any
// number of them. The host calls RenderFrame once a frame after LateUpdate.
class RenderPipeline {
public:
    static void RenderFrame();
    // Adds RenderFrame to the frame's Render phase (FrameStages, named "Render"). Idempotent;
    // the engine set-up calls it.
    static void InstallFrameStage();
    // Draws one camera into its target now (Camera::Render).
    static void RenderCamera(Camera& camera);

    // Called after each camera's scene drawing, with the camera's context (camera-space UI).
    using CameraHook = std::function<void(Camera& camera, RenderContext& context)>;
    // Called once per frame after every camera, with a context on the screen's back buffer
    // (overlay UI).
    using OverlayHook = std::function<void(RenderContext& context)>;
    static int AddCameraHook(CameraHook hook);
    static int AddOverlayHook(OverlayHook hook);
    static void RemoveHook(int id);

    // Draws a mesh with a material into `target` (the back buffer when null) with the given
    // matrices, no camera and no clear. Missing target: logged, nothing drawn.
    static void DrawMeshNow(RenderTexture* target, const Mesh& mesh, const Material& material,
                            const Matrix4x4& model, const Matrix4x4& view,
                            const Matrix4x4& projection, int submesh = -1);

    // Threads the cameras' tiles are drawn on, the caller's included; 0 (the default) takes
    // every hardware thread.
    static void SetThreadCount(int threads);
    // The count in effect (never 0).
    static int threadCount();

    static Camera* currentCamera();
    // Counters of the last RenderFrame (or of everything since ResetStats).
    static const RasterStats& stats();
    static void ResetStats();
};

}  // namespace engine

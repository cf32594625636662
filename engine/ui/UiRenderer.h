#pragma once

namespace engine {

class Camera;
class RenderContext;
class UiOverlayCache;
struct CanvasBatch;

// Draws the canvases through the render pipeline's hooks, after the 3-D scene: camera canvases
// after their camera's scene, overlay canvases once the cameras are done, batch by batch in
// sorting order and each batch's graphics in hierarchy order. Masks clip in screen space. The
// overlay keeps its last frame and redraws only what changed (UiOverlayCache).
class UiRenderer {
public:
    // Adds the hooks (once; again after Uninstall).
    static void Install();
    static void Uninstall();
    static bool installed();

    static void DrawOverlay(RenderContext& context);
    static void DrawForCamera(Camera& camera, RenderContext& context);
    // The overlay's cache, for tests and benchmarks that ask what the last frame redrew.
    static const UiOverlayCache& overlayCache();
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// One graphic of a canvas batch, as the frame draws and ray-casts it.
struct CanvasDrawEntry {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;          // canvas groups' product
    bool blocksRaycasts = true;  // canvas groups allow ray casts
    bool clipped = false;        // a mask above clips it to `clip` (screen pixels)
    Rect clip;
    int depth = 0;  // hierarchy order within the batch, 0 first drawn
};

// The graphics one root (or override-sorting) canvas draws, in drawing order.
struct CanvasBatch {
    class Canvas* canvas = nullptr;
    std::vector<CanvasDrawEntry> entries;
};

// The root of a UI tree. A root canvas lays its RectTransform over the screen: an overlay canvas
// in screen pixels (world units are pixels there), a camera canvas on a plane `planeDistance`
// in front of `worldCamera` (without a camera it behaves as an overlay). Canvases draw after
// the 3-D cameras in sorting order (sorting layer, then order; overlays above camera canvases);
// a nested canvas with overrideSorting sorts on its own, other nested canvases belong to their
// parent's batch.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0f;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerID() const;
    // The layer's place in the drawing order.
    int sortingLayerValue() const;
    void SetSortingLayerID(int id);

    // Canvas units to pixels (the scaler's result for root canvases).
    float scaleFactor() const;
    void SetScaleFactor(float s) { scaleFactor_ = s; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting this one draws with (itself when root or overriding).
    Canvas* sortingCanvas();
    // Overlay in effect (also a camera canvas without a camera).
    bool drawsAsOverlay() const;
    // The camera events are resolved with: null for overlays.
    Camera* eventCamera() const;

    RectTransform* rectTransform() const;

    // World point to screen pixels, and a screen point to the point on this canvas's plane.
    Vector2 WorldToScreen(Vector3 world) const;
    bool ScreenToWorld(Vector2 screen, Vector3& world) const;

    // Lays every root canvas over the screen and runs the layout (groups, fitters). The frame
    // calls it before ray casts and before drawing.
    static void ForceUpdateCanvases();
    // Every canvas alive.
    static const std::vector<Canvas*>& All();
    // The active batches, lowest first (overlays last).
    static std::vector<CanvasBatch> CollectBatches();

private:
    void LayoutRoot();
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    mutable bool warnedLayer_ = false;
    int serial_ = 0;
    friend struct CanvasSort;
};

}  // namespace engine

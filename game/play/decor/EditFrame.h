#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

// The on-screen edit frame of a sticker or decoration: a square that follows the item being
// edited, is dragged to move it, and carries a corner handle (`Handle2`) that scales and turns
// it. The frame keeps its place in screen pixels (`framePos`), its size in canvas units
// (1125 across the screen) and its angle about the screen normal; the object's transform, rect
// and canvas group mirror that state. The sticker and decoration frames differ in what a drag
// does to their item, which they supply.
class EditFrame : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static constexpr float kCanvasWidth = 1125.0f;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Camera> UICamera, mainCamera;
    engine::Ref<engine::GameObject> dashBox;
    engine::Ref<engine::GameObject> Handle2;
    engine::Vector2 originalSizeDelta;
    float originalScale = 1.0f;
    float UIDepth = 5.0f;
    bool isInited = false;

    // Frame state.
    engine::Vector2 framePos;
    engine::Vector2 frameSize;
    float frameAngle = 0;  // degrees in [0, 360)
    float alpha = 0;

    void Load();
    void Show();
    void Hide();
    void SetTarget(float scale, float angle, engine::Vector3 position);
    bool IsShown() const { return alpha != 0; }

    // Drags by pointer screen position: on the frame, and on the handle.
    void FrameBeginDrag(engine::Vector2 pointer);
    void FrameDrag(engine::Vector2 pointer);
    void HandleBeginDrag(engine::Vector2 pointer);
    void HandleDrag(engine::Vector2 pointer);

    void OnBeginDrag(engine::PointerEventData& e) override { FrameBeginDrag(e.position); }
    void OnDrag(engine::PointerEventData& e) override { FrameDrag(e.position); }
    void OnEndDrag(engine::PointerEventData&) override {}

    // The handle's screen position (the bottom-right corner, turned with the frame).
    engine::Vector2 HandleScreenPos() const;
    // Canvas units to screen pixels.
    static float PixelsPerUnit();

protected:
    // The item's current scale (1 without one), the proxy's quad, the place a new item starts.
    virtual float CurrentScale() const = 0;
    virtual engine::GameObject* QuadObject() const = 0;
    virtual engine::Vector3 NailCenter() = 0;
    virtual void SizeRot(float size, float z) = 0;
    // The frame was reset or dragged to `world` (a point of the main camera at the frame's place);
    // `dragging`: from a drag event. The sticker and decoration frames place their item.
    virtual void PlaceAt(engine::Vector3 world, bool dragging, engine::Vector2 screen) = 0;
    virtual bool DragWhileHidden() const { return false; }

    void Apply();
    void Init();
    void ResetPointerRect();
    void ResetDecal();
    engine::Vector3 MainWorldOf(engine::Vector2 screen) const;
    // Places the frame at `framePos` inside its parent's rect; false when it cannot.
    bool PlaceOnCanvas();

private:
    engine::Vector2 dragOffset_;
    engine::Vector2 handleStart_, handleCentre_;
    float handleStartWidth_ = 0;
};

// Forwards the drags of the frame's handle to the frame.
class FrameHandleRelay : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<EditFrame> frame;
    void OnBeginDrag(engine::PointerEventData& e) override {
        if (frame) frame->HandleBeginDrag(e.position);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (frame) frame->HandleDrag(e.position);
    }
    void OnEndDrag(engine::PointerEventData&) override {}
};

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

// Test rig: the on-screen frame of the DecalController's decal. Dragging it moves the decal over
// what the main camera sees; its corner handle scales the frame (side clamped to minSize ..
// maxSize pixels) and turns it. The frame's place is in screen pixels.
class DecalPointer : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static inline DecalPointer* Instance = nullptr;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Camera> UICamera, mainCamera;
    engine::Ref<engine::GameObject> dashBox;
    engine::Ref<engine::GameObject> Handle2;
    engine::Vector2 originalSizeDelta;
    float UIDepth = 5.0f;
    float minSize = 100.0f;
    float maxSize = 500.0f;
    bool isInited = false;

    engine::Vector2 framePos;
    engine::Vector2 frameSize;
    float frameAngle = 0;
    float alpha = 0;

    void Show();
    void Hide();
    void FrameBeginDrag(engine::Vector2 pointer);
    void FrameDrag(engine::Vector2 pointer);
    void HandleBeginDrag(engine::Vector2 pointer);
    void HandleDrag(engine::Vector2 pointer);
    // Moves the decal to what the main camera's ray towards `point` hits; a miss changes nothing.
    void updateDecalPos(engine::Vector3 point);

    void OnBeginDrag(engine::PointerEventData& e) override { FrameBeginDrag(e.position); }
    void OnDrag(engine::PointerEventData& e) override { FrameDrag(e.position); }
    void OnEndDrag(engine::PointerEventData&) override {}

protected:
    void Awake() override { Instance = this; }
    void Start() override { Show(); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    void init();
    void resetDecal();
    void GiveController();
    engine::Vector2 dragOffset_, handleStart_, handleCentre_;
    float handleStartWidth_ = 0;
};

// Test rig: turns the depth test of its renderer's material on while it is inside the object
// named "BG" and off when it leaves it. The physics step reports the trigger contacts.
class DecalProxy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Renderer;
    void OnTriggerEnter(engine::GameObject* other);
    void OnTriggerExit(engine::GameObject* other);
};

#pragma once

#include "game/play/decor/EditFrame.h"

// The decoration step's edit frame on the free-design screen. A drag moves the frame and the
// decoration only onto the nail's surface, and never onto its steep sides; a decoration is never
// removed by dragging.
class DecorationWidget : public EditFrame {
public:
    static inline DecorationWidget* Instance = nullptr;

    // Closes the live decoration layer (leaving the decorations on the finger), then hides.
    void UnLoad();
    void OnBtnClose();
    // Places the current decoration at the nail surface the main camera sees towards `point`;
    // false (nothing moves) off the nail or on a slope steeper than 30 degrees.
    bool updateDecalPos(engine::Vector3 point);

protected:
    void Awake() override;
    void OnDestroy() override;
    float CurrentScale() const override;
    engine::GameObject* QuadObject() const override;
    engine::Vector3 NailCenter() override;
    void SizeRot(float size, float z) override;
    void PlaceAt(engine::Vector3 world, bool dragging, engine::Vector2 screen) override;
    bool DragWhileHidden() const override { return true; }
};

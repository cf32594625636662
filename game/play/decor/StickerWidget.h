#pragma once

#include "game/play/decor/EditFrame.h"

namespace engine {
struct RaycastHit;
}

// The sticker step's edit frame on the free-design screen: follows the current sticker; a drag
// of the frame that leaves the nail removes the sticker.
class StickerWidget : public EditFrame {
public:
    static inline StickerWidget* Instance = nullptr;

    // Closes the live sticker layer (painting its stickers for good), then hides the frame.
    void UnLoad();
    void OnBtnClose();
    // Whether the frame at `point` (a world point of the main camera) covers the nail; the ray's
    // hit (also when it missed).
    bool updateDecalPos(engine::Vector3 point, engine::RaycastHit& hit);

protected:
    void Awake() override;
    void OnDestroy() override;
    float CurrentScale() const override;
    engine::GameObject* QuadObject() const override;
    engine::Vector3 NailCenter() override;
    void SizeRot(float size, float z) override;
    void PlaceAt(engine::Vector3 world, bool dragging, engine::Vector2 screen) override;
};

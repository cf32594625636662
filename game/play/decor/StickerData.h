#pragma once

#include <memory>

#include "game/data/PointData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class PaintDecal;
class PaintableTexture;
class Template;
class Texture;
class Transform;
}  // namespace engine

// One sticker placed on a nail during the sticker step: a decal object that is shown as a
// preview while the player edits it and painted into the nail's layer for good when the step
// ends. A higher `Order` is painted over a lower one.
class StickerData {
public:
    ::PointData PointData;
    int ID = 0;
    int Order = 0;
    engine::Ref<engine::PaintDecal> Decal;
    engine::Vector3 LastHitPos;
    float Angle = 0;
    float Scale = 1;
    float baseTexScale = 0.3f;
    engine::Quaternion Qua;
    bool isSave = false;

    // A new sticker numbered `id`: the decal template's copy under `parent`, painting into the
    // second paintable layer under the nail plate's parent.
    StickerData(int id, const std::shared_ptr<engine::Template>& decalTemplate,
                engine::Transform* parent, engine::GameObject* nailPlate);

    void ChangeTex(std::shared_ptr<engine::Texture> texture);
    // The preview of this frame (nothing once painted for good).
    void DrawUpdate();
    // Paints the sticker into its layer for good.
    void Save(engine::GameObject* nailPlate);
    void Close();
    void Focus(int topOrder);

    void ChangeScale(float s);
    void ChangeAngle(float a);
    void ChangePos(engine::Vector3 point, engine::Vector3 normal) { LastHitPos = point; }
    void ChangeOrder(int order) { Order = order; }
    engine::Vector3 GetPos() const { return LastHitPos; }
    int GetOrder() const { return Order; }
    float GetScale() const { return Scale; }
    bool isSaved() const { return isSave; }

    engine::PaintableTexture* target() const { return target_.Get(); }

private:
    engine::Ref<engine::PaintableTexture> target_;
};

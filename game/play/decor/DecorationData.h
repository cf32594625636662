#pragma once

#include <memory>
#include <string>

#include "game/data/DecorationSaveData.h"
#include "game/data/PointData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Template;
class Texture2D;
class Transform;
class Collider;
}  // namespace engine

// One decoration: a small sprite object on the nail. While the decoration step runs it sits under
// its proxy with its collider off; once saved it belongs to the finger's bone with its collider
// on, and is stored with the finger's record. Built new for a choice, or rebuilt from a record.
class DecorationData {
public:
    std::unique_ptr<::PointData> PointData;  // none for a rebuilt decoration
    int ID = 0;
    engine::Ref<engine::GameObject> Decal;
    engine::Vector3 LastHitPos;
    float Angle = 0;
    float Scale = 1;
    int order = 0;
    float texScale = 1.0f;
    float baseTexScale = 0.3f;
    bool isSave = false;
    engine::Ref<engine::SpriteRenderer> renderer;
    std::string texName;

    // A new decoration numbered `id` from the template under `parent`.
    DecorationData(int id, const std::shared_ptr<engine::Template>& decalTemplate,
                   engine::Transform* parent);
    // A stored decoration rebuilt under `parent` (the finger's bone).
    DecorationData(const std::shared_ptr<engine::Template>& decalTemplate,
                   engine::Transform* parent, const DecorationSaveData& record);

    void ChangeOrder(int o);
    void ChangeScale(float s);
    void ChangeAngle(float a);
    void ChangeTex(const std::string& name, const std::shared_ptr<engine::Texture2D>& texture);
    void ChangePos(engine::Vector3 point, engine::Vector3 normal);
    void Focus(int topOrder) { ChangeOrder(topOrder); }
    void Save(engine::GameObject* nailPlate);
    void Close();
    engine::Vector3 GetPos() const { return LastHitPos; }
    int GetOrder() const { return order; }
    float GetScale() const { return Scale; }
    bool isSaved() const { return isSave; }

    // The stored placement: the root's local position, Euler angles and scale, and the sprite's
    // local Euler angles.
    engine::Vector3 RootPos() const;
    engine::Vector3 RootRot() const;
    engine::Vector3 RootScale() const;
    engine::Vector3 DecalRot() const;
    void SetRootPos(engine::Vector3 v);
    void SetRootRot(engine::Vector3 v);
    void SetRootScale(engine::Vector3 v);
    void SetDecalRot(engine::Vector3 v);
    // Loads the decoration's texture by name (plain white without one) as the sprite.
    void SetTexName(const std::string& name);
    void SetTexOrder(int o) { ChangeOrder(o); }

    DecorationSaveData ToSaveData(int finger) const;

private:
    void Build(const std::shared_ptr<engine::Template>& decalTemplate, engine::Transform* parent);
    engine::Collider* FirstCollider() const;
};

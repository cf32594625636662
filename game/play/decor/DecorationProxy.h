#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/play/decor/DecorationData.h"
#include "game/play/decor/TapPicker.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/tools/BaseController.h"

namespace engine {
class MeshCollider;
class Template;
struct RaycastHit;
}  // namespace engine

// Owner of the decorations placed on one nail during the free-design decoration step: takes one
// decoration name per choice, picks a decoration by a tap, and when the step ends (Close) leaves
// them on the finger's bone, reports each one and stores them with the finger's record.
class DecorationProxy : public BaseController {
public:
    std::shared_ptr<engine::Template> DecalPrefab;
    engine::Ref<engine::GameObject> Quad;
    std::vector<std::unique_ptr<DecorationData>> Datas;
    int topOrder = 0;
    DecorationData* CurrentData = nullptr;
    static inline DecorationProxy* Instance = nullptr;
    static constexpr float minScale = 0.5f, originalScale = 1.0f, maxScale = 2.0f;
    TapPicker picker;
    engine::Ref<engine::MeshCollider> collider;
    int CurrentFingerNum = 0;
    std::vector<engine::Ref<engine::Transform>> points;

    void Init(int currentFingerNumber);
    void ChangeTex(const std::string& name);
    void Close();
    void RemoveCurrent();
    void RemoveAll();
    void UpdatePointPos(const engine::RaycastHit& hit);
    void UpdatePointSizeRot(float sizeDelta, float z);
    engine::Vector3 GetNailCenter();
    float GetScale() const { return CurrentData ? CurrentData->Scale : 1.0f; }
    engine::Vector3 GetSamplePos(engine::Vector3 point) const;
    void OnDoubleClicked();
    void checkDecoration(engine::Vector3 point);
    int getMaxOrder() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool inited_ = false;
};

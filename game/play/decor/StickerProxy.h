#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/play/decor/StickerData.h"
#include "game/play/decor/TapPicker.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/tools/BaseController.h"

namespace engine {
class MeshCollider;
class Template;
class Texture;
class Texture2D;
}  // namespace engine

// Owner of the stickers placed on one nail during one sticker step. The step controller creates
// it with the nail plate, its owner and the plate number set, then hands it one sticker name per
// choice. Each frame it shows every sticker as a preview and picks a sticker by a tap; when the
// step ends (Close) it paints them all into the nail for good and reports each one.
class StickerProxy : public BaseController {
public:
    float sizeScale = 1.0f;
    std::shared_ptr<engine::Template> DecalPrefab;
    engine::Ref<engine::GameObject> Quad;
    std::vector<std::unique_ptr<StickerData>> Datas;
    int topOrder = 0;
    StickerData* CurrentData = nullptr;
    static inline StickerProxy* Instance = nullptr;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::MeshCollider> collider;
    static constexpr float minScale = 0.5f, originalScale = 1.0f, maxScale = 2.0f;
    TapPicker picker;
    std::vector<engine::Ref<engine::Transform>> points;

    void Init();
    void ChangeTex(const std::string& name);
    void Close();
    void RemoveCurrent();
    void RemoveAll();
    void UpdatePointPos(engine::Vector3 hitPoint);
    void UpdatePointSizeRot(float sizeDelta, float z);
    engine::Vector3 GetNailCenter();
    float GetScale() const { return CurrentData ? CurrentData->Scale : 1.0f; }
    void OnDoubleClicked();
    // The picking tap at a point on the nail (also run by the per-frame tap test).
    void checkSticker(engine::Vector3 point);
    int getMaxOrder() const;
    bool inited() const { return inited_; }

    // The engine's plain white texture, for names without one.
    static std::shared_ptr<engine::Texture2D> WhiteTexture();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool inited_ = false;
};

// Reads the plate index from a nail plate's name: the character before the first "." (the last
// character when there is none). 0 when that is not a digit.
int PlateIndexFromName(const std::string& name);

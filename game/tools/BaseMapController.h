#pragma once

#include <memory>
#include <string>

#include "game/tools/BaseController.h"

namespace engine {
class ChangeCounter;
class Material;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace engine

// The base-map step: lays the polish layers over the nail (the group "BrushDrawColor" with
// "Color", "Shadow" and "Highlight" stays under the finger's bone after the step), loads the
// textures of the chosen base map by type and number, and hands the brush its plate.
class BaseMapController : public BaseController {
public:
    static constexpr const char* kPrefab = "Other/Prefabs/Controller/BaseMapController.prefab";
    static constexpr const char* kNakedNail = "Other/Image/LightOil/NakedNail4/1024.png";

    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::SkinnedMeshRenderer> brushHeadMeshRenderer;
    engine::Ref<engine::GameObject> brushDrawColor;
    engine::Ref<engine::GameObject> baseColorObject;
    engine::Ref<engine::GameObject> baseHighlightObject;
    engine::Ref<engine::GameObject> baseShadowObject;
    engine::Ref<engine::GameObject> paintColorObject;
    engine::Ref<engine::GameObject> paintHighlightObject;
    engine::Ref<engine::ChangeCounter> changeCounter;
    std::shared_ptr<engine::Material> brushHeadMaterial;
    std::string baseMapTypeName = "bling";
    std::string baseMapNumName = "01";
    std::string baseMapImageName = "bling01";
    std::string baseMapImagePath = "Other/ZavuZirs/BaseMapImage/";
    std::string baseMapDetailPath;
    std::string highlightString = "highlight";
    std::string shadowString = "shadow";
    std::string changeString = "_change";
    std::string longString = "_long";
    std::string shortString = "_short";
    std::string plateMaskString = "Other/Image/NakedPlateMask/";
    std::string brushImageString = "brushImage/";

    void DrawColorWithName(const std::string& typeName, const std::string& num);
    void FinishBaseMapAction();
    void DetachTouchHandlers();
    void DestoryDrawColors();

    // The texture the look-up settles on for each layer (the first candidate that loads; null
    // when none does), and the candidates themselves.
    enum class Slot { BaseColor, PaintColor, Highlight, Shadow, PaintHighlight, BrushHead };
    std::vector<std::string> Candidates(Slot slot) const;
    std::shared_ptr<engine::Texture2D> LookUp(Slot slot) const;

protected:
    void Start() override;

private:
    bool SharedFolder() const;
    void ReloadLayers();
    engine::Routine SetBaseColorAtEndOfFrame(std::shared_ptr<engine::Texture2D> texture);
};

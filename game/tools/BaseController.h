#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/NailModel.h"

namespace engine {
class Material;
class PaintableTexture;
class Texture;
}  // namespace engine

class IFreeModeView;
class IPorcessController;

// Base of the tool controllers: the fields through which a step controller hands a tool its nail
// plate, its owner and (on templates) its level data, plus the small helpers every tool needs to
// lay its paint layer on the plate and reach the game above it.
class BaseController : public engine::Behaviour {
public:
    // The nail plate of the current finger the step paints on; set before the controller starts.
    engine::Ref<engine::GameObject> nailPlateObject;
    // The object of the step controller that created this tool.
    engine::Ref<engine::GameObject> processController;
    // Level data of a guided design; set on templates only.
    engine::Ref<NailModel> nailModel;
    // Nail plate number 1 to 5 of the current finger.
    int32_t nailPlateNum = 0;

    // Lays `drawColor` on `plate`: child of the plate at local (0, 0, 0.00001), no rotation, unit
    // scale, and every mesh filter below it (inactive ones too when asked, and mesh colliders
    // when asked) takes the plate's mesh. False, logged, when either object or the plate's mesh
    // is missing.
    static bool LayOnNailPlate(engine::GameObject* drawColor, engine::GameObject* plate,
                               bool includeInactive = false, bool withColliders = false);
    // Moves `drawColor` under the plate's parent (the finger's bone), keeping its world pose.
    static void MoveUnderFingerBone(engine::GameObject* drawColor, engine::GameObject* plate);

    // Child `index` of `parent`, or null when there is no such child.
    static engine::GameObject* Child(engine::GameObject* parent, int index);
    // The paint layer on child `child` of `drawColor`, or null.
    static engine::PaintableTexture* ChildLayer(engine::GameObject* drawColor, int child);

    // The open free-design screen, or null when "FreeModeView" is not open.
    static IFreeModeView* GetFreeModeView();
    // The step controller on `processController`, or null.
    IPorcessController* GetProcessController() const;

    // Guided designs: the current finger of the step controller (0, logged, without one), the
    // level-data image "Other/ZavuZirs/<MetaName>/<finger + 1>/<name>.png", the design's own
    // image "Other/ZavuZirs/<MetaName>/<MetaName><suffix>.png" and the plate mask
    // "Other/Image/NakedPlateMask/<NailPlateName>_mask.png". Empty without level data (logged).
    int CurrentFingerNumber() const;
    std::string LevelImagePath(const std::string& name) const;
    std::string DesignImagePath(const std::string& suffix) const;
    std::string PlateMaskPath() const;

    // A new "Sprites/Default" material showing `texture` for an image laid on the plate. Such an
    // image lies on the plate's own surface, so it is drawn without the depth test (it would
    // otherwise fight the plate's depth).
    static std::shared_ptr<engine::Material> NewLayerMaterial(
        std::shared_ptr<engine::Texture> texture);

    // `text` cut at every `sep` (empty pieces kept, like the level data's names expect).
    static std::vector<std::string> SplitText(std::string_view text, char sep);
};

/*
 * Prepares the graffiti layer and links the touch listener back to this object, so that each lift
 * it reports ends in TouchEndAction. Picking a pattern and setting the width both act on the
 * components of the stamping object, and both also update the fields that the next stroke record
 * copies. Undo removes the newest record.
 */
#include "game/tools/GraffitiController.h"

#include "engine/core/Log.h"
#include "engine/paint/HitScreen.h"
#include "engine/paint/PaintDecal.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "fmt/format.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/GraffitiTool.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("GraffitiController");
}

// Narrow screens stamp closer together.
constexpr int kNarrowScreenWidth = 750;
constexpr float kNarrowInterval = 76.8f;
}  // namespace

// The name is used as folder and as file prefix, with the number padded: "star" and 3 end in
// "star/star_03.png".
std::string GraffitiController::StampPath(const std::string& name, int k) {
    return fmt::format("Other/ZavuZirs/Graffiti/{0}/{0}_{1:02}.png", name, k);
}

void GraffitiController::Start() {
    revoke_num = 0;
    if (graffitiDrawColor && nailPlateObject) {
        LayOnNailPlate(graffitiDrawColor.Get(), nailPlateObject.Get(), false, true);
        MoveUnderFingerBone(graffitiDrawColor.Get(), nailPlateObject.Get());
    } else {
        Logs().error("'{}' needs its graffiti layer and a nail plate", gameObject()->name);
    }
    if (GraffitiTool* tool = graffitiTool.Get())
        tool->callBackObj = gameObject();
    else
        Logs().error("'{}' has no graffiti touch listener", gameObject()->name);
}

void GraffitiController::SelectDrawGraffitiName(const std::string& graffitiName) {
    // Checked before anything changes, since the name becomes part of a path; a rejected pick
    // leaves the previous pattern and its stamps in use.
    if (!ResourceName::IsPlain(graffitiName)) {
        Logs().error("'{}' is not a graffiti name; pick ignored", graffitiName);
        return;
    }
    currentGraffitiName = graffitiName;
    // Each pick starts as unchanged width; the slider turns it to "yes". currentWidth itself is
    // kept.
    isChangeWidth = "no";
    if (!nearlyByDecalCollider) {
        Logs().error("'{}' has no stamping object", gameObject()->name);
        return;
    }
    nearlyByDecalCollider->SetActive(true);
    std::vector<std::shared_ptr<Texture>> stamps;
    for (int k = 1; k <= kMaxStamps; ++k) {
        const std::string path = StampPath(graffitiName, k);
        // Numbering must have no gaps: with 01, 02 and 04 present only the first two load. At most
        // kMaxStamps are tried.
        if (!ResourcesManager::IsExist(path)) break;
        auto t = ResourcesManager::Load<Texture2D>(path);
        if (!t) break;
        stamps.push_back(std::move(t));
    }
    if (stamps.empty()) Logs().error("graffiti '{}' has no stamp images", graffitiName);
    if (auto* decal = nearlyByDecalCollider->GetComponent<PaintDecal>())
        decal->randomTextures = std::move(stamps);
    else
        Logs().error("'{}' has no paint decal", nearlyByDecalCollider->name);
}

void GraffitiController::SetDecalRadiusAndInterval(float value) {
    // Stored ahead of the check for a stamping object, so stroke records carry the width even when
    // there is nothing to resize.
    currentWidth = value;
    isChangeWidth = "yes";
    if (Screen::width() <= kNarrowScreenWidth) baseInterval = kNarrowInterval;
    if (!nearlyByDecalCollider) return;
    if (auto* decal = nearlyByDecalCollider->GetComponent<PaintDecal>())
        decal->radius = baseRadius * value;
    if (auto* painter = nearlyByDecalCollider->GetComponent<HitScreen>())
        painter->interval = baseInterval * value;
}

void GraffitiController::GraffitiUndoAction() {
    // Counts every undo request, including those made when no record is left to remove.
    ++revoke_num;
    if (!everyTouchList.empty()) everyTouchList.pop_back();
}

void GraffitiController::TouchEndAction() {
    // Takes the settings as they are at the lift; the width reads 0 until the slider first sets
    // it.
    everyTouchList.push_back({{"graffiti_name", currentGraffitiName},
                              {"width", fmt::format("{}", currentWidth)},
                              {"isChangeWidth", isChangeWidth}});
}

void GraffitiController::DetachTouchHandlers() {
    if (GraffitiTool* tool = graffitiTool.Get()) tool->DetachTouchHandlers();
}

void GraffitiController::DestoryDrawColors() {
    if (GameObject* d = graffitiDrawColor.Get()) Object::Destroy(d);
}

/*
 * Shared helpers for the painting tools: placing a paint layer on a nail plate, finding the step
 * controller and the free-design screen, and building image paths from level data. A tool lays its
 * layer with LayOnNailPlate and may then move it under the finger's bone, in that order, because
 * the second step keeps the pose set by the first. The path builders check names with
 * ResourceName::IsPlain and give an empty string when a name is refused.
 */
#include "game/tools/BaseController.h"

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("BaseController");
}
}  // namespace

bool BaseController::LayOnNailPlate(GameObject* drawColor, GameObject* plate, bool includeInactive,
                                    bool withColliders) {
    if (!drawColor || !plate) {
        ToolLog().error("no {} to lay the paint layer on",
                        drawColor ? "nail plate" : "paint layer");
        return false;
    }
    // Passing false drops the old world pose; the local values below then place the layer relative
    // to the plate.
    drawColor->transform()->SetParent(plate->transform(), false);
    // The layer takes the plate's mesh, so at z 0 both surfaces would coincide; the small offset
    // sets them apart.
    drawColor->transform()->SetLocalPosition({0, 0, 0.00001f});
    drawColor->transform()->SetLocalRotation(Quaternion::identity);
    drawColor->transform()->SetLocalScale({1, 1, 1});
    auto* plateFilter = plate->GetComponent<MeshFilter>();
    // A failure here leaves the layer already parented to the plate, so a false result does not
    // mean that nothing changed.
    if (!plateFilter || !plateFilter->sharedMesh()) {
        ToolLog().error("nail plate '{}' has no mesh", plate->name);
        return false;
    }
    for (MeshFilter* f : drawColor->GetComponentsInChildren<MeshFilter>(includeInactive))
        f->SetSharedMesh(plateFilter->sharedMesh());
    if (withColliders)
        for (MeshCollider* c : drawColor->GetComponentsInChildren<MeshCollider>(includeInactive))
            c->SetSharedMesh(plateFilter->sharedMesh());
    return true;
}

void BaseController::MoveUnderFingerBone(GameObject* drawColor, GameObject* plate) {
    if (!drawColor || !plate) return;
    drawColor->transform()->SetParent(plate->transform()->parent(), true);
}

IFreeModeView* BaseController::GetFreeModeView() {
    return dynamic_cast<IFreeModeView*>(ViewController::GetView<View>("FreeModeView"));
}

IPorcessController* BaseController::GetProcessController() const {
    // Looked up anew on each call, so no stale pointer is kept when the owner changes or goes
    // away.
    GameObject* owner = processController.Get();
    return owner ? owner->GetComponent<IPorcessController>() : nullptr;
}

int BaseController::CurrentFingerNumber() const {
    if (IPorcessController* pc = GetProcessController()) return pc->GetCurrentFingerNumber();
    ToolLog().error("'{}' has no step controller: finger 0 assumed", gameObject()->name);
    return 0;
}

std::string BaseController::LevelImagePath(const std::string& name) const {
    if (!nailModel) {
        ToolLog().error("'{}' has no level data", gameObject()->name);
        return {};
    }
    // Level data may come in remote packages: its names must stay inside the design's folder.
    if (!ResourceName::IsPlain(nailModel->MetaName) || !ResourceName::IsPlain(name)) {
        ToolLog().error("'{}': level data names no plain design or image ('{}', '{}')",
                        gameObject()->name, nailModel->MetaName, name);
        return {};
    }
    // Fingers count from 0 but folders from 1: design "a", finger 0 and name "b" give
    // "Other/ZavuZirs/a/1/b.png".
    return "Other/ZavuZirs/" + nailModel->MetaName + "/" +
           std::to_string(CurrentFingerNumber() + 1) + "/" + name + ".png";
}

std::string BaseController::DesignImagePath(const std::string& suffix) const {
    if (!nailModel || !ResourceName::IsPlain(nailModel->MetaName)) return {};
    return "Other/ZavuZirs/" + nailModel->MetaName + "/" + nailModel->MetaName + suffix + ".png";
}

std::string BaseController::PlateMaskPath() const {
    if (!nailModel || !ResourceName::IsPlain(nailModel->NailPlateName)) return {};
    return "Other/Image/NakedPlateMask/" + nailModel->NailPlateName + "_mask.png";
}

std::vector<std::string> BaseController::SplitText(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        // With sep ',' the text "a,,b" gives "a", "" and "b"; an empty text gives one empty piece,
        // so the result has at least one element.
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::shared_ptr<Material> BaseController::NewLayerMaterial(std::shared_ptr<Texture> texture) {
    auto m = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    m->SetFloat("_ZTest", 8.0f);  // always
    if (texture) m->SetMainTexture(std::move(texture));
    return m;
}

engine::GameObject* BaseController::Child(engine::GameObject* parent, int index) {
    // Both ends of the range are checked, so callers may pass an index without first counting the
    // children.
    if (!parent || index < 0 || parent->transform()->childCount() <= index) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}

engine::PaintableTexture* BaseController::ChildLayer(engine::GameObject* drawColor, int child) {
    // A missing child and a child without a PaintableTexture both end as null, so one check is
    // enough for the caller.
    engine::GameObject* go = Child(drawColor, child);
    return go ? go->GetComponent<engine::PaintableTexture>() : nullptr;
}

/*
 * Fits a paint layer to a nail plate by giving it the plate's mesh, and looks up the view and step
 * controller a tool talks to. LayOnNailPlate makes the layer a child of the plate, while
 * MoveUnderFingerBone makes it the plate's sibling. Both lookups run afresh on each call and can
 * return null, so callers must check.
 */
#include "tools/BaseController.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "nail/GameplayServices.h"

using namespace engine;

namespace {
Logger& ToolLog() { return engine::Log::Get("BaseController"); }
}  // namespace

bool BaseController::LayOnNailPlate(GameObject* drawColor, GameObject* plate,
                                    bool includeInactive, bool withColliders) {
    if (!drawColor || !plate) {
        ToolLog().error("no {} to lay the paint layer on", drawColor ? "nail plate" : "paint layer");
        return false;
    }
    drawColor->transform()->SetParent(plate->transform(), false);
    drawColor->transform()->SetLocalPosition({0, 0, 0.00001f});
    drawColor->transform()->SetLocalRotation(Quaternion::identity);
    drawColor->transform()->SetLocalScale({1, 1, 1});
    auto* plateFilter = plate->GetComponent<MeshFilter>();
    // The layer is already reparented by now, so this failure leaves it under the plate with its
    // own meshes.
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
    // Passing true keeps the world pose, so the layer does not move when its parent changes.
    drawColor->transform()->SetParent(plate->transform()->parent(), true);
}

IFreeModeView* BaseController::GetFreeModeView() {
    // The cast also gives null when the view found does not implement the interface.
    return dynamic_cast<IFreeModeView*>(ViewController::GetView<View>("FreeModeView"));
}

IPorcessController* BaseController::GetProcessController() const {
    GameObject* owner = processController.Get();
    return owner ? owner->GetComponent<IPorcessController>() : nullptr;
}

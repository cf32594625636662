/*
 * Cuts the current nail mesh along the blade's plane and replaces it with two new objects.
 * SlicedAction runs the whole cut: it checks the target, slices, builds both parts through
 * MakePart, pushes the lower one away and makes the upper one the next target. `overObject` and
 * `SliceCount` carry over from cut to cut, so successive cuts work on an ever shorter nail and get
 * different pushes.
 */
#include "game/tools/CutterSlicer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Plane.h"
#include "engine/paint/MeshSlicer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("CutterSlicer");
}

// A part of the cut as an object beside the original, in the original's pose.
GameObject* MakePart(const std::shared_ptr<Mesh>& mesh, const GameObject& original,
                     const char* name, const std::shared_ptr<Material>& surface,
                     const std::shared_ptr<Material>& cutFace) {
    Transform* from = original.transform();
    // The part shares the original's parent, so copying the local scale below gives the same world
    // size.
    GameObject* part = GameObject::Create(name, from->parent());
    part->SetLayer(original.layer());
    part->SetTag(original.tag());
    part->transform()->SetPositionAndRotation(from->position(), from->rotation());
    part->transform()->SetLocalScale(from->localScale());
    part->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = part->AddComponent<MeshRenderer>();
    // At least one slot is made, even for a mesh reporting no submeshes. Submesh 0 takes the
    // surface material and later ones the cut face: two submeshes give {surface, cutFace}.
    std::vector<std::shared_ptr<Material>> slots(size_t(std::max(1, mesh->subMeshCount())));
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = i == 0 ? surface : cutFace;
    renderer->SetSharedMaterials(std::move(slots));
    return part;
}

}  // namespace

Vector3 CutterSlicer::ImpulseFor(int sliceCount) {
    switch (sliceCount) {
        case 0:
            return {5, 0, -5};
        case 1:
            return {-5, 0, -5};
        case 2:
            return {1, 0, -1};
        case 3:
            return {-0.5f, 0, -0.5f};
        default:
            return {2, 0, 2};
    }
}

void CutterSlicer::SlicedAction() {
    GameObject* target = overObject.Get();
    if (!target) {
        log().error("nothing to cut: no nail object");
        return;
    }
    auto* filter = target->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) {
        log().error("'{}' has no mesh to cut", target->name);
        return;
    }
    Plane plane(transform()->forward(), transform()->position());
    MeshSliceResult parts =
        MeshSlicer::Slice(*filter->sharedMesh(), target->transform()->localToWorldMatrix(), plane);
    // Tested before anything is created, so a miss leaves the scene, `overObject` and the count
    // unchanged.
    if (!parts.positive || !parts.negative) {
        log().warning("the blade misses '{}'; nothing is cut", target->name);
        return;
    }

    GameObject* upper =
        MakePart(parts.positive, *target, "Upper_Hull", nailDefaultMaterial, upMaterial);
    upper->AddComponent<MeshCollider>();

    GameObject* lower =
        MakePart(parts.negative, *target, "Lower_Hull", nailDefaultMaterial, upMaterial);
    auto* body = lower->AddComponent<Rigidbody>();
    body->collisionDetectionMode = CollisionDetectionMode::ContinuousSpeculative;
    auto* box = lower->AddComponent<BoxCollider>();
    // The part has the original's pose and its mesh keeps local coordinates, so the mesh bounds
    // fit the collider directly.
    const Bounds& b = parts.negative->bounds();
    box->center = b.center;
    box->size = b.size();
    body->SetMass(0.5f);
    // Uses the count before it is raised, so the first cut reads case 0. With mass 0.5, its
    // impulse (5, 0, -5) changes the velocity by (10, 0, -10).
    body->AddForce(ImpulseFor(SliceCount), ForceMode::Impulse);

    // The old object is hidden, not destroyed; the next cut starts from the upper part.
    target->SetActive(false);
    overObject = upper;
    ++SliceCount;
    lowerNailList.emplace_back(lower);
    DelayDestroylowerNail();
}

void CutterSlicer::DelayDestroylowerNail() {
    // Entries are not removed from the list, so the validity test is what lets later calls pass
    // over pieces already gone.
    for (const auto& piece : lowerNailList)
        if (piece.IsValidAndNotDestroying()) Object::Destroy(piece.Get(), 1.0f);
}

void CutterSlicer::DestoryLowderNail() {
    DelayDestroylowerNail();
}

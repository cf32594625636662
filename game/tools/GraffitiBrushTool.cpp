/*
 * Configures the shared brush behaviour for graffiti, drops the decal holder onto the surface
 * after a move, and colours both the paint spheres and the visible brush head. Finishing runs as a
 * routine: the paper animation first, then the report.
 */
#include "game/tools/GraffitiBrushTool.h"

#include "engine/core/Log.h"
#include "engine/paint/PaintSphere.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/PaperMaskBrush.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("GraffitiBrushTool");
}

BrushToolSettings GraffitiSettings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnStart;
    s.pose = BrushToolSettings::Pose::Touching;
    s.pressWeight = 60.0f;
    s.tilt = BrushToolSettings::Tilt::IntegerAboutZ;
    s.uiTestTouchStart = true;
    s.uiTestSwipe = true;
    s.brushPoint = BrushToolSettings::BrushPoint::Never;
    s.offset = BrushToolSettings::Offset::AtSwipeStart;
    return s;
}
}  // namespace

GraffitiBrushTool::GraffitiBrushTool() : BrushTool(GraffitiSettings()) {}

void GraffitiBrushTool::Load() {
    // Done before the base Load so that BrushRendererObject already returns the found head; if
    // none is found, the assigned one stays.
    if (GameObject* head = PaperMaskBrush::BrushHead(brushObject.Get(), *this, Logs()))
        brushHeadObject = head;
    BrushTool::Load();
}

void GraffitiBrushTool::AfterMove() {
    // The mask is bit 26 alone, so other layers are ignored. If nothing lies within 100 units
    // below, the holder keeps its last position.
    if (Physics::Raycast(transform()->position(), Vector3::down, hit, 100.0f, kSurfaceMask) &&
        hitNearbyForDecalCollider)
        hitNearbyForDecalCollider->transform()->SetPosition(hit.point);
}

void GraffitiBrushTool::SetBrushSphereTexture(Color color) {
    if (hitNearbyForDecalCollider)
        for (PaintSphere* sphere : hitNearbyForDecalCollider->GetComponents<PaintSphere>())
            sphere->color = color;
    // A fully transparent colour still reaches the paint spheres, but the head keeps its previous
    // look.
    if (color.a == 0 || !brushHeadObject) return;
    auto* head = brushHeadObject->GetComponent<SkinnedMeshRenderer>();
    if (!head) return;
    // A new material is built instead of recolouring the current one, which other renderers may
    // share; it replaces the head's whole material list.
    auto material = std::make_shared<Material>(Shader::Find("Standard"));
    material->SetColor(color);
    material->SetFloat("_Metallic", 0.27f);
    material->SetFloat("_Glossiness", 0.09f);
    head->SetSharedMaterials({material});
}

void GraffitiBrushTool::FinishPaperDrawAction() {
    StartCoroutine(DelayFInishPaperDrawColorPaintingAction());
}

Routine GraffitiBrushTool::DelayFInishPaperDrawColorPaintingAction() {
    PaperMaskBrush::PlayParentMaskModelAnim(*this, isFreeMode, Logs());
    co_await WaitForSeconds(2.0f);
    GameplayServices::Call(GameplayServices::FinishPaperColorAction);
}

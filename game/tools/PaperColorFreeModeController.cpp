/*
 * Turns each shape the player picks into a paper on the nail. UpdatePaperMaskImage checks the
 * pick, prepares the paper model the first time, and starts a compound object that composes the
 * textures. Its completion enters through FinishCreatePaperAndPaperMaskTexture, which applies the
 * textures, makes the pending compound the current one and moves the paper in. nextMask holds the
 * compound still at work, currentMask the one on show, and paperMaskCompound the newest. The
 * highlights of other layers are hidden while the paper lies on the nail and come back when it is
 * removed.
 */
#include "game/tools/PaperColorFreeModeController.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperMaskCompound.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("PaperColorFreeModeController");
}

constexpr const char* kHighlightTag = "Highlight";

// Logs a missing image and returns null, so callers need only test the result.
std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
    auto t = ResourcesManager::Load<Texture2D>(path);
    if (!t) Logs().error("missing image '{}'", path);
    return t;
}
}  // namespace

PaperBrushTool* PaperColorFreeModeController::brush() const {
    return brushTool ? brushTool->GetComponent<PaperBrushTool>() : nullptr;
}

// Differs from PaperImagePath in the suffix alone: shape "star" on a long plate gives
// ".../star/star_l.png" here and ".../star/star_long.png" there. Both files must exist before a
// pick is accepted.
std::string PaperColorFreeModeController::ShapeImagePath(const std::string& shape, bool longPlate) {
    return "Other/ZavuZirs/PaperMask/" + shape + "/" + shape + (longPlate ? "_l" : "_s") + ".png";
}

std::string PaperColorFreeModeController::PaperImagePath(const std::string& shape, bool longPlate) {
    return "Other/ZavuZirs/PaperMask/" + shape + "/" + shape + (longPlate ? "_long" : "_short") +
           ".png";
}

std::string PaperColorFreeModeController::PlateMaskPath() const {
    // The two zeros are fixed text, not padding: plate 4 gives "jiapian004_mask.png".
    return plateMaskString + "jiapian00" + std::to_string(nailPlateNum) + "_mask.png";
}

void PaperColorFreeModeController::Start() {
    PaperBrushTool* b = brush();
    if (!b) {
        Logs().error("'{}' has no paper brush", gameObject()->name);
        return;
    }
    b->processController = processController;
    b->nailPlateTransform = nailPlateObject ? nailPlateObject->transform() : nullptr;
    // Makes the brush pass the free-mode choice on when it starts the peel at the finish.
    b->isFreeMode = true;
    b->isLongPlate = isLongPlate();
    brushTool->SetActive(true);
    // Leaves the tool object active but hides its model and switches touch input off. Input
    // returns once ShowTool has slid the brush in.
    b->Hide();
}

void PaperColorFreeModeController::UpdatePaperMaskImage(const std::string& name) {
    // The name becomes both folder and file name in the image paths, so it is checked before any
    // path is built.
    if (!ResourceName::IsPlain(name)) {
        Logs().error("'{}' is not a paper mask name; pick ignored", name);
        return;
    }
    // A pick without its images would leave the nail without paper: refuse it whole.
    if (!ResourcesManager::IsExist(ShapeImagePath(name, isLongPlate())) ||
        !ResourcesManager::IsExist(PaperImagePath(name, isLongPlate()))) {
        Logs().error("paper mask '{}' has no images for plate {}; pick ignored", name,
                     nailPlateNum);
        return;
    }
    // This setup runs on the first accepted pick; later picks find maskModel set and reuse the
    // positions recorded here.
    if (!maskModel) {
        if (!paperDrawColor || !nailPlateObject || !Child(paperDrawColor.Get(), 1)) {
            Logs().error("'{}': no paper draw-colour object with a mask model, or no nail plate",
                         gameObject()->name);
            return;
        }
        // Collected before the highlights are hidden for the first time and kept as references, so
        // SetHighlights can show them again without another search by tag.
        highlightObjects.clear();
        for (GameObject* go : GameObject::FindGameObjectsWithTag(kHighlightTag))
            highlightObjects.emplace_back(go);
        LayOnNailPlate(paperDrawColor.Get(), nailPlateObject.Get());
        MoveUnderFingerBone(paperDrawColor.Get(), nailPlateObject.Get());
        maskModel = Child(paperDrawColor.Get(), 1);
        maskModelSkin = maskModel->GetComponent<SkinnedMeshRenderer>();
        // On plates numbered 3 or lower the paper gets its own local pose and a scale of about
        // 0.69; long plates keep the pose they came with.
        if (!isLongPlate()) {
            Transform* t = maskModel->transform();
            t->SetLocalPosition({-0.000003f, -0.00001f, 0.000002f});
            t->SetLocalEulerAngles({-0.012f, -0.263f, -0.172f});
            t->SetLocalScale(Vector3{1, 1, 1} * 0.6943088f);
        }
        // Must follow the placement, the move under the bone and the pose above, since the world
        // position is recorded. From a rest at (2, 1, 0) the waypoint is (3, 2, 0) and the parking
        // place (7, 1, 0).
        maskModeOriginPosition = maskModel->transform()->position();
        maskModeAnimationPosition = maskModeOriginPosition + Vector3{1, 1, 0};
        maskModeRemovePosition = maskModeOriginPosition + Vector3{5, 0, 0};
        InitPaperMaskStatus();
    }
    // Stored once the pick has passed the checks, because UpdateMaskImage builds the paper path
    // from it later, when the compound has finished.
    shapeName = name;
    if (currentMask) {
        // Stopped first: a move-in still running would pull the paper back from the parking place
        // it is put at next.
        tweenMoveIn.Kill();
        RemoveForChangeMaskImage();
    }
    CreateNewPaperMaskImage();
}

void PaperColorFreeModeController::InitPaperMaskStatus() {
    // Weight 0 lays the paper flat again, undoing the curl that the removal animation gives it.
    if (maskModelSkin) maskModelSkin->SetBlendShapeWeight(0, 0);
    if (maskModel) maskModel->transform()->SetPosition(maskModeRemovePosition);
}

void PaperColorFreeModeController::RemoveForChangeMaskImage() {
    if (maskModel) maskModel->transform()->SetPosition(maskModeRemovePosition);
    if (GameObject* old = currentMask.Get()) Object::Destroy(old);
    // Cleared so that a further pick, arriving before a new compound is in place, does not try to
    // remove the old one again.
    currentMask.Reset();
}

void PaperColorFreeModeController::CreateNewPaperMaskImage() {
    auto shape = LoadTexture(ShapeImagePath(shapeName, isLongPlate()));
    auto tpl = ResourcesManager::Load<Template>(kCompoundTemplate);
    if (!shape || !tpl) {
        if (!tpl) Logs().error("missing template '{}'", kCompoundTemplate);
        return;
    }
    // Created inactive so that its fields can be filled in before any of its own start-up code
    // runs; it is switched on once they are set.
    GameObject* instance = InstantiateInactive(tpl, transform(), false);
    if (!instance) {
        Logs().error("template '{}' gave no object", kCompoundTemplate);
        return;
    }
    // Composed far off to the side, each pick 25 units further along z (0, 25, 50, ...), so
    // compounds of successive picks do not stand on top of one another.
    instance->transform()->SetPosition({-190.0f, 0.0f, 25.0f * float(tapCount)});
    auto* compound = instance->GetComponent<PaperMaskCompound>();
    if (!compound) {
        Logs().error("template '{}' has no PaperMaskCompound", kCompoundTemplate);
        // An instance that cannot do the work is removed at once, before nextMask or tapCount
        // change.
        Object::Destroy(instance);
        return;
    }
    paperMaskCompound = compound;
    compound->isLongNailPlate = isLongPlate();
    compound->paperShapeT = shape;
    compound->paperMaskShapeT = shape;
    // Tells the compound which object to report to when its textures are ready.
    compound->callBackObj = gameObject();
    instance->SetActive(true);
    ++tapCount;
    // A compound still composing for an earlier pick is dropped and never reports.
    if (GameObject* pending = nextMask.Get()) Object::Destroy(pending);
    nextMask = instance;
}

void PaperColorFreeModeController::FinishCreatePaperAndPaperMaskTexture() {
    isFinishNextMask = true;
    isDoAddPaperMaskModeAnimation();
}

void PaperColorFreeModeController::isDoAddPaperMaskModeAnimation() {
    // The flag is set by the finished compound and cleared below, so a direct call without new
    // textures does nothing.
    if (!isFinishNextMask) return;
    // Applied while the paper is still parked off the nail, so the change of picture is not seen
    // there.
    UpdateMaskImage();
    // From here on the compound counts as the one on show, and the next pick will remove it.
    currentMask = nextMask;
    nextMask.Reset();
    StartCoroutine(AddPaperMaskModeAnimation());
    isFinishNextMask = false;
}

void PaperColorFreeModeController::UpdateMaskImage() {
    auto outline = LoadTexture(PlateMaskPath());
    auto paper = LoadTexture(PaperImagePath(shapeName, isLongPlate()));
    // The counter texture needs both images, while the paint layer below needs the paper alone, so
    // a missing outline leaves the counter as it was and the rest goes on.
    if (paper && outline) {
        // Keeps the pixels that lie both in the paper image and on the nail plate, so areas
        // outside the nail do not count towards the painted ratio.
        if (auto counterTexture = GetColorTexture(paper, outline);
            counterTexture && changeCounter) {
            changeCounter->texture = counterTexture;
            changeCounter->maskTexture = counterTexture;
        }
    }
    GameObject* layer = Child(paperDrawColor.Get(), 0);
    if (layer && paper) {
        if (auto* p = layer->GetComponent<PaintableTexture>()) {
            p->SetSource(paper);
            p->localMaskTexture = paper;
            p->localMaskChannel = PaintChannel::Alpha;
        }
        auto* plateFilter = nailPlateObject ? nailPlateObject->GetComponent<MeshFilter>() : nullptr;
        if (plateFilter && plateFilter->sharedMesh()) {
            if (auto* f = layer->GetComponent<MeshFilter>())
                f->SetSharedMesh(plateFilter->sharedMesh());
            if (auto* c = layer->GetComponent<MeshCollider>())
                c->SetSharedMesh(plateFilter->sharedMesh());
        } else {
            Logs().error("the nail plate has no mesh for the paper layer");
        }
    }
    PaperMaskCompound* compound = paperMaskCompound.Get();
    if (compound && maskModelSkin) {
        // Created once and kept; later picks just exchange its texture.
        if (!maskModelMaterial)
            maskModelMaterial = std::make_shared<Material>(SpritesDefaultShader);
        maskModelMaterial->SetMainTexture(compound->finalPaperShapeT);
        maskModelSkin->SetSharedMaterial(maskModelMaterial);
    }
    auto* maskPaint = maskModel ? maskModel->GetComponent<PaintableTexture>() : nullptr;
    if (maskPaint && compound) {
        // The picture and the paintable area are separate results of the compound: one is shown,
        // the other limits the paint by its alpha.
        maskPaint->SetSource(compound->finalPaperShapeT);
        maskPaint->localMaskTexture = compound->finalPaperMaskShapeT;
        maskPaint->localMaskChannel = PaintChannel::Alpha;
    }
    // The paper's paintable is made anew from its new textures.
    if (maskPaint) maskPaint->SetEnabled(false);
    // Activated while the paintable is still off, so the paintable first comes on with the new
    // textures already assigned.
    if (paperDrawColor) paperDrawColor->SetActive(true);
    if (maskPaint) maskPaint->SetEnabled(true);
}

Routine PaperColorFreeModeController::AddPaperMaskModeAnimation() {
    // Lets the frame that exchanged textures and materials end before the paper starts to move.
    co_await EndOfFrame();
    if (maskModel)
        tweenMoveIn =
            Tw::DOPath(maskModel->transform(),
                       {maskModeRemovePosition, maskModeAnimationPosition, maskModeOriginPosition},
                       0.5f, PathType::CatmullRom, 10);
    // Slightly shorter than the 0.5 second path, so the highlights vanish just before the paper
    // settles over them.
    co_await WaitForSeconds(0.48f);
    SetHighlights(false);
}

void PaperColorFreeModeController::SetHighlights(bool active) {
    for (auto& h : highlightObjects)
        if (GameObject* go = h.Get()) go->SetActive(active);
}

void PaperColorFreeModeController::UpdateBrushColor(Color color) {
    if (PaperBrushTool* b = brush()) {
        // Passed again with each colour, so the brush follows a step controller or nail plate that
        // changed after Start.
        b->processController = processController;
        b->nailPlateTransform = nailPlateObject ? nailPlateObject->transform() : nullptr;
        b->SetBrushSphereTexture(color);
    }
    if (ChangeCounter* c = changeCounter.Get()) {
        c->color = color;
        // Switches between 3 and 4, and any other value goes to 3, so the setter receives a
        // different number on every call.
        c->SetDownsampleSteps(c->downsampleSteps() == 3 ? 4 : 3);
    }
}

void PaperColorFreeModeController::ShowTool() {
    if (PaperBrushTool* b = brush()) b->Show();
}

void PaperColorFreeModeController::FinishPaperDrawAction() {
    if (PaperBrushTool* b = brush()) b->FinishPaperDrawAction();
}

void PaperColorFreeModeController::DetachTouchHandlers() {
    if (PaperBrushTool* b = brush()) b->DetachTouchHandlers();
    // Removes just the paper from view; the painted layer, child 0, remains on the nail.
    if (GameObject* m = Child(paperDrawColor.Get(), 1)) m->SetActive(false);
}

void PaperColorFreeModeController::DestoryDrawColors() {
    // Going back must not leave the other layers' highlights hidden.
    SetHighlights(true);
    if (GameObject* d = paperDrawColor.Get()) Object::Destroy(d);
}

void PaperColorFreeModeController::PlayMaskModelAnim() {
    StartCoroutine(RemovePaperMaskModeAnimationAndIsCreateNewMaskImage(false));
}

Routine PaperColorFreeModeController::RemovePaperMaskModeAnimationAndIsCreateNewMaskImage(
    bool /*isCreateNewMaskImage*/) {
    // The highlights return before the paper lifts, so they are already in place when it uncovers
    // them.
    SetHighlights(true);
    if (SkinnedMeshRenderer* skin = maskModelSkin.Get())
        Tw::Property<SkinnedMeshRenderer, float>(
            skin, [](SkinnedMeshRenderer& s) { return s.GetBlendShapeWeight(0); },
            [](SkinnedMeshRenderer& s, const float& w) { s.SetBlendShapeWeight(0, w); }, 70.0f,
            0.5f);
    // The curl to weight 70 takes 0.5 seconds and the move away begins 0.02 seconds before it
    // ends, which joins the two into one motion lasting about a second.
    co_await WaitForSeconds(0.48f);
    if (maskModel) Tw::DOMove(maskModel->transform(), maskModeRemovePosition, 0.5f);
}

std::shared_ptr<Texture2D> PaperColorFreeModeController::GetColorTexture(
    const std::shared_ptr<Texture>& sourceTexture, const std::shared_ptr<Texture>& maskTexture) {
    if (!sourceTexture || !maskTexture) {
        Logs().error("GetColorTexture needs a source and a mask");
        return nullptr;
    }
    const TexelView src = sourceTexture->GetTexelView();
    const TexelView mask = maskTexture->GetTexelView();
    if (src.empty() || mask.empty()) {
        Logs().error("GetColorTexture: unreadable texture");
        return nullptr;
    }
    // The loop reads both images with one pixel index, so they must match in width and height.
    if (src.width != mask.width || src.height != mask.height) {
        Logs().error("GetColorTexture: source {}x{} and mask {}x{} differ in size", src.width,
                     src.height, mask.width, mask.height);
        return nullptr;
    }
    auto out = std::make_shared<Texture2D>(src.width, src.height, TextureFormat::RGBA32);
    std::span<uint8_t> dst = out->GetRawTextureData();
    const size_t n = size_t(src.width) * size_t(src.height);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* s = src.data + i * size_t(src.channels);
        const uint8_t sa = src.channels == 4 ? s[3] : 255;
        const uint8_t ma = mask.channels == 4 ? mask.data[i * 4 + 3] : 255;
        uint8_t* d = dst.data() + i * 4;
        // The mask decides but does not blend: source alpha 128 stays 128 under a mask alpha of 1
        // and becomes 0 under a mask alpha of 0.
        if (sa != 0 && ma != 0) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = sa;
        } else {
            d[0] = d[1] = d[2] = d[3] = 0;
        }
    }
    out->Apply();
    return out;
}

std::shared_ptr<Texture2D> PaperColorFreeModeController::TextureToTexture2D(
    const std::shared_ptr<Texture>& texture) {
    // No texture gives null without a log entry; a texture without readable pixels gives null and
    // is logged.
    if (!texture) return nullptr;
    const TexelView v = texture->GetTexelView();
    if (v.empty()) {
        Logs().error("TextureToTexture2D: texture has no pixels");
        return nullptr;
    }
    auto out = std::make_shared<Texture2D>(v.width, v.height, TextureFormat::RGBA32);
    std::span<uint8_t> dst = out->GetRawTextureData();
    const size_t n = size_t(v.width) * size_t(v.height);
    for (size_t i = 0; i < n; ++i) {
        // Source and copy advance at different strides: in a three-channel image pixel 5 starts at
        // byte 15, in the copy at byte 20. The missing alpha is filled with 255.
        const uint8_t* s = v.data + i * size_t(v.channels);
        uint8_t* d = dst.data() + i * 4;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = v.channels == 4 ? s[3] : 255;
    }
    out->Apply();
    return out;
}

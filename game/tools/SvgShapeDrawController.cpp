/*
 * Drives the painting of a pattern zone by zone, from the choice of a shape to the report that the
 * step is done. A chosen name goes to the analysis object, and FinishSvgShapeTransformMaskImage
 * then decides from the mode and currentStep whether to show a preview or lay out the zone for
 * painting. The images come from svgScript, and PlaceShape supplies the three child objects that
 * show them. NextZoneAction advances currentStep and, after the last zone, sets isFinish, which
 * also ends the pulse.
 */
#include "game/tools/SvgShapeDrawController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "foundation/ColorUtil.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/SortOrder.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/SvgShapeBrushTool.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("SvgShapeDrawController");
}

// Gives the object's renderer one new sprite material showing `texture`.
void ShowTexture(GameObject* go, const std::shared_ptr<Texture>& texture) {
    Renderer* r = go ? go->GetComponent<Renderer>() : nullptr;
    if (!r) return;
    // Each object gets its own material, so the pulse, which tints the shared material of the tip,
    // leaves the other images alone.
    auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    material->SetMainTexture(texture);
    r->SetSharedMaterial(material);
}

}  // namespace

// Looked up on each call and null when the tool or its component is gone, so callers test the
// result.
SvgShapeBrushTool* SvgShapeDrawController::Brush() const {
    return brushTool ? brushTool->GetComponent<SvgShapeBrushTool>() : nullptr;
}

void SvgShapeDrawController::SelectSvgWithSvgName(const std::string& svgName) {
    svgNameString = svgName;
    StartSvgAction(svgName);
}

void SvgShapeDrawController::StartSvgAction(const std::string& svgName) {
    // The analysis object is created on the first choice and reused for later shapes. If creation
    // fails, svgScript stays null and the next choice tries again.
    if (!svgScript) {
        auto tpl = ResourcesManager::Load<Template>(kAnalysisTemplate);
        GameObject* analysis = tpl ? Instantiate(tpl, transform()) : nullptr;
        if (analysis) analysis->SetActive(true);
        svgScript = analysis ? analysis->GetComponent<SVGScript>() : nullptr;
        if (!svgScript) {
            log().error("the shape analysis '{}' is missing", kAnalysisTemplate);
            return;
        }
    }
    // The last argument is true for plate numbers from 4 up and false for 3 and below.
    svgScript->SetSvgShapeWithSvgName(svgName, gameObject(), nailPlateNum > 3);
}

// In the free design zone 0 stops at the pulsing preview until StartSvgShapeDrawColor is called,
// while later zones are laid out for painting at once. Product mode has no preview and starts zone
// 0 directly.
void SvgShapeDrawController::FinishSvgShapeTransformMaskImage() {
    if (isProductMode) {
        totalStep = svgScript ? svgScript->totalStep : 0;
        if (currentStep == 0) {
            SetDrawImageForProductMode();
            StartSvgShapeDrawColor();
        } else {
            SetDrawImageAndMaskImage();
        }
        return;
    }
    if (currentStep <= 0) {
        SetPreviewImage();
        ShowThumbnailTipAction();
    } else {
        SetDrawImageAndMaskImage();
    }
}

void SvgShapeDrawController::StartSvgShapeDrawColor() {
    totalStep = svgScript ? svgScript->totalStep : 0;
    // Only zone 0 is laid out here; later zones get their images through
    // FinishSvgShapeTransformMaskImage.
    if (currentStep == 0) SetDrawImageAndMaskImage();
}

void SvgShapeDrawController::UpdateBrushSphereColor(Color color) {
    if (SvgShapeBrushTool* brush = Brush()) brush->UpdateBrushSphereColor(color);
}

// Can return early with the child references unset, so SetDrawImageAndMaskImage tests them again
// after the call.
void SvgShapeDrawController::PlaceShape() {
    GameObject* drawColor = svgShapeDrawColor.Get();
    GameObject* plate = nailPlateObject.Get();
    if (!drawColor || !plate) {
        log().error("no draw-colour object or nail plate to lay the shape on");
        return;
    }
    if (!isSetSvgShapeDrawView) {
        isSetSvgShapeDrawView = true;
        LayOnNailPlate(drawColor, plate);
        MoveUnderFingerBone(drawColor, plate);
        // The brush gets its controller and plate before its object is switched on, so start-up
        // code that runs on activation finds them set.
        if (SvgShapeBrushTool* brush = Brush()) {
            brush->processController = processController;
            brush->nailPlateTransform = plate->transform();
        }
        if (GameObject* brush = brushTool.Get()) brush->SetActive(true);
    }
    Transform* t = drawColor->transform();
    if (t->childCount() < 3) {
        log().error("'{}' needs its tip, paint layer and outline children", drawColor->name);
        return;
    }
    // The children are found by position, so their order in the object matters: 0 tip, 1 paint
    // layer, 2 dotted outline.
    svgShapeImageTip = t->GetChild(0)->gameObject();
    svgShapeImageObject = t->GetChild(1)->gameObject();
    svgShapeImageDottedLine = t->GetChild(2)->gameObject();
    // Both stay hidden during the preview; SetDrawImageAndMaskImage switches them on.
    svgShapeImageObject->SetActive(false);
    svgShapeImageDottedLine->SetActive(false);
}

void SvgShapeDrawController::SetDrawImageForProductMode() {
    PlaceShape();
}

void SvgShapeDrawController::SetPreviewImage() {
    PlaceShape();
    ShowTexture(svgShapeImageTip.Get(), svgScript ? svgScript->cutPerviewImage : nullptr);
}

void SvgShapeDrawController::ShowThumbnailTipAction() {
    if (GameObject* tip = svgShapeImageTip.Get())
        if (auto* order = tip->GetComponent<SortOrder>()) {
            order->MyOrder = 4;
            order->Apply();
        }
    // A second shape chosen on zone 0 restarts the pulse instead of running two.
    StopCoroutine(pulse_);
    pulse_ = StartCoroutine(ChangeStickersTipAlpha());
}

// Alpha moves at 0.6 per second between about 0.3 and 0.9, so one sweep takes about a second. It
// starts at 1.0, above the upper limit, so the first pass only turns the direction and the fade
// then begins downwards. The time step keeps the speed independent of the frame rate.
Routine SvgShapeDrawController::ChangeStickersTipAlpha() {
    float alpha = 1.0f;
    bool rising = true;
    co_await NextFrame();
    while (!isFinish) {
        const float step = 0.6f * Time::deltaTime();
        if (rising) {
            if (alpha <= 0.9f)
                alpha += step;
            else
                rising = false;
        } else {
            if (alpha >= 0.3f)
                alpha -= step;
            else
                rising = true;
        }
        // Tip and material are fetched every frame, because the tip can be destroyed and
        // ShowTexture replaces its material while the pulse runs.
        Renderer* r = svgShapeImageTip ? svgShapeImageTip->GetComponent<Renderer>() : nullptr;
        if (r && r->sharedMaterial()) r->sharedMaterial()->SetColor(Color{1, 1, 1, alpha});
        co_await NextFrame();
    }
}

void SvgShapeDrawController::SetDrawImageAndMaskImage() {
    if (!svgShapeImageObject || !svgShapeImageDottedLine) PlaceShape();
    if (!svgShapeImageObject || !svgShapeImageDottedLine) return;
    // One image serves three uses: the highlight on the tip, the source of the paint layer, and
    // the alpha mask that bounds the paint.
    std::shared_ptr<Texture> mask = svgScript ? svgScript->cutImage4 : nullptr;
    std::shared_ptr<Texture> outline = svgScript ? svgScript->cutImage1 : nullptr;
    svgShapeImageObject->SetActive(true);
    svgShapeImageDottedLine->SetActive(true);
    ShowTexture(svgShapeImageTip.Get(), mask);
    if (auto* layer = svgShapeImageObject->GetComponent<PaintableTexture>()) {
        layer->SetSource(mask);
        layer->localMaskTexture = mask;
        layer->localMaskChannel = PaintChannel::Alpha;
    } else {
        log().error("the paint layer has no paintable texture");
    }
    ShowTexture(svgShapeImageDottedLine.Get(), outline);

    // Plate 3 gives "Other/Image/NakedPlateMask/jiapian003_mask.png" with the default folder.
    const std::string platePath =
        plateMaskString + "jiapian00" + std::to_string(nailPlateNum) + "_mask.png";
    auto plateMask = ResourcesManager::Load<Texture2D>(platePath);
    if (!plateMask) log().error("plate mask '{}' not found", platePath);
    ChangeCounter* counter = changeCounter.Get();
    if (!counter) return;
    // Without both images the counter keeps its previous textures.
    if (mask && plateMask) {
        auto zone = ColorUtil::TextureToTexture2D(*mask);
        auto colorTexture = zone ? GetColorTexture(*zone, *plateMask) : nullptr;
        // The zone cut to the plate is what gets counted, so parts of the shape that hang over the
        // nail's edge do not hold the ratio down.
        counter->maskTexture = colorTexture;
        counter->texture = colorTexture;
    }
    // Done after the textures are assigned, so that the recount sees the new zone.
    counter->SetDownsampleSteps(SvgShapeBrushTool::NextDownsampleSteps(counter->downsampleSteps()));
}

std::shared_ptr<Texture2D> SvgShapeDrawController::GetColorTexture(const Texture2D& source,
                                                                   const Texture2D& mask) {
    const int w = source.width(), h = source.height();
    auto out = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    // Starts fully transparent; the loop fills in only the pixels that pass both alpha tests.
    std::vector<Color32> px(size_t(w) * size_t(h), Color32{0, 0, 0, 0});
    const std::vector<Color32> src = source.GetPixels32();
    const std::vector<Color32> msk = mask.GetPixels32();
    const bool sameSize = mask.width() == w && mask.height() == h;
    if (!sameSize)
        log().warning("plate mask {}x{} does not match the zone image {}x{}; it is scaled",
                      mask.width(), mask.height(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            // A mask of another size is sampled at the nearest lower pixel: with a zone 512 high
            // and a mask 1024 high, row 100 reads mask row 200. Multiplying before the integer
            // division keeps the precision and the result below the mask's size.
            const size_t m = sameSize ? i
                                      : size_t(y * mask.height() / h) * size_t(mask.width()) +
                                            size_t(x * mask.width() / w);
            // Any alpha above 0 counts as inside. The source pixel is copied unchanged, so the
            // mask's alpha is not blended in.
            if (src[i].a != 0 && m < msk.size() && msk[m].a != 0) px[i] = src[i];
        }
    out->SetPixels32(px);
    out->Apply();
    return out;
}

// With totalStep 3, the first two calls move on to zones 1 and 2 and the third finishes. With
// totalStep 0 the first call already finishes.
void SvgShapeDrawController::NextZoneAction() {
    if (isFinish) return;  // the step has already been reported
    currentStep += 1;
    if (currentStep < totalStep) {
        if (svgScript) svgScript->CreateDottedLineImage();
        return;
    }
    // Set before the report, so a further call returns at the top and the pulse loop ends at its
    // next check.
    isFinish = true;
    // Only the guides are removed; the painted layer is left in place.
    if (GameObject* tip = svgShapeImageTip.Get()) Object::Destroy(tip);
    if (GameObject* line = svgShapeImageDottedLine.Get()) Object::Destroy(line);
    if (IPorcessController* step = GetProcessController()) {
        step->FinishSvgShapePaintingAction();
    } else {
        log().error("no step controller to report the finished pattern to");
    }
}

void SvgShapeDrawController::ShowTool() {
    if (SvgShapeBrushTool* brush = Brush()) brush->Show();
}

void SvgShapeDrawController::DetachTouchHandlers() {
    if (SvgShapeBrushTool* brush = Brush()) brush->DetachTouchHandlers();
}

// Removes the whole draw-colour object, including the paint layer if it is still a child of it.
void SvgShapeDrawController::DestoryDrawColors() {
    if (GameObject* drawColor = svgShapeDrawColor.Get()) Object::Destroy(drawColor);
}

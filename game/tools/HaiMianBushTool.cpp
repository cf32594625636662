/*
 * Paints a sponge gradient band by band, taking the colours from gradientColors. Start counts the
 * colours and shows band 0; each touch lift then checks how much of the band is painted and, once
 * it is full, moves colorIndex on and loads the next mask and tip. The inherited colorIndex and
 * colorCount drive both the image paths and the finish.
 */
#include "game/tools/HaiMianBushTool.h"

#include "engine/paint/ChangeCounter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/GameObjectPool.h"
#include "game/tools/BaseController.h"

using namespace engine;

namespace {
BrushToolSettings Settings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnWake;
    s.planeFromPlaneTransform = true;
    s.perFrameRayCast = true;
    s.pose = BrushToolSettings::Pose::TouchOverZone;
    s.tilt = BrushToolSettings::Tilt::IntegerAboutX;
    s.identityAxes = true;
    s.uiTestTouchStart = false;
    s.uiTestSwipe = false;
    return s;
}
}  // namespace

HaiMianBushTool::HaiMianBushTool() : SpongeBrushTool(Settings()) {}

void HaiMianBushTool::Start() {
    BrushTool::Start();
    FindSpongeParts();
    // Must be set before UpdatePaintImage, which compares colorIndex with it and picks the 2Parts
    // or 3Parts images by it. An empty list gives 0 >= 0, so the tool goes straight to its
    // finished state.
    colorCount = int(gradientColors.size());
    UpdatePaintImage();
}

std::string HaiMianBushTool::BandMaskPath() const {
    return std::string(kImageFolder) + PartsName() + "MaskImage" + BandLetter(colorIndex) + ".png";
}

std::string HaiMianBushTool::BandTipPath() const {
    return std::string(kImageFolder) + PartsName() + "TipImage" + BandLetter(colorIndex) + ".png";
}

void HaiMianBushTool::UpdatePaintImage() {
    if (colorIndex >= colorCount) {
        HideFinishedBands();
        return;
    }
    currentColor = gradientColors[size_t(colorIndex)];
    if (!haimianPaint) return;
    auto mask = LoadTexture(BandMaskPath());
    auto tip = LoadTexture(BandTipPath());
    ApplyBand(mask, /*withColour=*/true);
    if (spongeTipObject)
        if (auto* r = spongeTipObject->GetComponent<Renderer>()) {
            r->SetSharedMaterial(BaseController::NewLayerMaterial(tip));
        }
}

void HaiMianBushTool::OnTouchUpHook(const Gesture&) {
    ChangeCounter* counter = changeCounter.Get();
    if (!counter || colorIndex >= colorCount) return;
    // A band counts as full only above 0.999, and a counter with a zero total never advances it.
    if (counter->Total() == 0 || counter->Ratio() <= 0.999f) return;
    ++colorIndex;
    UpdatePaintImage();
    counter->SetDownsampleSteps(counter->downsampleSteps() + 1);
}

Routine HaiMianBushTool::ReleaseObjectLater(GameObject* obj) {
    // The object may be destroyed during the wait, so it is held by a Ref and tested again before
    // its release.
    Ref<GameObject> ref(obj);
    co_await WaitForSeconds(1.1f);
    if (ref) GameObjectPool::ReleaseObject(ref.Get());
}

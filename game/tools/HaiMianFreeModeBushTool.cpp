/*
 * Lets the player paint a sponge gradient with colours of their own choice. UpdatePartCountAction
 * fixes direction and band count and resets the progress, UpdateCurrentSelectColor then loads the
 * band and turns the tool on, and DrawNextZone moves to the following band. colorIndex, colorCount
 * and directionString together select every image path, so they have to be up to date before an
 * image is loaded. Touches store undo states that a later colour change rolls back.
 */
#include "game/tools/HaiMianFreeModeBushTool.h"

#include "engine/input/Gestures.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/ColorUtil.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"

using namespace engine;

namespace {
// Exact, component by component: a colour picked again is the same colour.
bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

BrushToolSettings Settings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnWake;
    s.planeFromPlaneTransform = true;
    s.perFrameRayCast = true;
    s.pose = BrushToolSettings::Pose::TouchOverZone;
    s.tilt = BrushToolSettings::Tilt::IntegerAboutX;
    s.identityAxes = true;
    s.uiTestTouchStart = true;
    s.uiTestSwipe = true;
    s.brushPoint = BrushToolSettings::BrushPoint::AtTouchStart;
    return s;
}
}  // namespace

HaiMianFreeModeBushTool::HaiMianFreeModeBushTool() : SpongeBrushTool(Settings()) {}

void HaiMianFreeModeBushTool::Start() {
    BrushTool::Start();
    FindSpongeParts();
    currentColor = ColorUtil::HexToColor("#00FFCB");
    // Zero alpha marks that no colour has been chosen: UpdatePaintImage passes withColour as false
    // to ApplyBand while it lasts.
    currentColor.a = 0;
    UpdateTipImage();
    m_Enabled = false;  // no moving before a colour is chosen
}

std::string HaiMianFreeModeBushTool::BandMaskPath() const {
    return std::string(kImageFolder) + directionString + PartsName() + "MaskImage" +
           BandLetter(colorIndex) + ".png";
}

std::string HaiMianFreeModeBushTool::BandTipPath() const {
    return std::string(kImageFolder) + directionString + PartsName() + "TipImage" +
           BandLetter(colorIndex) + ".png";
}

std::string HaiMianFreeModeBushTool::OverviewTipPath() const {
    return std::string(kImageFolder) + directionString + PartsName() + "Tip.png";
}

// Starts the design over at band 0 with a white entry per band. For a vertical design of two parts
// the overview tip becomes "vertical_2PartsTip.png" under the image folder. The tip is loaded last
// because its path is built from the fields set above it.
void HaiMianFreeModeBushTool::UpdatePartCountAction(bool isVertical, int partCount) {
    isVerticalDirection = isVertical;
    colorCount = partCount;
    colorIndex = 0;
    directionString = isVertical ? "vertical_" : "horizontal_";
    // The clamp matters because a negative count cast to size_t would ask for an enormous list.
    colorList.assign(size_t(std::max(0, partCount)), Color::white);
    UpdateTipImage();
}

void HaiMianFreeModeBushTool::ShowTip(const std::shared_ptr<Texture>& tip) {
    if (!spongeTipObject) return;
    // The material is made on first use and kept, so later tips only swap its texture.
    if (!SpriteDefaultM) SpriteDefaultM = BaseController::NewLayerMaterial(nullptr);
    SpriteDefaultM->SetMainTexture(tip);
    if (auto* r = spongeTipObject->GetComponent<Renderer>()) r->SetSharedMaterial(SpriteDefaultM);
}

void HaiMianFreeModeBushTool::UpdateTipImage() {
    if (!haimianPaint) return;
    ShowTip(LoadTexture(OverviewTipPath()));
}

// Picking the colour already in use keeps the strokes; only a different one wipes the band. Either
// way the colour is recorded, the band images are loaded again and the tool is enabled.
void HaiMianFreeModeBushTool::UpdateCurrentSelectColor(Color color) {
    if (!SameColor(color, currentColor)) {
        // A new colour wipes the band back to where it began, and as many sponge strokes. The
        // undo history is bounded, so the band is made anew from its source as well: every
        // stroke goes, however many there were, and the band shows the new colour.
        PaintableTexture* band = colorIndex < colorCount ? BandTexture(colorIndex) : nullptr;
        undoCount = UndoPaintableTexture(band);
        if (band && band->IsActivated()) band->Replace(band->source(), color);
        // The sponge is rolled back by the number of undo steps the band reported, ending early
        // when its own history runs out.
        if (PaintableTexture* sponge = SpongeTexture())
            for (int i = 0; i < undoCount && sponge->Undo(); ++i) {
            }
        if (IFreeModeView* view = BaseController::GetFreeModeView()) view->hideNext();
    }
    // Before a part count is chosen colorList is empty, so the colour is kept in currentColor
    // alone.
    if (colorIndex >= 0 && colorIndex < int(colorList.size()))
        colorList[size_t(colorIndex)] = color;
    currentColor = color;
    UpdatePaintImage();
    m_Enabled = true;
}

void HaiMianFreeModeBushTool::UpdatePaintImage() {
    // A colorCount of 0 means that no part count has been set yet. Without that test 0 >= 0 would
    // pass for a finished design.
    if (colorCount != 0 && colorIndex >= colorCount) {
        HideFinishedBands();
        return;
    }
    if (!haimianPaint) return;
    auto mask = LoadTexture(BandMaskPath());
    auto tip = LoadTexture(BandTipPath());
    ApplyBand(mask, currentColor.a != 0);
    ShowTip(tip);
    if (ChangeCounter* counter = changeCounter.Get()) {
        const int steps = counter->downsampleSteps();
        // Steps go 3, 4, 5 and back to 3, and any other value also leads to 3, so the value set
        // always differs from the one just read.
        counter->SetDownsampleSteps(steps == 4 ? 5 : steps == 3 ? 4 : 3);
    }
}

// The new band inherits the previous band's colour, as currentColor is left unchanged and the list
// entry is copied to match. With three bands, a call at index 2 gives 3: UpdatePaintImage hides
// the finished bands and the range check skips the copy.
void HaiMianFreeModeBushTool::DrawNextZone() {
    ++colorIndex;
    UpdatePaintImage();
    if (colorIndex > 0 && colorIndex < int(colorList.size()))
        colorList[size_t(colorIndex)] = colorList[size_t(colorIndex - 1)];
}

void HaiMianFreeModeBushTool::OnTouchStartHook(const Gesture&) {
    // Each touch is one undo step of the band and of the sponge.
    if (colorIndex < colorCount)
        if (PaintableTexture* band = BandTexture(colorIndex)) band->StoreState();
    if (PaintableTexture* sponge = SpongeTexture()) sponge->StoreState();
}

void HaiMianFreeModeBushTool::SetChangeCounterAction() {
    ChangeCounter* counter = changeCounter.Get();
    if (!counter || counter->Ratio() <= 0.9f) return;
    if (IFreeModeView* view = BaseController::GetFreeModeView()) view->ShowNext();
}

void HaiMianFreeModeBushTool::Show() {
    Gestures::SetEnabled(true);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
}

void HaiMianFreeModeBushTool::Hide() {
    Gestures::SetEnabled(false);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    SetBrushPointActive(false);
}

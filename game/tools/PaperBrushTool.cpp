/*
 * Takes the brush through its stages: hidden with touch input off, slid in with input on, slid out
 * before the finish is reported. Hide and brushMoveIn pass the input lock along through
 * holdsInputOff_, and Unload releases a lock that is still held. In between, a colour has to be
 * set before the brush point may show, and the change counter's ratio decides when enough is
 * painted.
 */
#include "game/tools/PaperBrushTool.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "fmt/format.h"
#include "foundation/ColorUtil.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BaseController.h"
#include "game/tools/PaperMaskBrush.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("PaperBrushTool");
}

constexpr float kFinishDelay = 2.0f;

BrushToolSettings PaperSettings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnStart;
    s.pose = BrushToolSettings::Pose::Touching;
    s.pressWeight = 60.0f;
    s.tilt = BrushToolSettings::Tilt::IntegerAboutZ;
    s.uiTestTouchStart = true;
    s.uiTestSwipe = true;
    s.brushPoint = BrushToolSettings::BrushPoint::AtSwipeStart;
    s.offset = BrushToolSettings::Offset::AtSwipeStart;
    return s;
}

// Rounds halves to the even neighbour, whatever the current rounding mode.
int RoundHalfEven(float v) {
    const double d = double(v);
    const double floor = std::floor(d);
    const double frac = d - floor;
    if (frac > 0.5) return int(floor) + 1;
    if (frac < 0.5) return int(floor);
    return (int64_t(floor) % 2 == 0) ? int(floor) : int(floor) + 1;
}
}  // namespace

PaperBrushTool::PaperBrushTool() : BrushTool(PaperSettings()) {}

void PaperBrushTool::Load() {
    // The head is stored before the base loads, so BrushRendererObject() already returns it there.
    // When none is found, the reference set beforehand stays.
    if (GameObject* head = PaperMaskBrush::BrushHead(brushObject.Get(), *this, Logs()))
        brushHeadObject = head;
    BrushTool::Load();
}

void PaperBrushTool::Unload() {
    BrushTool::Unload();
    // The flag limits this to a lock taken by Hide, so input that something else switched off is
    // left alone.
    if (holdsInputOff_) {
        holdsInputOff_ = false;
        Gestures::SetEnabled(true);
    }
}

void PaperBrushTool::Hide() {
    Gestures::SetEnabled(false);
    holdsInputOff_ = true;
    if (brushObject) brushObject->SetActive(false);
}

void PaperBrushTool::Show() {
    // The rest position is read anew on each call, so the tool must stand at its place on the nail
    // when Show is called.
    const Vector3 origin = transform()->localPosition();
    brushOriginPosition = origin;
    // Enters from the side: the former local z becomes the start's local y.
    transform()->SetLocalPosition({4.0f, origin.z, -4.5f});
    StartCoroutine(brushMoveIn());
}

Routine PaperBrushTool::brushMoveIn() {
    if (brushObject) brushObject->SetActive(true);
    Tw::DOLocalMove(transform(), brushOriginPosition, 0.5f);
    // As long as the slide itself, so a touch cannot start a stroke while the brush is still
    // moving.
    co_await WaitForSeconds(0.5f);
    Gestures::SetEnabled(true);
    holdsInputOff_ = false;
}

void PaperBrushTool::SetChangeCounterAction() {
    ChangeCounter* counter = changeCounter.Get();
    // A ratio of exactly 0.9 is not yet enough.
    if (!counter || counter->Ratio() <= 0.9f) return;
    if (IFreeModeView* view = BaseController::GetFreeModeView()) {
        view->ShowNext();
        return;
    }
    // The guided game advances a step per call: report the finished mask once.
    if (reportedMaskFinished_) return;
    reportedMaskFinished_ = true;
    GameplayServices::Call(GameplayServices::OnFinishMask);
}

std::string PaperBrushTool::ColorToHex(Color color) {
    auto channel = [](float v, bool lower) {
        int n = RoundHalfEven(v * 255.0f);
        // Values up to 10 stay as they are, so the result never drops below zero: 10 stays 10, 11
        // becomes 1, 255 becomes 245 (F5). Opaque white therefore gives F5F5F5FF.
        if (lower && n > 10) n -= 10;
        return n;
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r, true), channel(color.g, true),
                       channel(color.b, true), channel(color.a, false));
}

void PaperBrushTool::SetBrushSphereTexture(Color color) {
    isSelectedColor = true;
    if (brushSphere)
        for (PaintSphere* sphere : brushSphere->GetComponents<PaintSphere>()) sphere->color = color;
    // The paper's sphere goes through the hex form to get the darker shade: a red of 0.5 rounds to
    // 128, is lowered to 118 and arrives as 76 hex, while the nail's spheres keep 0.5.
    if (maskModelCollider)
        if (auto* sphere = maskModelCollider->GetComponent<PaintSphere>())
            sphere->color = ColorUtil::HexToColor("#" + ColorToHex(color));
    // A fully transparent colour leaves the brush head with its former tint.
    if (color.a != 0 && brushHeadObject)
        if (auto* head = brushHeadObject->GetComponent<SkinnedMeshRenderer>())
            if (auto material = head->material()) material->SetColor(color);
}

void PaperBrushTool::FinishPaperDrawAction() {
    const Vector3 p = transform()->localPosition();
    Tw::DOLocalMove(transform(), {4.0f, p.z, -4.5f}, 0.6f);
    StartCoroutine(DelayFInishPaperDrawColorPaintingAction());
}

Routine PaperBrushTool::DelayFInishPaperDrawColorPaintingAction() {
    PaperMaskBrush::PlayParentMaskModelAnim(*this, isFreeMode, Logs());
    // Outlasts the 0.6 second slide started by FinishPaperDrawAction, so the brush is out before
    // the finish is reported.
    co_await WaitForSeconds(kFinishDelay);
    GameplayServices::Call(GameplayServices::FinishPaperColorAction);
}

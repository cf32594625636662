/*
 * Turns pointer drags into a position, size and angle for the edit frame and passes them to the
 * item through the virtual hooks. The state lives in framePos, frameSize, frameAngle and alpha;
 * Apply copies it to the transform, rect and canvas group, so a change to it shows after the next
 * Apply. Show must run first, because its Init measures the size that later resets and SetTarget
 * scale from. Frame drags go to PlaceAt, which decides whether the frame moves, while handle drags
 * change size and angle here and then call SizeRot.
 */
#include "game/play/decor/EditFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Counter-clockwise angle from screen-up to `v`, in [0, 360).
float AngleFromUp(Vector2 v) {
    if (v.sqrMagnitude() == 0) return 0;
    // Negating x makes left positive: (-1, 0) gives 90, and the bottom-right diagonal (1, -1)
    // gives -135, wrapped to 225.
    return Wrap360(std::atan2(-v.x, v.y) * Mathf::Rad2Deg);
}

}  // namespace

float EditFrame::PixelsPerUnit() {
    const int w = Screen::width();
    // A screen 2250 pixels wide gives 2 pixels per unit; the fallback of 1 keeps divisions by this
    // result valid when no width is known.
    return w > 0 ? float(w) / kCanvasWidth : 1.0f;
}

void EditFrame::Load() {
    gameObject()->SetActive(true);
}

// Runs once, on the first Show. The quad has to exist by then, since the fallback size is not
// measured again later.
void EditFrame::Init() {
    if (isInited) return;
    isInited = true;
    mainCamera = Camera::main();
    if (!UICamera)
        if (GameObject* ui = GameObject::Find("UICamera")) UICamera = ui->GetComponent<Camera>();
    if (!group) group = GetComponent<CanvasGroup>();
    Hide();
    if (!dashBox) dashBox = gameObject();
    // Size for scale 1: the quad's bounds on screen, in canvas units, halved at the frame reset.
    Camera* cam = UICamera ? UICamera.Get() : mainCamera.Get();
    GameObject* quad = QuadObject();
    MeshFilter* mf = quad ? quad->GetComponent<MeshFilter>() : nullptr;
    if (cam && mf && mf->sharedMesh()) {
        const Bounds& b = mf->sharedMesh()->bounds();
        const Vector3 lo = cam->WorldToScreenPoint(quad->transform()->TransformPoint(b.min()));
        const Vector3 hi = cam->WorldToScreenPoint(quad->transform()->TransformPoint(b.max()));
        // The larger screen extent makes the frame square: 200 pixels at 2 pixels per unit store
        // 100 units, and a reset at scale 1 doubles that to a 200-unit side.
        const float k = std::max(std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)) / PixelsPerUnit();
        originalSizeDelta = {k, k};
    } else {
        engine::Log::Get("EditFrame")
            .warning("edit frame: no quad to size the frame; using 100 units");
        originalSizeDelta = {100, 100};
    }
    if (Handle2 && !Handle2->GetComponent<FrameHandleRelay>())
        Handle2->AddComponent<FrameHandleRelay>()->frame = Ref<EditFrame>(this);
}

void EditFrame::Show() {
    Init();
    // ResetDecal reads the position, angle and scale that ResetPointerRect sets, so this order
    // matters.
    ResetPointerRect();
    ResetDecal();
    alpha = 1;
    Apply();
}

void EditFrame::Hide() {
    alpha = 0;
    Apply();
}

void EditFrame::ResetPointerRect() {
    Camera* cam = mainCamera.Get();
    const Vector3 s = cam ? cam->WorldToScreenPoint(NailCenter()) : Vector3{};
    framePos = {s.x, s.y};
    frameAngle = 0;
    originalScale = CurrentScale();
    frameSize = originalSizeDelta * originalScale * 2.0f;
    Apply();
}

void EditFrame::ResetDecal() {
    SizeRot(originalScale, frameAngle);
    PlaceAt(MainWorldOf(framePos), false, framePos);
}

// Fits the frame to an item that is already placed, without calling SizeRot or PlaceAt, so the
// item itself stays as it is. With no main camera the old screen position is kept.
void EditFrame::SetTarget(float scale, float angle, Vector3 position) {
    alpha = 1;
    frameSize = originalSizeDelta * scale * 2.0f;
    // The frame turns opposite to the given angle: 30 becomes -390, which wraps to 330.
    frameAngle = Wrap360(-(angle + 360.0f));
    if (Camera* cam = mainCamera.Get()) {
        const Vector3 s = cam->WorldToScreenPoint(position);
        framePos = {s.x, s.y};
    }
    Apply();
}

Vector3 EditFrame::MainWorldOf(Vector2 screen) const {
    Camera* cam = mainCamera.Get();
    if (!cam) return {};
    return cam->ScreenToWorldPoint({screen.x, screen.y, UIDepth});
}

void EditFrame::FrameBeginDrag(Vector2 pointer) {
    // A centred pivot is needed because framePos is the frame's centre.
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->SetPivot({0.5f, 0.5f});
    // Keeping the grab offset stops the frame's centre from jumping to the pointer.
    dragOffset_ = pointer - framePos;
}

void EditFrame::FrameDrag(Vector2 pointer) {
    if (!IsShown() && !DragWhileHidden()) return;
    const Vector2 pos = pointer - dragOffset_;
    // framePos is left to PlaceAt, so a refused position leaves the frame where it was.
    PlaceAt(MainWorldOf(pos), true, pos);
}

// Records the state at the start of the gesture. HandleDrag measures against these values instead
// of the previous event, so rounding does not build up.
void EditFrame::HandleBeginDrag(Vector2 pointer) {
    handleStart_ = pointer;
    handleStartWidth_ = frameSize.x;
    handleCentre_ = framePos;
    originalScale = CurrentScale();
}

void EditFrame::HandleDrag(Vector2 pointer) {
    if (!gameObject()->activeInHierarchy()) return;
    const float startDist = (handleStart_ - handleCentre_).magnitude();
    // Both values are divisors below; a grab exactly at the centre has no distance to compare
    // with.
    if (startDist <= 0 || originalScale <= 0) return;
    float a = (pointer - handleCentre_).magnitude() / startDist;
    constexpr float kMin = 0.5f, kMax = 2.0f;
    // The limits apply to the resulting scale, not to the ratio: starting at 1.5, a pointer three
    // times as far out is cut to a ratio of 1.33, giving scale 2. Frame and item share the clamped
    // ratio and so stay matched.
    if (a * originalScale < kMin)
        a = kMin / originalScale;
    else if (a * originalScale > kMax)
        a = kMax / originalScale;
    frameSize = {a * handleStartWidth_, a * handleStartWidth_};
    // The handle sits at the corner 225 degrees from up.
    frameAngle = Wrap360(AngleFromUp(pointer - handleCentre_) - 225.0f);
    Apply();
    SizeRot(a * originalScale, frameAngle);
}

Vector2 EditFrame::HandleScreenPos() const {
    const float r = frameAngle * Mathf::Deg2Rad;
    // The bottom-right corner (225 degrees from up) before turning; the frame turns
    // counter-clockwise.
    const Vector2 half = frameSize * (0.5f * PixelsPerUnit());
    // With half sides of 100 pixels and a turn of 90 degrees, the offset (100, -100) becomes (100,
    // 100), the top-right corner.
    const Vector2 c{half.x, -half.y};
    return framePos +
           Vector2{c.x * std::cos(r) - c.y * std::sin(r), c.x * std::sin(r) + c.y * std::cos(r)};
}

void EditFrame::Apply() {
    if (CanvasGroup* g = group.Get()) {
        g->alpha = alpha;
        // A hidden frame must not take touches meant for what lies beneath it.
        g->interactable = alpha != 0;
        g->blocksRaycasts = alpha != 0;
    }
    // On the screen's canvas the frame is placed in the canvas's own units: its screen place
    // turned into its parent's rect, its size from frame units (1125 across) into canvas units.
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        // At 2 pixels per unit and a canvas scale factor of 2.5, frame units shrink by 0.8 and so
        // keep their size in pixels.
        const float k =
            canvas && canvas->scaleFactor() > 0 ? PixelsPerUnit() / canvas->scaleFactor() : 1.0f;
        rt->SetSizeDelta(frameSize * k);
    }
    transform()->SetLocalEulerAngles({0, 0, frameAngle});
    // The UI camera's world position is the fallback when there is no canvas or the parent rect
    // cannot take the point.
    if (canvas && PlaceOnCanvas()) return;
    if (Camera* ui = UICamera.Get())
        transform()->SetPosition(ui->ScreenToWorldPoint({framePos.x, framePos.y, UIDepth}));
}

bool EditFrame::PlaceOnCanvas() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* parent = rt ? dynamic_cast<RectTransform*>(transform()->parent()) : nullptr;
    Vector2 local;
    if (!parent ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, framePos, local))
        return false;
    // Anchored at the parent's bottom-left corner.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    const Rect r = parent->rect();
    // The local point is measured from the parent's pivot, the anchored position from its corner:
    // in a centred rect 1000 wide, x 100 minus -500 gives 600.
    rt->SetAnchoredPosition({local.x - r.xMin(), local.y - r.yMin()});
    return true;
}

/*
 * Lets one finger drag the sticker preview and decides on release whether it landed on its place
 * on the nail. Start projects the target and three markers to screen points and derives
 * targetImageCenter from them, so a drop can be judged only once Start has got that far. The touch
 * handlers share fingerId, where -1 means that no drag is running. On_TouchUp hands over to
 * DragLaterAction, which starts the sticker action or slides the preview back to originPosition.
 */
#include "game/play/decor/StickerDrag.h"

#include <cmath>

#include "game/play/decor/StickerController.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ResourcesManager.h"

using namespace engine;

namespace {
Logger& DragLog() {
    return Log::Get("StickerDrag");
}
std::string Text(Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
}  // namespace

// Maps the texture position linearly onto the screen: x between the left and right markers, y
// between the bottom marker and the target. For x = 512 and y = 560, u is 95 / 185 = 0.51 and v is
// 548 / 999 = 0.55, so the point lies about halfway along both spans. Positions outside the
// reference points extrapolate.
Vector2 StickerDrag::ImageCenter(Vector3 target, Vector3 bottom, Vector3 left, Vector3 right, int x,
                                 int y) {
    const float u = (float(x) - leftUVPosition.x) / (rightUVPosition.x - leftUVPosition.x);
    const float v = (float(y) - bottomUVPosition.y) / (targetUVPosition.y - bottomUVPosition.y);
    return {left.x + u * (right.x - left.x), bottom.y + v * (target.y - bottom.y)};
}

bool StickerDrag::IsGoodDrop(Vector2 position, Vector2 centre) {
    return std::fabs(position.x - centre.x) < 80.0f && std::fabs(position.y - centre.y) < 50.0f;
}

float StickerDrag::Area(Vector2 p1, Vector2 p2, Vector2 p3) {
    const Vector2 a = p1 - p3, b = p2 - p3;
    return (a.x * b.y - a.y * b.x) / 2;
}

void StickerDrag::OnEnable() {
    Gestures::Subscribe(GestureEvent::TouchStart, this, &StickerDrag::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchDown, this, &StickerDrag::On_TouchDown);
    Gestures::Subscribe(GestureEvent::TouchUp, this, &StickerDrag::On_TouchUp);
}

void StickerDrag::OnDestroy() {
    Gestures::Unsubscribe(GestureEvent::TouchStart, this, &StickerDrag::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchDown, this, &StickerDrag::On_TouchDown);
    Gestures::Unsubscribe(GestureEvent::TouchUp, this, &StickerDrag::On_TouchUp);
}

void StickerDrag::Start() {
    m_Camera = Camera::main();
    // Taken before the early returns below, so a missed drop has a place to slide back to even
    // when the markers cannot be loaded.
    originPosition = transform()->position();
    if (stickerController) stickerCont = stickerController->GetComponent<StickerController>();
    GameObject* target = theTargetObject.Get();
    Camera* cam = m_Camera.Get();
    if (!target || !cam) {
        DragLog().error("start: no target object or no main camera");
        return;
    }
    auto tpl =
        ResourcesManager::Load<Template>("Other/Prefabs/jiapianPositions/jiapian4Positions.prefab");
    if (!tpl) {
        DragLog().error("start: the reference-marker template is missing");
        return;
    }
    // The markers sit under the target's parent, at the target's position but with no rotation and
    // unit scale. Their child order is fixed: 0 is bottom, 1 is left and 2 is right.
    GameObject* markers = Instantiate(tpl, target->transform()->parent());
    markers->transform()->SetPosition(target->transform()->position());
    markers->transform()->SetRotation(Quaternion::identity);
    markers->transform()->SetLocalScale({1, 1, 1});
    if (markers->transform()->childCount() < 3) {
        DragLog().error("start: the reference-marker template needs three markers");
        return;
    }
    auto screen = [cam, markers](int i) {
        return cam->WorldToScreenPoint(markers->transform()->GetChild(i)->position());
    };
    targetPosition = cam->WorldToScreenPoint(target->transform()->position());
    screenBottomP = screen(0);
    screenLeftP = screen(1);
    screenRightP = screen(2);
    targetImageCenter = ImageCenter(targetPosition, screenBottomP, screenLeftP, screenRightP,
                                    imagePositionX, imagePositionY);
    DragLog().info("targetPosition = {}", Text(targetPosition));
    DragLog().info("screenBottomP = {}", Text(screenBottomP));
    DragLog().info("screenLeftP = {}", Text(screenLeftP));
    DragLog().info("screenRightP = {}", Text(screenRightP));
    DragLog().info("imageCenter = ({:.2f}, {:.2f})", targetImageCenter.x, targetImageCenter.y);
}

bool StickerDrag::Touches(const Gesture& g) const {
    if (!g.isOverGui || !drag) return false;
    GameObject* picked = g.pickedUIElement.Get();
    return picked && picked->transform()->IsChildOf(transform());
}

void StickerDrag::On_TouchStart(const Gesture& g) {
    // A second finger is ignored while the first holds the preview, so two touches cannot both
    // move it.
    if (!Touches(g) || fingerId != -1) return;
    fingerId = g.fingerIndex;
    transform()->SetAsLastSibling();
}

void StickerDrag::On_TouchDown(const Gesture& g) {
    if (g.fingerIndex != fingerId || !Touches(g)) return;
    transform()->SetPosition(transform()->position() +
                             Vector3{g.deltaPosition.x, g.deltaPosition.y, 0});
}

void StickerDrag::On_TouchUp(const Gesture& g) {
    // Touches is not asked here: a release away from the preview must still free fingerId,
    // otherwise no later touch could start a drag.
    if (g.fingerIndex != fingerId) return;
    fingerId = -1;
    DragLaterAction();
}

void StickerDrag::DragLaterAction() {
    const Vector3 p = transform()->position();
    DragLog().info("pervieImagePosition = {}", Text(p));
    if (IsGoodDrop({p.x, p.y}, targetImageCenter)) {
        if (auto* img = GetComponent<Image>()) Tw::DOFade(img, 0, 0.2f);
        if (StickerController* c = stickerCont.Get()) c->StartStickerAction();
    } else {
        Tw::DOMove(transform(), originPosition, 0.3f);
    }
}

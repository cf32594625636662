#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class ChangeCounter;
class SkinnedMeshRenderer;
class SphereCollider;
}  // namespace engine

// How one brush differs from the shared template. Each brush class fills these in its
// constructor; the defaults are those of most brushes.
struct BrushToolSettings {
    // When the set-up (`Load`) runs: when the component wakes (sponges) or when it starts.
    enum class SetUp { OnWake, OnStart };
    // Which rule puts the model into its pressed pose.
    enum class Pose {
        TouchOverZone,  // touching and the last per-frame ray cast hit the paintable zone
        Touching,       // touching
        None,           // no pose tweens at all
    };
    // The tilt that goes with a press.
    enum class Tilt {
        IntegerAboutX,  // integer tween 0 to -1, each update rotating about local x
        IntegerAboutZ,  // the same about local z
        EulerPlusZ,     // Euler angles tweened to their current value plus (0, 0, 1)
    };
    // When the brush point is shown (and hidden again at swipe-end).
    enum class BrushPoint { Never, AtTouchStart, AtSwipeStart };
    // When the offset between finger and tool is taken.
    enum class Offset { AtSwipeStart, AtTouchStart };

    SetUp setUp = SetUp::OnStart;
    // The drawing plane comes from `m_PlaneTransform` (sponges) or `nailPlateTransform`.
    bool planeFromPlaneTransform = false;
    bool perFrameRayCast = false;
    Pose pose = Pose::Touching;
    float pressWeight = 60.0f;
    Tilt tilt = Tilt::IntegerAboutZ;
    // Identity `GetPositionAxes` (sponges) instead of the plane-corrected one.
    bool identityAxes = false;
    // Which handlers ignore touches over the UI.
    bool uiTestTouchStart = true;
    bool uiTestSwipeStart = false;
    bool uiTestSwipe = true;
    BrushPoint brushPoint = BrushPoint::Never;
    Offset offset = Offset::AtSwipeStart;
};

// The brush-tool template shared by the brushes that follow the player's finger over the nail:
// one tracked finger, a drag that keeps the finger's offset from the tool and refuses moves whose
// (plane-corrected) point leaves the camera's view, and press and release tweens of a
// blend-shaped brush model. A brush derives from it, fills its settings and adds its own hooks.
class BrushTool : public engine::Behaviour {
public:
    explicit BrushTool(BrushToolSettings settings = {});
    ~BrushTool() override;

    // --- template fields (set on the object template) ---
    engine::Ref<engine::Transform> m_PlaneTransform;    // sponges
    engine::Ref<engine::Transform> nailPlateTransform;  // the other brushes
    engine::Ref<engine::GameObject> brushObject;        // skinned model: shape 0 press, 1 swipe
    engine::Ref<engine::GameObject> brushPointObject;   // tip with a sphere collider
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::ChangeCounter> changeCounter;

    // --- state ---
    float m_FreezeX = 0;
    bool m_IsOnDrag = false;
    bool m_IsOnTouch = false;
    int m_FingerIndex = -1;
    engine::Vector3 m_StartPosition;
    engine::Ref<engine::Camera> m_Camera;
    engine::Plane m_Plane;
    engine::Vector3 m_TempAxes;
    bool m_Enabled = false;
    engine::Ref<engine::SkinnedMeshRenderer> brushMeshRenderer;
    bool isSwipeUp = false;
    bool isCanDrawZone = false;
    bool isTouchDown = false;
    engine::Ref<engine::SphereCollider> brushPointCollider;
    engine::Vector3 originVec3;
    engine::Tween tweener1, tweener2, tweener3, tweener4;

    bool IsOnDrag() const { return m_IsOnDrag; }
    bool IsOnTouch() const { return m_IsOnTouch; }
    const BrushToolSettings& settings() const { return settings_; }

    // Set-up: drawing plane, camera (registered with the gestures when none is), touch handlers,
    // brush renderer, rest pose and brush point collider.
    virtual void Load();
    // Kills the tweens on the tool's own transform and detaches the touch handlers.
    virtual void Unload();

    void AttachTouchHandlers();
    void DetachTouchHandlers();
    void EnableTouch() { m_Enabled = true; }
    void DisableTouch() { m_Enabled = false; }

    // The point the in-view test uses for a wanted tool position.
    virtual engine::Vector3 GetPositionAxes(engine::Vector3 position);
    // The touch as a world point at the camera depth of the tool's position.
    virtual engine::Vector3 GetTouchToWorldPoint(const engine::Gesture& gesture);

    virtual void On_TouchStart(const engine::Gesture& gesture);
    virtual void On_TouchUp(const engine::Gesture& gesture);
    virtual void On_SwipeStart(const engine::Gesture& gesture);
    virtual void On_Swipe(const engine::Gesture& gesture);
    virtual void On_SwipeEnd(const engine::Gesture& gesture);

    virtual void SetBrushStatus();
    virtual void BrushDownAnimation();
    virtual void BrushUpAnimation();
    void BrushSwipeUp();
    void BrushSwipeDown();

    // Inside the main camera's viewport (bounds included, depth not tested).
    bool IsInView(engine::Vector3 position) const;
    void OnSwitchFreezeX(float x);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Hooks of the single brushes.
    virtual void OnTouchStartHook(const engine::Gesture&) {}
    virtual void OnTouchUpHook(const engine::Gesture&) {}
    // Extra condition for a move (e.g. the touch started on the tool).
    virtual bool CanMoveTool() const { return true; }
    // Where an accepted move puts the tool (default: the target).
    virtual engine::Vector3 MoveTarget(engine::Vector3 target) { return target; }
    // After an accepted move (default: `SetChangeCounterAction`).
    virtual void AfterMove() { SetChangeCounterAction(); }
    virtual void SetChangeCounterAction() {}
    // Whether the brush point may show at swipe-start (e.g. a colour is chosen).
    virtual bool CanShowBrushPoint() const { return true; }
    // The object whose skinned renderer is animated (default: the brush model).
    virtual engine::GameObject* BrushRendererObject() const;

    void SetBrushPointActive(bool active);

    BrushToolSettings settings_;

private:
    engine::Tween BlendTween(int shape, float to, float duration);
    bool warnedFlatPlane_ = false;
};

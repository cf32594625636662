#pragma once

#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine

// What the two drag tools of the filer family share: one followed finger, a drag over a plane
// that keeps the finger's offset from the tool, moves pushed along world z onto the plane and
// refused when they would leave the camera's view (the tool then re-anchors to the finger).
// Only template content places these tools.
class PlaneDragTool : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_PlaneTransform;
    bool m_IsOnDrag = false;
    bool m_IsOnTouch = false;
    int m_FingerIndex = -1;
    engine::Vector3 m_StartPosition;
    engine::Ref<engine::Camera> m_Camera;
    engine::Plane m_Plane;
    engine::Vector3 m_TempAxes;
    bool m_Enabled = false;
    engine::Ref<engine::Animator> animator1;

    bool IsOnDrag() const { return m_IsOnDrag; }
    bool IsOnTouch() const { return m_IsOnTouch; }

    virtual void Load(const std::vector<std::any>& args);
    virtual void Unload();
    virtual engine::Vector3 GetPositionAxes(engine::Vector3 point);
    virtual engine::Vector3 GetTouchToWorldPoint(const engine::Gesture& gesture);
    virtual void On_TouchStart(const engine::Gesture& gesture);
    virtual void On_TouchUp(const engine::Gesture& gesture);
    virtual void On_SwipeStart(const engine::Gesture& gesture);
    virtual void On_Swipe(const engine::Gesture& gesture);
    virtual void On_SwipeEnd(const engine::Gesture& gesture);

    bool IsInView(engine::Vector3 point) const;
    void EnableTouch() { m_Enabled = true; }
    void DisableTouch() { m_Enabled = false; }

protected:
    void Awake() override { Load({}); }
    void OnDestroy() override { Unload(); }
    // The plane's point (the plane transform's position unless a tool offsets it).
    virtual engine::Vector3 PlanePoint() const;
    virtual void OnMoved() {}
    virtual void OnDragEnded() {}
    void SetPlay(bool on);
};

/*
 * Places the drag plane a set distance along its transform's forward axis, and plays the animation
 * only when the tracked finger lifts.
 */
#include "game/tools/BaseTool.h"

#include "engine/core/Transform.h"

using namespace engine;

Vector3 BaseTool::PlanePoint() const {
    if (!m_PlaneTransform) return Vector3::zero;
    return m_PlaneTransform->position() + m_PlaneTransform->forward() * m_PlaneOffset;
}

void BaseTool::On_TouchUp(const Gesture& gesture) {
    if (gesture.fingerIndex != m_FingerIndex) return;
    PlaneDragTool::On_TouchUp(gesture);
    if (animator1) SetPlay(true);
}

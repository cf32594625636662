#pragma once

#include "game/tools/PlaneDragTool.h"

// A tool dragged over a plane set `m_PlaneOffset` in front of its plane transform; lifting the
// finger plays its animation.
class BaseTool : public PlaneDragTool {
public:
    float m_PlaneOffset = 0;

    void On_TouchUp(const engine::Gesture& gesture) override;

protected:
    engine::Vector3 PlanePoint() const override;
};

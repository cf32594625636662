#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "debug/DrawLine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// Prototype of free-hand drawing: holding the primary pointer button draws a line of points 5
// units in front of the main camera; holding the secondary one makes the drawn lines shrink away
// point by point, the oldest line first. Erased lines stay in the scene, empty and 0 wide.
class DrawManager : public engine::Behaviour {
public:
    engine::Ref<DrawLine> Line;  // copied for each new line
    float lineWidth = 0.2f;
    float minDetectedDistance = 0.2f;
    float recorverySpeed = 10;

    engine::Ref<engine::Transform> lineFather;  // the object "Lines"
    engine::Ref<DrawLine> currentLine;
    std::deque<engine::Ref<DrawLine>> lineQueue;
    engine::Vector3 lastPos;
    engine::Ref<DrawLine> lineTemp;
    std::vector<engine::Vector3> positionList;

    void CreateLine();
    void ControlLine();
    void SetLinePosition(engine::Vector3 pos);
    // Forgets the current line and starts erasing, as the secondary button does.
    void ClearLine();
    engine::Routine BackwardRecorvery();
    engine::Routine ForwardRecorvery();

protected:
    void Awake() override;
    void Update() override;
    // The pointer 5 units in front of the main camera; nothing without a camera.
    virtual std::optional<engine::Vector3> PointerPoint() const;

private:
    // The erase timer counts in float steps; this keeps 0.02 x 10 counting as 0.2.
    static constexpr float kTimerStep = 0.2f;
    static constexpr float kTimerSlack = 1e-4f;
};

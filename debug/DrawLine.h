#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A line through world points with a start and an end width: what the line-drawing prototype
// draws into. It keeps the points only; the prototype's scene decides how they are shown.
class DrawLine : public engine::Component {
public:
    std::vector<engine::Vector3> positions;
    float startWidth = 1;
    float endWidth = 1;
    int numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin) and cuts from the end; below 0 is 0.
    void SetPositionCount(int count);
    // Out-of-range indexes are logged and ignored.
    void SetPosition(int index, engine::Vector3 position);
    engine::Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<engine::Vector3>& points) { positions = points; }
};

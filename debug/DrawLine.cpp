/*
 * Edits the point list of a line with its indexes checked: a bad index never changes the list, and
 * reading one gives a zero vector.
 */
#include "debug/DrawLine.h"

#include <algorithm>

#include "engine/core/Log.h"

void DrawLine::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Taken as a copy before the resize, which may move or drop the last point.
    const engine::Vector3 fill = positions.empty() ? engine::Vector3{} : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void DrawLine::SetPosition(int index, engine::Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        engine::Log::Get("DrawLine")
            .error("point {} is outside the line's {} points", index, positionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

engine::Vector3 DrawLine::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

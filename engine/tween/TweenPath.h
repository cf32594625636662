#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

// A 3-D path through points, walked at constant speed: Evaluate(p) is the point a fraction p of
// the path's length along it, measured on `resolution` samples per segment. The ends are exact.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    Vector3 Evaluate(float percentage) const;
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    Vector3 OnSegment(int segment, float t) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    std::vector<float> cumulative_;  // length up to each sample; resolution_ samples per segment
};

}  // namespace engine

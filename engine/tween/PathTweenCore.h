#pragma once

#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

// A position tween along a path that starts at the current position and runs through the given
// waypoints. Speed-based paths divide the path's length by the speed.
class PathTweenCore : public TweenerCore<Vector3> {
public:
    PathTweenCore(std::shared_ptr<TweenShared> shared, Getter get, Setter set,
                  std::vector<Vector3> waypoints, double dur, PathType type, int resolution)
        : TweenerCore(std::move(shared), std::move(get), std::move(set),
                      waypoints.empty() ? Vector3{} : waypoints.back(), dur),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

    const TweenPath& path() const { return path_; }

protected:
    void ComputeChange() override {
        std::vector<Vector3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(startValue);
        for (const Vector3& w : waypoints_) points.push_back(relative ? startValue + w : w);
        endValue = points.back();
        changeValue = endValue - startValue;
        path_ = TweenPath(std::move(points), type_, resolution_);
    }
    double SpeedDistance() const override { return path_.Length(); }
    Vector3 ValueAt(double eased, int increment) const override {
        return path_.Evaluate(float(eased)) + changeValue * float(increment);
    }

private:
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace engine

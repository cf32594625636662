/*
 * Measures the path once in the constructor as a table of running lengths, which Evaluate searches
 * to turn a fraction of the length into a segment and a parameter on it. OnSegment computes the
 * points for both, so table and lookup follow the same curve. Between samples the parameter is
 * interpolated linearly, so speed on a curve is only as even as the sampling is fine.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(std::max(1, resolution)) {
    // The table stays empty here; Evaluate returns for such paths before it reads the table.
    if (points_.size() < 2) return;
    if (type_ == PathType::Linear) resolution_ = 1;
    int segments = int(points_.size()) - 1;
    cumulative_.reserve(size_t(segments * resolution_ + 1));
    cumulative_.push_back(0.0f);
    Vector3 prev = points_[0];
    float length = 0;
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            Vector3 p = OnSegment(s, float(k) / float(resolution_));
            length += Vector3::Distance(prev, p);
            cumulative_.push_back(length);
            prev = p;
        }
    }
}

Vector3 TweenPath::OnSegment(int s, float t) const {
    const Vector3& p1 = points_[size_t(s)];
    const Vector3& p2 = points_[size_t(s) + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // Missing neighbours at the ends are mirrored, so the curve leaves and enters straight.
    Vector3 p0 = s > 0 ? points_[size_t(s) - 1] : p1 + (p1 - p2);
    Vector3 p3 = size_t(s) + 2 < points_.size() ? points_[size_t(s) + 2] : p2 + (p2 - p1);
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::Evaluate(float percentage) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || percentage <= 0.0f) return points_.front();
    if (percentage >= 1.0f) return points_.back();
    float total = cumulative_.back();
    if (total <= 0.0f) return points_.back();
    float target = percentage * total;
    // For a linear path through x = 0, 1 and 4 the table is 0, 1, 4. Half way gives target 2, i =
    // 2 and f = 1/3, so segment 1 at t = 1/3, which is x = 2.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
    size_t i = size_t(it - cumulative_.begin());  // sample after the target, >= 1
    if (i >= cumulative_.size()) return points_.back();
    float a = cumulative_[i - 1], b = cumulative_[i];
    float f = b > a ? (target - a) / (b - a) : 0.0f;
    size_t sample = i - 1;  // segment = sample / resolution
    int segment = int(sample / size_t(resolution_));
    float t = (float(sample % size_t(resolution_)) + f) / float(resolution_);
    return OnSegment(segment, t);
}

}  // namespace engine

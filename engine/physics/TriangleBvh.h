#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// Bounding-volume tree over a triangle soup, for ray casts and box queries in the mesh's own
// space. Built once per mesh version by MeshCollider.
class TriangleBvh {
public:
    struct Hit {
        float t = 0;
        int triangle = -1;
        float u = 0, v = 0;  // barycentric weights of the 2nd and 3rd corner
    };

    // `indices` in threes; a triangle naming a missing vertex never hits.
    void Build(std::vector<Vector3> vertices, const std::vector<int>& indices);
    void Clear();
    bool empty() const { return nodes_.empty(); }

    // Nearest triangle hit by origin + t * dir with 0 <= t <= maxT (dir need not be unit
    // length). `frontSign` +1 keeps faces wound clockwise towards the ray, -1 the others, 0 both.
    bool Raycast(Vector3 origin, Vector3 dir, float maxT, int frontSign, Hit& hit) const;

    // Calls visit(triangleIndex) for every triangle whose box touches `box`; stops when it
    // returns true, and gives that answer.
    template <class F>
    bool AnyInBox(const Bounds& box, F&& visit) const;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Corner indices of triangle `i`.
    const int* corners(int i) const { return &indices_[size_t(i) * 3]; }
    const Bounds& rootBounds() const { return root_; }

private:
    struct Node {
        Vector3 lo, hi;
        int32_t left = -1;  // inner node: children left, left + 1
        int32_t first = 0;  // leaf: range in order_
        int32_t count = 0;
    };
    void BuildNode(int index, int first, int count, const std::vector<Vector3>& centroids);

    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    std::vector<int> order_;  // triangle ids, grouped by leaf
    std::vector<Node> nodes_;
    Bounds root_;
};

template <class F>
bool TriangleBvh::AnyInBox(const Bounds& box, F&& visit) const {
    if (nodes_.empty()) return false;
    Vector3 bl = box.min(), bh = box.max();
    int stack[64];
    int sp = 0;
    stack[sp++] = 0;
    while (sp) {
        const Node& n = nodes_[size_t(stack[--sp])];
        if (n.hi.x < bl.x || n.lo.x > bh.x || n.hi.y < bl.y || n.lo.y > bh.y || n.hi.z < bl.z ||
            n.lo.z > bh.z)
            continue;
        if (n.left < 0) {
            for (int i = 0; i < n.count; ++i)
                if (visit(order_[size_t(n.first + i)])) return true;
        } else {
            stack[sp++] = n.left;
            stack[sp++] = n.left + 1;
        }
    }
    return false;
}

}  // namespace engine

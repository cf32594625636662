/*
 * Builds a binary tree of bounding boxes over triangles and finds the nearest ray hit by skipping
 * boxes the ray misses. Build copies the valid corner indices, computes centroids and hands the
 * whole range to BuildNode, which splits it recursively. Only the list of triangle ids is
 * rearranged, so reported triangle numbers still match the input. Raycast walks the finished nodes
 * with a small stack and changes nothing in the tree.
 */
#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kLeafSize = 4;

// Clips the range [0, maxT] against the three pairs of box planes; the ray misses once the range
// is empty. An origin inside the box gives an entry of 0.
bool RayBox(Vector3 o, Vector3 inv, Vector3 lo, Vector3 hi, float maxT, float& tEnter) {
    float t0 = 0, t1 = maxT;
    for (int a = 0; a < 3; ++a) {
        float n = (lo[a] - o[a]) * inv[a];
        float f = (hi[a] - o[a]) * inv[a];
        // A negative direction component meets the high plane first.
        if (n > f) std::swap(n, f);
        // NaN (0 * inf on a slab face) keeps the current range.
        if (n > t0) t0 = n;
        if (f < t1) t1 = f;
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

}  // namespace

void TriangleBvh::Clear() {
    vertices_.clear();
    indices_.clear();
    order_.clear();
    nodes_.clear();
    root_ = Bounds{};
}

void TriangleBvh::Build(std::vector<Vector3> vertices, const std::vector<int>& indices) {
    Clear();
    vertices_ = std::move(vertices);
    const int n = int(vertices_.size());
    if (n == 0) return;
    // A triangle naming a missing vertex collapses to a point, so the numbering stays intact.
    indices_.reserve(indices.size() - indices.size() % 3);
    // One or two leftover indices are ignored: 8 indices give 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Vertex 0 exists because an empty vertex list has already returned. The collapsed
        // triangle has zero determinant, so rays skip it, yet it still takes part in the boxes.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) a = b = c = 0;
        indices_.insert(indices_.end(), {a, b, c});
    }
    const size_t count = indices_.size() / 3;
    if (count == 0) return;
    std::vector<Vector3> centroids(count);
    for (size_t t = 0; t < count; ++t) {
        const int* k = &indices_[t * 3];
        centroids[t] =
            (vertices_[size_t(k[0])] + vertices_[size_t(k[1])] + vertices_[size_t(k[2])]) / 3.0f;
    }
    order_.resize(count);
    for (size_t i = 0; i < count; ++i) order_[i] = int(i);
    // Only an estimate; the vector may still grow while the tree is built.
    nodes_.reserve(count * 2 / kLeafSize + 4);
    nodes_.push_back({});
    BuildNode(0, 0, int(count), centroids);
    root_ = Bounds::FromMinMax(nodes_[0].lo, nodes_[0].hi);
}

void TriangleBvh::BuildNode(int index, int first, int count,
                            const std::vector<Vector3>& centroids) {
    // Starting inverted lets the first point set both corners.
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    Vector3 clo = lo, chi = hi;
    for (int i = first; i < first + count; ++i) {
        size_t t = size_t(order_[size_t(i)]);
        for (int k = 0; k < 3; ++k) {
            Vector3 p = vertices_[size_t(indices_[t * 3 + size_t(k)])];
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        clo = Vector3::Min(clo, centroids[t]);
        chi = Vector3::Max(chi, centroids[t]);
    }
    // Nodes are addressed by index throughout, since the push_back calls below may move the array
    // and leave a reference dangling.
    nodes_[size_t(index)].lo = lo;
    nodes_[size_t(index)].hi = hi;
    Vector3 ext = chi - clo;
    // When all centroids coincide no axis can separate them, so the range becomes a leaf even
    // above kLeafSize.
    if (count <= kLeafSize || std::max({ext.x, ext.y, ext.z}) <= 0) {
        nodes_[size_t(index)].first = first;
        nodes_[size_t(index)].count = count;
        return;
    }
    int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
    int half = count / 2;
    auto begin = order_.begin() + first;
    // Partitions around the median without a full sort. Ten triangles split into 5 and 5, then
    // each 5 into leaves of 2 and 3.
    std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
        return centroids[size_t(a)][axis] < centroids[size_t(b)][axis];
    });
    // Children sit side by side, so one index names both.
    int left = int(nodes_.size());
    nodes_.push_back({});
    nodes_.push_back({});
    nodes_[size_t(index)].left = left;
    BuildNode(left, first, half, centroids);
    BuildNode(left + 1, first + half, count - half, centroids);
}

bool TriangleBvh::Raycast(Vector3 o, Vector3 d, float maxT, int frontSign, Hit& hit) const {
    if (nodes_.empty()) return false;
    // A zero component becomes infinity, which RayBox copes with.
    Vector3 inv{1.0f / d.x, 1.0f / d.y, 1.0f / d.z};
    float best = maxT;
    bool found = false;
    // Visiting an inner node removes one entry and adds two, so the stack grows by at most one per
    // level. Halving the count at each level keeps even an int's worth of triangles near 30
    // levels.
    int stack[64];
    int sp = 0;
    stack[sp++] = 0;
    while (sp) {
        const Node& n = nodes_[size_t(stack[--sp])];
        float tEnter;
        // Passing the best distance so far discards boxes that begin beyond the nearest hit.
        if (!RayBox(o, inv, n.lo, n.hi, best, tEnter)) continue;
        if (n.left >= 0) {
            stack[sp++] = n.left;
            stack[sp++] = n.left + 1;
            continue;
        }
        for (int i = 0; i < n.count; ++i) {
            int t = order_[size_t(n.first + i)];
            const int* k = &indices_[size_t(t) * 3];
            Vector3 a = vertices_[size_t(k[0])], b = vertices_[size_t(k[1])],
                    c = vertices_[size_t(k[2])];
            // Moller-Trumbore.
            Vector3 e1 = b - a, e2 = c - a;
            Vector3 p = Vector3::Cross(d, e2);
            float det = Vector3::Dot(e1, p);
            // The ray runs parallel to the triangle's plane, or the triangle has no area.
            if (std::fabs(det) < 1e-20f) continue;
            // Clockwise front faces have normal Cross(e1, e2); det = -Dot(d, that normal).
            if (frontSign > 0 && det < 0) continue;
            if (frontSign < 0 && det > 0) continue;
            float invDet = 1.0f / det;
            Vector3 s = o - a;
            float u = Vector3::Dot(s, p) * invDet;
            if (u < 0 || u > 1) continue;
            Vector3 q = Vector3::Cross(s, e1);
            float v = Vector3::Dot(d, q) * invDet;
            if (v < 0 || u + v > 1) continue;
            float tt = Vector3::Dot(e2, q) * invDet;
            // A hit at exactly the best distance is accepted, so among equal ones the last visited
            // wins. The caller's hit stays untouched when nothing is found.
            if (tt < 0 || tt > best) continue;
            best = tt;
            found = true;
            hit.t = tt;
            hit.triangle = t;
            hit.u = u;
            hit.v = v;
        }
    }
    return found;
}

}  // namespace engine

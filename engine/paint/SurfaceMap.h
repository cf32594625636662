#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// Texel-to-surface map of one mesh at one texture size: for every texel whose centre lies inside a
// triangle in UV space, the mesh-local surface position and normal there. Entries are sorted into
// a uniform grid over the mesh's local bounds, so a stamp visits only the cells its box touches
// instead of the whole layer. Built once per mesh version and size (see Get); a mesh that changes
// (a skinned pose, an edit) gets a new map.
class SurfaceMap {
public:
    struct Texel {
        uint32_t index;  // y * width + x, row 0 at the bottom
        Vector3 position;
        Vector3 normal;
    };

    // Builds the map of `mesh` (submesh `submesh`, or every submesh when negative) for a
    // width x height texture. Null, with a logged error, for a mesh without UVs or triangles, or a
    // size that is not positive or too large.
    static std::shared_ptr<const SurfaceMap> Build(const Mesh& mesh, int width, int height,
                                                   int submesh = -1);
    // The cached map for the mesh's current version, built on a miss. The cache keeps the few most
    // recently used maps (kCacheSize), keyed by mesh identity, version, size and submesh.
    static std::shared_ptr<const SurfaceMap> Get(const Mesh& mesh, int width, int height,
                                                 int submesh = -1);
    static void ClearCache();
    static constexpr size_t kCacheSize = 8;

    int width() const { return width_; }
    int height() const { return height_; }
    // Covered texels, grouped by grid cell.
    const std::vector<Texel>& texels() const { return texels_; }
    const Bounds& bounds() const { return bounds_; }

    // Calls fn(const Texel&) for every texel in the grid cells overlapping the local box
    // [lo, hi]; callers test the exact shape themselves.
    template <class Fn>
    void ForEachNear(Vector3 lo, Vector3 hi, Fn&& fn) const {
        int c0[3], c1[3];
        if (!CellRange(lo, hi, c0, c1)) return;
        for (int z = c0[2]; z <= c1[2]; ++z)
            for (int y = c0[1]; y <= c1[1]; ++y) {
                size_t row = (size_t(z) * size_t(dims_[1]) + size_t(y)) * size_t(dims_[0]);
                uint32_t b = cellStart_[row + size_t(c0[0])];
                uint32_t e = cellStart_[row + size_t(c1[0]) + 1];
                for (uint32_t i = b; i < e; ++i) fn(texels_[i]);
            }
    }

private:
    bool CellRange(Vector3 lo, Vector3 hi, int c0[3], int c1[3]) const;

    int width_ = 0, height_ = 0;
    Bounds bounds_;
    Vector3 origin_;
    Vector3 invCell_;
    int dims_[3] = {1, 1, 1};
    std::vector<uint32_t> cellStart_;  // prefix sums, one past the last cell
    std::vector<Texel> texels_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// Texel-to-surface map of one mesh at one texture size: for every texel whose centre lies inside a
// triangle in UV space, the mesh-local surface position and normal there. The texels are kept in
// tiles of kTile x kTile with a local bounding box each (a one-level volume hierarchy over the
// texels), and the tiles in groups of kGroup x kGroup with a box each, so a stamp tests only the
// groups, then the tiles, then the tile rows its box overlaps instead of every tile. Built
// once per mesh version and size (see Get); a mesh that changes (a skinned pose, an edit) gets a
// new map.
class SurfaceMap {
public:
    struct Texel {
        uint32_t index;  // y * width + x, row 0 at the bottom
        int x, y;
        Vector3 position;
        uint32_t packedNormal;
        Vector3 normal() const {
            return {float(int8_t(packedNormal & 0xFF)) / 127.0f,
                    float(int8_t((packedNormal >> 8) & 0xFF)) / 127.0f,
                    float(int8_t((packedNormal >> 16) & 0xFF)) / 127.0f};
        }
    };
    static constexpr int kTile = 16;
    static constexpr int kGroup = 8;  // tiles a side of a group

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
    // Number of covered texels.
    size_t coveredCount() const { return covered_; }
    // Local box around the covered surface.
    const Bounds& bounds() const { return bounds_; }

    // Calls fn(const Texel&) for every covered texel in the tiles overlapping the local box
    // [lo, hi]; callers test the exact shape themselves.
    template <class Fn>
    void ForEachNear(Vector3 lo, Vector3 hi, Fn&& fn) const {
        for (const Group& g : groups_) {
            if (Outside(g.box, lo, hi)) continue;
            for (uint32_t n = g.first; n < g.first + g.count; ++n) {
                const uint32_t t = usedTiles_[n];
                if (Outside(tiles_[t], lo, hi)) continue;
                const int tx = int(t % uint32_t(tilesX_)) * kTile,
                          ty = int(t / uint32_t(tilesX_)) * kTile;
                const Tile* rows = rows_.data() + size_t(t) * kTile;
                for (int r = 0; r < kTile; ++r) {
                    if (Outside(rows[r], lo, hi)) continue;
                    const size_t base = (size_t(t) * kTile + size_t(r)) * kTile;
                    const uint8_t* covered = coveredSlot_.data() + base;
                    const int y = ty + r;
                    for (int i = 0; i < kTile; ++i) {
                        if (!covered[i]) continue;
                        const int x = tx + i;
                        fn(Texel{uint32_t(y) * uint32_t(width_) + uint32_t(x), x, y,
                                 position_[base + size_t(i)], normal_[base + size_t(i)]});
                    }
                }
            }
        }
    }

    // Every covered texel (tile by tile).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        ForEachNear(bounds_.min(), bounds_.max(), fn);
    }

private:
    struct Tile {
        Vector3 lo, hi;
    };
    // A group's used tiles are usedTiles_[first, first + count).
    struct Group {
        Tile box;
        uint32_t first = 0, count = 0;
    };
    static bool Outside(const Tile& b, const Vector3& lo, const Vector3& hi) {
        return b.hi.x < lo.x || b.lo.x > hi.x || b.hi.y < lo.y || b.lo.y > hi.y || b.hi.z < lo.z ||
               b.lo.z > hi.z;
    }

    int width_ = 0, height_ = 0, tilesX_ = 0, tilesY_ = 0;
    size_t covered_ = 0;
    Bounds bounds_;
    std::vector<Tile> tiles_;
    std::vector<uint32_t> usedTiles_;  // group by group
    std::vector<Group> groups_;
    std::vector<Tile> rows_;  // the box of each tile row (kTile slots), tile by tile
    // Per slot (tile-major, kTile * kTile slots a tile).
    std::vector<Vector3> position_;
    std::vector<uint32_t> normal_;
    std::vector<uint8_t> coveredSlot_;
};

}  // namespace engine

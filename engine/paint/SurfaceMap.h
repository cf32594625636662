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
// tiles of kTile x kTile with a local bounding box each, the tiles in a quadtree of boxes (2 x 2
// tiles, 4 x 4, ...), so a stamp goes down only the branches, then the tiles, then the tile rows
// its shape can reach instead of testing every tile. Positions are kept per coordinate so a stamp
// reads a tile row's texels a few at a time. Built once per mesh version and size (see Get); a
// mesh that changes (a skinned pose, an edit) gets a new map.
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
    static_assert(kTile <= 16, "a tile row's covered slots are kept in 16 bits");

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

    // An axis-aligned box in mesh space.
    struct Box {
        Vector3 lo, hi;
    };
    // One tile row as the stamps walk it: kTile slots side by side in the texture, their
    // positions as three arrays and the covered ones as bits (bit i: slot i).
    struct Row {
        const float* xs;
        const float* ys;
        const float* zs;
        uint32_t covered;
        uint32_t index;  // texel index of slot 0
        int x0, y;
    };

    // Calls fn(const Row* rows, int count) with the tile rows, a tile at a time (so the caller can
    // fetch ahead), that have a covered texel and whose box `near(box)` accepts after the boxes of
    // every level above them were accepted; near(box) must hold for every box that holds a texel
    // the caller wants.
    template <class Near, class Fn>
    void ForEachRow(Near&& near, Fn&& fn) const {
        if (levels_.empty()) return;
        // Depth first: each step takes one node off and puts at most four on.
        struct Node {
            int level, x, y;
        };
        Node stack[4 + 3 * kMaxLevels];
        int n = 0;
        const Level& top = levels_.back();
        for (int y = 0; y < top.ny; ++y)
            for (int x = 0; x < top.nx; ++x)
                if (near(top.boxes[size_t(y * top.nx + x)]))
                    stack[n++] = Node{int(levels_.size()) - 1, x, y};
        while (n > 0) {
            const Node node = stack[--n];
            if (node.level == 0) {
                VisitTile(node.y * tilesX_ + node.x, near, fn);
                continue;
            }
            const Level& below = levels_[size_t(node.level - 1)];
            for (int cy = 2 * node.y + 1; cy >= 2 * node.y; --cy)
                for (int cx = 2 * node.x + 1; cx >= 2 * node.x; --cx)
                    if (cx < below.nx && cy < below.ny &&
                        near(below.boxes[size_t(cy * below.nx + cx)]))
                        stack[n++] = Node{node.level - 1, cx, cy};
        }
    }

    // Calls fn(const Texel&) for every covered texel in the tiles overlapping the local box
    // [lo, hi]; callers test the exact shape themselves.
    template <class Fn>
    void ForEachNear(Vector3 lo, Vector3 hi, Fn&& fn) const {
        ForEachRow([&](const Box& b) { return !Outside(b, lo, hi); },
                   [&](const Row* rows, int count) {
                       for (const Row* row = rows; row != rows + count; ++row) {
                           const size_t base = size_t(row->xs - xs_.data());
                           for (uint32_t bits = row->covered; bits; bits &= bits - 1) {
                               const int i = __builtin_ctz(bits);
                               fn(Texel{row->index + uint32_t(i), row->x0 + i, row->y,
                                        Vector3{row->xs[i], row->ys[i], row->zs[i]},
                                        normal_[base + size_t(i)]});
                           }
                       }
                   });
    }

    static bool Outside(const Box& b, const Vector3& lo, const Vector3& hi) {
        return b.hi.x < lo.x || b.lo.x > hi.x || b.hi.y < lo.y || b.lo.y > hi.y || b.hi.z < lo.z ||
               b.lo.z > hi.z;
    }

    // Every covered texel (tile by tile).
    template <class Fn>
    void ForEach(Fn&& fn) const {
        ForEachNear(bounds_.min(), bounds_.max(), fn);
    }

private:
    // Boxes of a level of the tile quadtree: level 0 the tiles, each level above 2 x 2 of the one
    // below; the top has at most 2 x 2. A box without texels is empty (lo > hi) and near nothing.
    struct Level {
        int nx = 0, ny = 0;
        std::vector<Box> boxes;
    };
    static constexpr int kMaxLevels = 16;

    template <class Near, class Fn>
    void VisitTile(int t, Near& near, Fn& fn) const {
        const int tx = (t % tilesX_) * kTile, ty = (t / tilesX_) * kTile;
        const size_t firstRow = size_t(t) * kTile;
        Row rows[kTile];
        int n = 0;
        for (int r = 0; r < kTile; ++r) {
            const uint32_t covered = rowCovered_[firstRow + size_t(r)];
            if (!covered || !near(rows_[firstRow + size_t(r)])) continue;
            const size_t base = (firstRow + size_t(r)) * kTile;
            const int y = ty + r;
            rows[n++] = Row{xs_.data() + base,
                            ys_.data() + base,
                            zs_.data() + base,
                            covered,
                            uint32_t(y) * uint32_t(width_) + uint32_t(tx),
                            tx,
                            y};
        }
        if (n > 0) fn(static_cast<const Row*>(rows), n);
    }

    int width_ = 0, height_ = 0, tilesX_ = 0, tilesY_ = 0;
    size_t covered_ = 0;
    Bounds bounds_;
    std::vector<Level> levels_;
    std::vector<Box> rows_;             // the box of each tile row (kTile slots), tile by tile
    std::vector<uint16_t> rowCovered_;  // covered slots of each tile row, as bits
    // Per slot (tile-major, kTile * kTile slots a tile, a tile row's slots side by side).
    std::vector<float> xs_, ys_, zs_;
    std::vector<uint32_t> normal_;
};

}  // namespace engine

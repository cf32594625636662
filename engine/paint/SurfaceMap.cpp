/*
 * Turns a mesh's UV layout into a per-texel table of surface positions and normals, and keeps
 * recent tables in a small process-wide cache. Get looks in the cache under a mutex and calls
 * Build on a miss. Build rasterises the triangles in texel space into 16 x 16 tiles, growing a box
 * per tile and per tile row as it writes, then merges the tile boxes upwards into a quadtree. The
 * walks in the header depend on that slot layout and on those boxes enclosing the covered texels.
 * A finished map is handed out as shared const, so readers need no lock.
 */
#include "engine/paint/SurfaceMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("SurfaceMap");
}

// The first five fields together are the key. The version is part of it because an edited mesh
// keeps its instance id while its positions or UVs may have changed.
struct CacheEntry {
    int meshId;
    uint32_t version;
    int width, height, submesh;
    std::shared_ptr<const SurfaceMap> map;
};

// Guards the cache vector only. The maps themselves are const once published and are read without
// it.
std::mutex cacheMutex;
std::vector<CacheEntry> cache;  // most recently used last

}  // namespace

// Works in three passes: size and allocate the slots, rasterise the triangles, then stack the box
// levels. Bad input is refused before anything is allocated.
std::shared_ptr<const SurfaceMap> SurfaceMap::Build(const Mesh& mesh, int width, int height,
                                                    int submesh) {
    if (width <= 0 || height <= 0 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        log().error("mesh '{}': texture size {}x{} cannot be mapped", mesh.name, width, height);
        return nullptr;
    }
    const auto& verts = mesh.vertices();
    const auto& uvs = mesh.uv();
    const auto& normals = mesh.normals();
    if (uvs.size() != verts.size() || verts.empty()) {
        log().error("mesh '{}' has no texture coordinates to paint through", mesh.name);
        return nullptr;
    }
    // A negative submesh takes the triangles of the whole mesh.
    std::vector<int> tris = submesh >= 0 ? mesh.GetTriangles(submesh) : mesh.triangles();
    if (tris.size() < 3) {
        log().error("mesh '{}' has no triangles to paint", mesh.name);
        return nullptr;
    }
    const bool haveNormals = normals.size() == verts.size();

    auto map = std::shared_ptr<SurfaceMap>(new SurfaceMap());
    map->width_ = width;
    map->height_ = height;
    // Rounds up so that a partial tile at the right or top edge still gets full storage. A width
    // of 100 gives 115 / 16 = 7 tiles, or 112 slots across; the 12 slots beyond the width are
    // never marked covered.
    map->tilesX_ = (width + kTile - 1) / kTile;
    map->tilesY_ = (height + kTile - 1) / kTile;
    const size_t tiles = size_t(map->tilesX_) * size_t(map->tilesY_);
    const size_t slots = tiles * kTile * kTile;
    map->xs_.assign(slots, 0.0f);
    map->ys_.assign(slots, 0.0f);
    map->zs_.assign(slots, 0.0f);
    map->normal_.assign(slots, 0);
    map->rowCovered_.assign(tiles * kTile, 0);
    const float inf = std::numeric_limits<float>::infinity();
    // An inverted box is the neutral start for min/max growth: the first point sets both corners.
    // Left untouched, it overlaps no finite query box, so empty tiles drop out of the walk.
    const Box none{{inf, inf, inf}, {-inf, -inf, -inf}};
    std::vector<Box> tileBoxes(tiles, none);
    map->rows_.assign(tiles * kTile, none);
    const int tilesX = map->tilesX_;
    // Slots run tile by tile, then row by row within a tile. With 4 tiles across, texel (20, 3) is
    // in tile 1, row 3, column 4, which gives (1 * 16 + 3) * 16 + 4 = 308. Dividing a slot by
    // kTile therefore gives its tile row, and by kTile * kTile its tile.
    auto slotOf = [tilesX](int x, int y) {
        return (size_t((y / kTile) * tilesX + (x / kTile)) * kTile + size_t(y % kTile)) * kTile +
               size_t(x % kTile);
    };
    // Normal to three signed bytes; `scale` is 127 / length.
    auto pack = [](float x, float y, float z, float scale) {
        // Rounds to nearest with halves away from zero. The cast through int8_t and uint8_t keeps
        // just the low byte, so a negative component does not spill sign bits into its neighbours
        // when they are combined.
        auto q = [scale](float v) {
            float f = v * scale;
            f = f > 127.0f ? 127.0f : (f < -127.0f ? -127.0f : f);
            return uint32_t(uint8_t(int8_t(int(f + (f >= 0 ? 0.5f : -0.5f)))));
        };
        return q(x) | q(y) << 8 | q(z) << 16;
    };

    // Rasterise every triangle in texel space; a texel centre inside several triangles (UV
    // overlaps) keeps the first.
    const float fw = float(width), fh = float(height);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        const Vector3 &p0 = verts[size_t(i0)], &p1 = verts[size_t(i1)], &p2 = verts[size_t(i2)];
        const float ax = uvs[size_t(i0)].x * fw, ay = uvs[size_t(i0)].y * fh;
        const float bx = uvs[size_t(i1)].x * fw, by = uvs[size_t(i1)].y * fh;
        const float cx = uvs[size_t(i2)].x * fw, cy = uvs[size_t(i2)].y * fh;
        // Twice the signed area of the triangle in texels. Its sign cancels out in the weights
        // below, so mirrored UV islands rasterise like the others.
        const float det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (!(std::fabs(det) > 1e-12f)) continue;  // degenerate in UV space (NaN too)
        const float inv = 1.0f / det;
        const float minx = std::min({ax, bx, cx}), maxx = std::max({ax, bx, cx});
        const float miny = std::min({ay, by, cy}), maxy = std::max({ay, by, cy});
        // Texel centres sit at x + 0.5, hence the half-texel shift before rounding inwards. A
        // triangle from 2.3 to 5.2 gives ceil(1.8) = 2 to floor(4.7) = 4, whose centres 2.5 to 4.5
        // lie inside it.
        const int x0 = std::max(0, int(std::ceil(std::max(minx - 0.5f, -1.0f))));
        const int x1 = std::min(width - 1, int(std::floor(std::min(maxx - 0.5f, fw))));
        const int y0 = std::max(0, int(std::ceil(std::max(miny - 0.5f, -1.0f))));
        const int y1 = std::min(height - 1, int(std::floor(std::min(maxy - 0.5f, fh))));
        Vector3 n0, n1, n2;
        if (haveNormals) {
            n0 = normals[size_t(i0)], n1 = normals[size_t(i1)], n2 = normals[size_t(i2)];
        } else {
            // Without one normal per vertex the face normal serves all three corners, giving flat
            // shading across the triangle.
            n0 = n1 = n2 = Vector3::Cross(p1 - p0, p2 - p0).normalized();
        }
        // Barycentric weights of b and c are affine in (px, py): step them along each row.
        const float dbx = (cy - ay) * inv, dcx = -(by - ay) * inv;
        // The small negative tolerance keeps a centre lying on an edge shared by two triangles
        // from being lost to rounding in both, which would leave pinholes along the seam.
        const float eps = -1e-5f;
        for (int y = y0; y <= y1; ++y) {
            const float py = float(y) + 0.5f, px0 = float(x0) + 0.5f;
            float wb = ((px0 - ax) * (cy - ay) - (cx - ax) * (py - ay)) * inv;
            float wc = ((bx - ax) * (py - ay) - (px0 - ax) * (by - ay)) * inv;
            for (int x = x0; x <= x1; ++x, wb += dbx, wc += dcx) {
                const float wa = 1.0f - wb - wc;
                if (wa < eps || wb < eps || wc < eps) continue;
                const size_t slot = slotOf(x, y);
                uint16_t& rowBits = map->rowCovered_[slot / kTile];
                const uint16_t bit = uint16_t(1u << (slot % kTile));
                if (rowBits & bit) continue;
                rowBits |= bit;
                const Vector3 p{p0.x * wa + p1.x * wb + p2.x * wc,
                                p0.y * wa + p1.y * wb + p2.y * wc,
                                p0.z * wa + p1.z * wb + p2.z * wc};
                map->xs_[slot] = p.x;
                map->ys_[slot] = p.y;
                map->zs_[slot] = p.z;
                const float nx = n0.x * wa + n1.x * wb + n2.x * wc;
                const float ny = n0.y * wa + n1.y * wb + n2.y * wc;
                const float nz = n0.z * wa + n1.z * wb + n2.z * wc;
                const float len2 = nx * nx + ny * ny + nz * nz;
                // A sum too short to normalise, as when opposite normals cancel, is stored as 0
                // and unpacks to a zero vector, so readers must accept a normal without length.
                map->normal_[slot] = len2 > 1e-24f ? pack(nx, ny, nz, 127.0f / std::sqrt(len2)) : 0;
                Box& tile = tileBoxes[slot / (kTile * kTile)];
                tile.lo = {std::min(tile.lo.x, p.x), std::min(tile.lo.y, p.y),
                           std::min(tile.lo.z, p.z)};
                tile.hi = {std::max(tile.hi.x, p.x), std::max(tile.hi.y, p.y),
                           std::max(tile.hi.z, p.z)};
                Box& row = map->rows_[slot / kTile];
                row.lo = Vector3::Min(row.lo, p);
                row.hi = Vector3::Max(row.hi, p);
                ++map->covered_;
            }
        }
    }
    // Only a warning: the map is still returned, with empty boxes and default bounds, and walking
    // it visits no texel.
    if (map->covered_ == 0) {
        log().warning("mesh '{}' covers no texel centre of a {}x{} texture", mesh.name, width,
                      height);
    }
    // The quadtree, level by level up to at most 2 x 2 boxes.
    static_assert((Texture2D::kMaxSize + kTile - 1) / kTile <= 1 << (kMaxLevels - 1),
                  "the walk's stack holds the deepest quadtree");
    map->levels_.push_back(Level{map->tilesX_, map->tilesY_, std::move(tileBoxes)});
    while (map->levels_.back().nx > 2 || map->levels_.back().ny > 2) {
        // This reference points into levels_, so the new level is filled completely before
        // push_back, which may reallocate the vector.
        const Level& below = map->levels_.back();
        // Halves rounding up, so an odd last column or row keeps a parent: 5 x 3 tiles become 3 x
        // 2 and then 2 x 1.
        Level up{(below.nx + 1) / 2, (below.ny + 1) / 2, {}};
        up.boxes.assign(size_t(up.nx) * size_t(up.ny), none);
        for (int y = 0; y < below.ny; ++y)
            for (int x = 0; x < below.nx; ++x) {
                const Box& b = below.boxes[size_t(y * below.nx + x)];
                Box& u = up.boxes[size_t((y / 2) * up.nx + x / 2)];
                u.lo = Vector3::Min(u.lo, b.lo);
                u.hi = Vector3::Max(u.hi, b.hi);
            }
        map->levels_.push_back(std::move(up));
    }
    Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const Box& b : map->levels_.back().boxes) {
        lo = Vector3::Min(lo, b.lo);
        hi = Vector3::Max(hi, b.hi);
    }
    // With nothing covered, lo and hi are still infinite and inverted, so the bounds keep their
    // default.
    if (map->covered_ > 0) map->bounds_.SetMinMax(lo, hi);
    return map;
}

// The lock is dropped while Build runs, so a slow build does not block other lookups. Two threads
// may then build the same map; the later one replaces the earlier entry. Failures are not cached,
// so a refused mesh is tried and logged again on the next call.
std::shared_ptr<const SurfaceMap> SurfaceMap::Get(const Mesh& mesh, int width, int height,
                                                  int submesh) {
    const int id = mesh.GetInstanceID();
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        for (size_t i = 0; i < cache.size(); ++i) {
            const CacheEntry& e = cache[i];
            if (e.meshId == id && e.version == mesh.version() && e.width == width &&
                e.height == height && e.submesh == submesh) {
                // Copied out first, because erase shifts the vector and e refers into it. Moving
                // the hit to the back keeps the front entry the least recently used.
                CacheEntry hit = e;
                cache.erase(cache.begin() + long(i));
                cache.push_back(hit);
                return hit.map;
            }
        }
    }
    auto map = Build(mesh, width, height, submesh);
    if (!map) return nullptr;
    std::lock_guard<std::mutex> lock(cacheMutex);
    // An older version of the same mesh and size will not be asked for again.
    std::erase_if(cache, [&](const CacheEntry& e) {
        return e.meshId == id && e.width == width && e.height == height && e.submesh == submesh;
    });
    // Evicting an entry only drops the cache's reference; a caller still holding the map keeps it
    // alive.
    if (cache.size() >= kCacheSize) cache.erase(cache.begin());
    cache.push_back({id, mesh.version(), width, height, submesh, map});
    return map;
}

void SurfaceMap::ClearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache.clear();
}

}  // namespace engine

#include "engine/paint/SurfaceMap.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("SurfaceMap");
}

struct CacheEntry {
    int meshId;
    uint32_t version;
    int width, height, submesh;
    std::shared_ptr<const SurfaceMap> map;
};

std::mutex cacheMutex;
std::vector<CacheEntry> cache;  // most recently used last

}  // namespace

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
    std::vector<int> tris = submesh >= 0 ? mesh.GetTriangles(submesh) : mesh.triangles();
    if (tris.size() < 3) {
        log().error("mesh '{}' has no triangles to paint", mesh.name);
        return nullptr;
    }
    const bool haveNormals = normals.size() == verts.size();

    auto map = std::shared_ptr<SurfaceMap>(new SurfaceMap());
    map->width_ = width;
    map->height_ = height;

    // Rasterise every triangle in texel space; a texel centre inside several triangles (UV
    // overlaps) keeps the first.
    std::vector<uint8_t> taken(size_t(width) * size_t(height), 0);
    std::vector<Texel> raw;
    raw.reserve(size_t(width) * size_t(height));
    double area = 0;
    Vector3 lo = verts[size_t(tris[0])], hi = lo;
    const float fw = float(width), fh = float(height);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        const Vector3 &p0 = verts[size_t(i0)], &p1 = verts[size_t(i1)], &p2 = verts[size_t(i2)];
        lo = Vector3::Min(lo, Vector3::Min(p0, Vector3::Min(p1, p2)));
        hi = Vector3::Max(hi, Vector3::Max(p0, Vector3::Max(p1, p2)));
        Vector3 face = Vector3::Cross(p1 - p0, p2 - p0);
        area += 0.5 * face.magnitude();
        const float ax = uvs[size_t(i0)].x * fw, ay = uvs[size_t(i0)].y * fh;
        const float bx = uvs[size_t(i1)].x * fw, by = uvs[size_t(i1)].y * fh;
        const float cx = uvs[size_t(i2)].x * fw, cy = uvs[size_t(i2)].y * fh;
        const float det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (!(std::fabs(det) > 1e-12f)) continue;  // degenerate in UV space (NaN too)
        const float inv = 1.0f / det;
        const float minx = std::min({ax, bx, cx}), maxx = std::max({ax, bx, cx});
        const float miny = std::min({ay, by, cy}), maxy = std::max({ay, by, cy});
        const int x0 = std::max(0, int(std::ceil(std::max(minx - 0.5f, -1.0f))));
        const int x1 = std::min(width - 1, int(std::floor(std::min(maxx - 0.5f, fw))));
        const int y0 = std::max(0, int(std::ceil(std::max(miny - 0.5f, -1.0f))));
        const int y1 = std::min(height - 1, int(std::floor(std::min(maxy - 0.5f, fh))));
        Vector3 n0, n1, n2;
        if (haveNormals) {
            n0 = normals[size_t(i0)], n1 = normals[size_t(i1)], n2 = normals[size_t(i2)];
        } else {
            n0 = n1 = n2 = face.normalized();
        }
        const float eps = -1e-5f;
        for (int y = y0; y <= y1; ++y) {
            const float py = float(y) + 0.5f;
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f;
                // Barycentric weights of b and c.
                const float wb = ((px - ax) * (cy - ay) - (cx - ax) * (py - ay)) * inv;
                const float wc = ((bx - ax) * (py - ay) - (px - ax) * (by - ay)) * inv;
                const float wa = 1.0f - wb - wc;
                if (wa < eps || wb < eps || wc < eps) continue;
                const size_t idx = size_t(y) * size_t(width) + size_t(x);
                if (taken[idx]) continue;
                taken[idx] = 1;
                Vector3 n = n0 * wa + n1 * wb + n2 * wc;
                float len = n.magnitude();
                raw.push_back({uint32_t(idx), p0 * wa + p1 * wb + p2 * wc,
                               len > 1e-12f ? n / len : Vector3::zero});
            }
        }
    }
    if (raw.empty()) {
        log().warning("mesh '{}' covers no texel centre of a {}x{} texture", mesh.name, width,
                      height);
    }

    // Grid cells about four texels wide on the surface, so a cell holds a few dozen entries.
    map->bounds_.SetMinMax(lo, hi);
    const Vector3 ext = hi - lo;
    double cell = raw.empty() ? 1.0 : std::sqrt(16.0 * std::max(area, 1e-20) / double(raw.size()));
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1.0;
    auto dimOf = [&](float e) {
        double d = std::ceil(double(e) / cell);
        return int(std::clamp(d, 1.0, 256.0));
    };
    map->dims_[0] = dimOf(ext.x);
    map->dims_[1] = dimOf(ext.y);
    map->dims_[2] = dimOf(ext.z);
    map->origin_ = lo;
    map->invCell_ = {ext.x > 0 ? float(map->dims_[0]) / ext.x : 0.0f,
                     ext.y > 0 ? float(map->dims_[1]) / ext.y : 0.0f,
                     ext.z > 0 ? float(map->dims_[2]) / ext.z : 0.0f};
    const size_t cells = size_t(map->dims_[0]) * size_t(map->dims_[1]) * size_t(map->dims_[2]);
    auto cellOf = [&](const Vector3& p) {
        int c[3];
        const float* pp = &p.x;
        const float* o = &map->origin_.x;
        const float* ic = &map->invCell_.x;
        for (int a = 0; a < 3; ++a)
            c[a] = std::clamp(int((pp[a] - o[a]) * ic[a]), 0, map->dims_[a] - 1);
        return (size_t(c[2]) * size_t(map->dims_[1]) + size_t(c[1])) * size_t(map->dims_[0]) +
               size_t(c[0]);
    };
    // Counting sort by cell.
    std::vector<uint32_t> cellOfTexel(raw.size());
    map->cellStart_.assign(cells + 1, 0);
    for (size_t i = 0; i < raw.size(); ++i) {
        cellOfTexel[i] = uint32_t(cellOf(raw[i].position));
        ++map->cellStart_[cellOfTexel[i] + 1];
    }
    for (size_t c = 0; c < cells; ++c) map->cellStart_[c + 1] += map->cellStart_[c];
    std::vector<uint32_t> fill(map->cellStart_.begin(), map->cellStart_.end() - 1);
    map->texels_.resize(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) map->texels_[fill[cellOfTexel[i]]++] = raw[i];
    return map;
}

bool SurfaceMap::CellRange(Vector3 lo, Vector3 hi, int c0[3], int c1[3]) const {
    if (texels_.empty()) return false;
    const float* l = &lo.x;
    const float* h = &hi.x;
    const float* o = &origin_.x;
    const float* ic = &invCell_.x;
    const Vector3 bmin = bounds_.min(), bmax = bounds_.max();
    const float* bl = &bmin.x;
    const float* bh = &bmax.x;
    const float slack = 1e-5f;
    for (int a = 0; a < 3; ++a) {
        if (!(h[a] >= bl[a] - slack) || !(l[a] <= bh[a] + slack)) return false;  // NaN too
        float f0 = (l[a] - o[a]) * ic[a], f1 = (h[a] - o[a]) * ic[a];
        c0[a] = f0 <= 0 ? 0 : (f0 >= float(dims_[a] - 1) ? dims_[a] - 1 : int(f0));
        c1[a] = f1 <= 0 ? 0 : (f1 >= float(dims_[a] - 1) ? dims_[a] - 1 : int(f1));
    }
    return true;
}

std::shared_ptr<const SurfaceMap> SurfaceMap::Get(const Mesh& mesh, int width, int height,
                                                  int submesh) {
    const int id = mesh.GetInstanceID();
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        for (size_t i = 0; i < cache.size(); ++i) {
            const CacheEntry& e = cache[i];
            if (e.meshId == id && e.version == mesh.version() && e.width == width &&
                e.height == height && e.submesh == submesh) {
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
    if (cache.size() >= kCacheSize) cache.erase(cache.begin());
    cache.push_back({id, mesh.version(), width, height, submesh, map});
    return map;
}

void SurfaceMap::ClearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache.clear();
}

}  // namespace engine

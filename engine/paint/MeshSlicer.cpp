/*
 * Cuts a mesh by classing each vertex as in front of, behind or on the plane, then handing
 * triangles, whole or clipped, to one or both of two Part builders. Slice first moves the plane
 * into the mesh's local space, so no vertex is transformed and both outputs stay local. Points
 * where edges cross the plane are computed once and shared by the two parts. During clipping each
 * part records its edges lying in the plane; Cap later chains them into loops and fills these. Cap
 * has to come after the last clipped triangle and before Build, which moves the part's arrays
 * away.
 */
#include "engine/paint/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/paint/Tessellator.h"

namespace engine {

namespace {

Logger& Logr() {
    return Log::Get("MeshSlicer");
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct VertexData {
    Vector3 position, normal;
    Vector2 uv, uv2;
    Color color;
};

using PosKey = std::tuple<float, float, float>;
// Exact coordinates, not welded ones; the order only decides from which end an edge is
// interpolated.
PosKey Key(Vector3 p) {
    return {p.x, p.y, p.z};
}

// Merges points closer than a tolerance into one node, so cut loops close across seams whose
// copies of a vertex differ in the last bits.
class Welder {
public:
    // The tolerance is also the cell size that Node divides by, so it has to be above zero.
    explicit Welder(double tolerance) : tol_(tolerance > 0 ? tolerance : 1e-12) {}

    int Node(Vector3 p) {
        auto cell = [&](float v) {
            // The clamp keeps the cast defined for huge coordinates over a tiny tolerance, and
            // leaves room for the steps of one cell below.
            return int64_t(std::clamp(std::floor(double(v) / tol_), -4e18, 4e18));
        };
        int64_t cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
        // Points within the tolerance lie at most one cell apart on each axis, so these 27 cells
        // suffice. With a tolerance of 0.01, x = 0.0099 falls in cell 0 and x = 0.0101 in cell 1,
        // yet the two must meet.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    auto it = cells_.find({cx + dx, cy + dy, cz + dz});
                    if (it == cells_.end()) continue;
                    for (int id : it->second)
                        if ((nodes_[size_t(id)] - p).magnitude() <= tol_) return id;
                }
        // The first point to arrive fixes the node's position; later ones close to it take its id
        // without moving it.
        nodes_.push_back(p);
        int id = int(nodes_.size()) - 1;
        cells_[{cx, cy, cz}].push_back(id);
        return id;
    }
    Vector3 Position(int id) const { return nodes_[size_t(id)]; }

private:
    double tol_;
    std::vector<Vector3> nodes_;
    std::map<std::tuple<int64_t, int64_t, int64_t>, std::vector<int>> cells_;
};

// The attributes present on the source mesh, gathered per vertex.
struct Source {
    const Mesh& mesh;
    // An attribute counts as present only with exactly one entry per vertex; an array of another
    // length is ignored and the parts go without it.
    bool normals, uvs, uvs2, colors;

    explicit Source(const Mesh& m)
        : mesh(m),
          normals(m.normals().size() == m.vertices().size()),
          uvs(m.uv().size() == m.vertices().size()),
          uvs2(m.uv2().size() == m.vertices().size()),
          colors(m.colors().size() == m.vertices().size()) {}

    VertexData At(int i) const {
        VertexData v;
        v.position = mesh.vertices()[i];
        if (normals) v.normal = mesh.normals()[i];
        if (uvs) v.uv = mesh.uv()[i];
        if (uvs2) v.uv2 = mesh.uv2()[i];
        if (colors) v.color = mesh.colors()[i];
        return v;
    }
};

// One output part under construction.
class Part {
public:
    // There is one submesh more than in the source, the last, for the cut face. A remap_ entry of
    // -1 marks a source vertex not copied into this part yet.
    Part(const Source& src, int submeshes, double weldTolerance)
        : src_(src),
          remap_(src.mesh.vertices().size(), -1),
          subs_(size_t(submeshes) + 1),
          welder_(weldTolerance) {}

    // Copies a source vertex on first use and returns the same index from then on, so vertices
    // this part does not need are left out.
    int Original(int i) {
        if (remap_[i] < 0) remap_[i] = Push(src_.At(i));
        return remap_[i];
    }
    // The key names an edge by its source indices, so triangles sharing the edge share the new
    // vertex. Copies of an edge along a UV or normal seam have other indices and get their own
    // vertices, which keeps the seam's attributes apart.
    int Cut(uint64_t edge, const VertexData& v) {
        auto it = cuts_.find(edge);
        if (it != cuts_.end()) return it->second;
        int idx = Push(v);
        cuts_.emplace(edge, idx);
        return idx;
    }
    void Triangle(int submesh, int a, int b, int c) {
        auto& t = subs_[size_t(submesh)];
        t.push_back(a);
        t.push_back(b);
        t.push_back(c);
        ++triangles_;
    }
    // An edge of this part lying in the plane; edges seen twice are inner edges and cancel.
    void PlaneEdge(int a, int b) {
        // Compares welded nodes, not vertex indices, so the two copies of an edge at a seam still
        // cancel.
        int na = welder_.Node(pos_[size_t(a)]), nb = welder_.Node(pos_[size_t(b)]);
        if (na == nb) return;
        auto [it, inserted] = planeEdges_.emplace(std::minmax(na, nb), 1);
        // This is a toggle: a third sighting puts the edge back, so an edge remains when it was
        // seen an odd number of times.
        if (!inserted) planeEdges_.erase(it);
    }
    size_t triangles() const { return triangles_; }

    // Closes the cut with a face pointing along `outward` (local space).
    void Cap(Vector3 outward, Vector3 origin, Vector3 axisU, Vector3 axisV, int capSubmesh);

    // Empties the part's arrays into the mesh, so it is called once and nothing may be added
    // afterwards.
    std::shared_ptr<Mesh> Build(const std::string& name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(std::move(pos_));
        if (src_.normals) m->SetNormals(std::move(nrm_));
        if (src_.uvs) m->SetUV(std::move(uv_));
        if (src_.uvs2) m->SetUV2(std::move(uv2_));
        if (src_.colors) m->SetColors(std::move(col_));
        m->SetSubMeshCount(int(subs_.size()));
        for (size_t s = 0; s < subs_.size(); ++s)
            m->SetTriangles(std::move(subs_[s]), int(s), false);
        m->RecalculateBounds();
        return m;
    }

private:
    // Grows the positions and each attribute the source has together, so one index is valid in all
    // of them.
    int Push(const VertexData& v) {
        pos_.push_back(v.position);
        if (src_.normals) nrm_.push_back(v.normal);
        if (src_.uvs) uv_.push_back(v.uv);
        if (src_.uvs2) uv2_.push_back(v.uv2);
        if (src_.colors) col_.push_back(v.color);
        return int(pos_.size()) - 1;
    }

    const Source& src_;
    std::vector<int> remap_;
    std::unordered_map<uint64_t, int> cuts_;
    std::vector<Vector3> pos_, nrm_;
    std::vector<Vector2> uv_, uv2_;
    std::vector<Color> col_;
    std::vector<std::vector<int>> subs_;
    Welder welder_;
    std::map<std::pair<int, int>, int> planeEdges_;
    size_t triangles_ = 0;
};

// Works in 2-D coordinates, the dot products with axisU and axisV, and maps the result back. The
// axes must be perpendicular unit vectors in the plane, and origin the plane's point nearest to
// the local origin, so that its own 2-D coordinates are 0, 0.
void Part::Cap(Vector3 outward, Vector3 origin, Vector3 axisU, Vector3 axisV, int capSubmesh) {
    if (planeEdges_.empty()) return;
    // Chain the boundary edges into loops over their end positions.
    std::map<int, std::vector<int>> adjacent;
    for (const auto& [edge, count] : planeEdges_) {
        adjacent[edge.first].push_back(edge.second);
        adjacent[edge.second].push_back(edge.first);
    }
    std::set<std::pair<int, int>> used;
    // True the first time an edge is walked, in either direction, so no edge is used by two loops.
    auto take = [&](int a, int b) { return used.insert(std::minmax(a, b)).second; };
    std::vector<SvgContour> loops;
    std::map<std::pair<float, float>, Vector3> lift;  // 2-D point back to its 3-D position
    auto project = [&](int node) {
        Vector3 p = welder_.Position(node);
        Vector2 q{Vector3::Dot(p, axisU), Vector3::Dot(p, axisV)};
        // Looked up later by exact float equality, so rim points get their welded position back
        // instead of one rebuilt from rounded coordinates.
        lift.emplace(std::make_pair(q.x, q.y), p);
        return q;
    };
    // Each unused edge starts a walk that takes the first unused edge at every node until it is
    // back at the start. Edges 0-1, 0-3, 1-2 and 2-3 give the loop 0, 1, 2, 3, and the three later
    // edges are then skipped as used.
    for (const auto& [edge, count] : planeEdges_) {
        if (!take(edge.first, edge.second)) continue;
        SvgContour loop;
        loop.closed = true;
        loop.points.push_back(project(edge.first));
        int start = edge.first, cur = edge.second;
        while (cur != start) {
            loop.points.push_back(project(cur));
            bool advanced = false;
            for (int next : adjacent[cur]) {
                if (take(cur, next)) {
                    cur = next;
                    advanced = true;
                    break;
                }
            }
            if (!advanced) break;
        }
        // An open chain comes from an open surface (a sheet, a shell): it encloses nothing,
        // so it gets no cut face.
        if (cur != start) continue;
        if (loop.points.size() >= 3) loops.push_back(std::move(loop));
    }
    // Even-odd filling turns nested loops into holes whatever their direction, which matters
    // because the walk above gives loops no particular winding.
    TriangleMesh2D tri = Tessellator::Fill(loops, SvgFillRule::EvenOdd);
    if (tri.empty()) return;
    using P2 = std::pair<float, float>;
    auto key2 = [](Vector2 q) { return P2{q.x, q.y}; };
    // The tessellator drops points lying straight between their neighbours; put them back on
    // the cap's rim so it meets the cut side faces vertex for vertex (no T-junctions, no cracks).
    std::map<P2, int> kept;
    for (Vector2 q : tri.vertices) kept.emplace(key2(q), 0);
    std::map<std::pair<P2, P2>, std::vector<Vector2>> between;  // key ordered, points from first
    for (const SvgContour& loop : loops) {
        const auto& pts = loop.points;
        // Starting at a kept point gives every run of dropped points a kept end on both sides.
        size_t first = pts.size();
        for (size_t k = 0; k < pts.size() && first == pts.size(); ++k)
            if (kept.count(key2(pts[k]))) first = k;
        if (first == pts.size()) continue;
        size_t a = first;
        std::vector<Vector2> run;
        // The last step comes back to the starting point and so closes the final run. For A, m, B,
        // C with only m dropped, the run holding m is stored under the pair A, B.
        for (size_t step = 1; step <= pts.size(); ++step) {
            size_t k = (first + step) % pts.size();
            if (!kept.count(key2(pts[k]))) {
                run.push_back(pts[k]);
                continue;
            }
            if (!run.empty()) {
                P2 ka = key2(pts[a]), kb = key2(pts[k]);
                // Runs are stored from the smaller end, so a triangle crossing the edge the other
                // way knows to read them backwards.
                if (kb < ka) std::reverse(run.begin(), run.end());
                between[ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka)] = run;
                run.clear();
            }
            a = k;
        }
    }
    float minU = INFINITY, minV = INFINITY, maxU = -INFINITY, maxV = -INFINITY;
    for (Vector2 q : tri.vertices) {
        minU = std::min(minU, q.x), maxU = std::max(maxU, q.x);
        minV = std::min(minV, q.y), maxV = std::max(maxV, q.y);
    }
    // An extent of zero becomes 1 so that the UV division stays finite.
    float du = maxU > minU ? maxU - minU : 1, dv = maxV > minV ? maxV - minV : 1;
    std::map<P2, int> index;
    // Cap triangles share these vertices with each other but not with the side faces, which need
    // other normals and UVs at the same positions.
    auto vertex = [&](Vector2 q) {
        auto [it, inserted] = index.emplace(key2(q), 0);
        if (!inserted) return it->second;
        auto lifted = lift.find(key2(q));
        VertexData v;
        // A point that was on no loop, such as a fan centre, is rebuilt from the plane's axes.
        v.position = lifted != lift.end() ? lifted->second : origin + axisU * q.x + axisV * q.y;
        v.normal = outward;
        v.uv = v.uv2 = Vector2{(q.x - minU) / du, (q.y - minV) / dv};
        v.color = Color{1, 1, 1, 1};
        it->second = Push(v);
        return it->second;
    };
    auto emit = [&](int a, int b, int c) {
        Vector3 face =
            Vector3::Cross(pos_[size_t(b)] - pos_[size_t(a)], pos_[size_t(c)] - pos_[size_t(a)]);
        // Winding is set from the triangle's own normal, so the same axes serve both parts
        // although their caps face opposite ways.
        if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
        Triangle(capSubmesh, a, b, c);
    };
    for (size_t t = 0; t + 2 < tri.indices.size(); t += 3) {
        Vector2 corner[3] = {tri.vertices[tri.indices[t]], tri.vertices[tri.indices[t + 1]],
                             tri.vertices[tri.indices[t + 2]]};
        // The triangle's outline with the dropped rim points put back, in walking order.
        std::vector<Vector2> ring;
        for (int e = 0; e < 3; ++e) {
            Vector2 a = corner[e], b = corner[(e + 1) % 3];
            ring.push_back(a);
            P2 ka = key2(a), kb = key2(b);
            auto it = between.find(ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka));
            if (it == between.end()) continue;
            if (ka < kb)
                ring.insert(ring.end(), it->second.begin(), it->second.end());
            else
                ring.insert(ring.end(), it->second.rbegin(), it->second.rend());
        }
        if (ring.size() == 3) {
            emit(vertex(ring[0]), vertex(ring[1]), vertex(ring[2]));
            continue;
        }
        // Points on the rim: fan the triangle from its centroid.
        int centre = vertex((corner[0] + corner[1] + corner[2]) / 3.0f);
        for (size_t k = 0; k < ring.size(); ++k)
            emit(centre, vertex(ring[k]), vertex(ring[(k + 1) % ring.size()]));
    }
}

Vector3 AnyPerpendicular(Vector3 n) {
    // Crossing n with an axis nearly parallel to it would give a vector too short to normalise
    // well, so Y replaces X once n leans to X.
    Vector3 axis = std::abs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Vector3::Cross(n, axis).normalized();
}

}  // namespace

MeshSliceResult MeshSlicer::Slice(const Mesh& mesh, const Matrix4x4& localToWorld,
                                  const Plane& worldPlane) {
    MeshSliceResult result;
    const auto& verts = mesh.vertices();
    const int n = int(verts.size());
    const int submeshes = mesh.subMeshCount();
    auto refuse = [&](const char* why) {
        Logr().warning("not slicing mesh '{}': {}", mesh.name, why);
        return MeshSliceResult{};
    };
    if (n == 0 || mesh.triangles().empty()) return refuse("it has no triangles");
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(localToWorld.m[i])) return refuse("the transform is not finite");
    Vector3 wn = worldPlane.normal;
    if (!Finite(wn) || !std::isfinite(worldPlane.distance) || wn.sqrMagnitude() < 1e-20f)
        return refuse("the plane has no usable normal");
    wn = wn.normalized();
    // The plane in local space: n . (A p + t) + d = (A^T n) . p + (n . t + d).
    Vector3 t = localToWorld.MultiplyPoint3x4(Vector3::zero);
    // The dot products with the transformed axes form A^T n, which also holds under shear and
    // uneven scale. With a uniform scale of 2 and the world plane y = 4 (normal up, distance -4),
    // ln is (0, 2, 0), lnLen is 2 and ld is -2, which is the local plane y = 2.
    Vector3 ln{Vector3::Dot(localToWorld.MultiplyVector(Vector3{1, 0, 0}), wn),
               Vector3::Dot(localToWorld.MultiplyVector(Vector3{0, 1, 0}), wn),
               Vector3::Dot(localToWorld.MultiplyVector(Vector3{0, 0, 1}), wn)};
    double lnLen = ln.magnitude();
    // The negated test refuses NaN too. The length drops to zero when the transform flattens the
    // mesh along the plane's normal.
    if (!(lnLen > 1e-12) || !std::isfinite(lnLen)) return refuse("the transform is degenerate");
    double ld = (Vector3::Dot(wn, t) + worldPlane.distance) / lnLen;
    Vector3 localNormal = ln / float(lnLen);

    // Signed distances in local units along the local normal.
    std::vector<double> dist(static_cast<size_t>(n));
    double extent = 0;
    for (int i = 0; i < n; ++i) {
        if (!Finite(verts[i])) return refuse("a vertex is not finite");
        dist[size_t(i)] = double(localNormal.x) * verts[i].x + double(localNormal.y) * verts[i].y +
                          double(localNormal.z) * verts[i].z + ld;
        extent = std::max({extent, double(std::abs(verts[i].x)), double(std::abs(verts[i].y)),
                           double(std::abs(verts[i].z))});
    }
    // Relative to the largest coordinate, because float rounding grows with it: an extent of 10
    // gives 1e-5, and the parts weld at ten times that. The lower bound keeps it above zero for a
    // mesh collapsed at the origin.
    const double eps = std::max(extent, 1e-6) * 1e-6;
    std::vector<int> side(static_cast<size_t>(n));
    // Decided once per vertex so that all triangles around it agree. Snapping near vertices to 0
    // avoids sliver triangles beside the plane.
    for (int i = 0; i < n; ++i)
        side[size_t(i)] = dist[size_t(i)] > eps ? 1 : (dist[size_t(i)] < -eps ? -1 : 0);

    Source src(mesh);
    Part pos(src, submeshes, eps * 10), neg(src, submeshes, eps * 10);
    // Serves both parts, so their rims match exactly. References into an unordered_map survive
    // later insertions, which lets crossing return one.
    std::unordered_map<uint64_t, VertexData> cutCache;
    // The point where edge (a, b) crosses the plane, computed from the end that sorts first by
    // position so that copies of an edge (split vertices) give bit-identical points.
    auto crossing = [&](int a, int b, uint64_t& key) -> const VertexData& {
        // Independent of direction: edges 7-3 and 3-7 both put 3 in the high half and 7 in the low
        // half. It has to be built from the caller's indices, not from positions, to tell seam
        // copies apart.
        key = (uint64_t(uint32_t(std::min(a, b))) << 32) | uint32_t(std::max(a, b));
        auto it = cutCache.find(key);
        if (it != cutCache.end()) return it->second;
        if (Key(verts[b]) < Key(verts[a])) std::swap(a, b);
        double da = dist[size_t(a)], db = dist[size_t(b)];
        // Distances 3 and -1 give s = 0.75. The ends lie on opposite sides, each more than eps
        // away, so the divisor cannot be zero.
        float s = float(da / (da - db));
        VertexData va = src.At(a), vb = src.At(b), v;
        v.position = Vector3::LerpUnclamped(va.position, vb.position, s);
        v.normal = Vector3::LerpUnclamped(va.normal, vb.normal, s).normalized();
        v.uv = Vector2::LerpUnclamped(va.uv, vb.uv, s);
        v.uv2 = Vector2::LerpUnclamped(va.uv2, vb.uv2, s);
        v.color = Color::LerpUnclamped(va.color, vb.color, s);
        return cutCache.emplace(key, v).first->second;
    };

    for (int sm = 0; sm < submeshes; ++sm) {
        const auto& tris = mesh.GetTriangles(sm);
        for (size_t k = 0; k + 2 < tris.size(); k += 3) {
            std::array<int, 3> v{tris[k], tris[k + 1], tris[k + 2]};
            if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[0] >= n || v[1] >= n || v[2] >= n) continue;
            if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
            std::array<int, 3> s{side[size_t(v[0])], side[size_t(v[1])], side[size_t(v[2])]};
            bool hasPos = s[0] > 0 || s[1] > 0 || s[2] > 0;
            bool hasNeg = s[0] < 0 || s[1] < 0 || s[2] < 0;
            if (!hasPos && !hasNeg) {
                // Lying in the plane: it bounds the part it faces away from.
                Vector3 face = Vector3::Cross(verts[v[1]] - verts[v[0]], verts[v[2]] - verts[v[0]]);
                // With the normal pointing up, a floor triangle that faces down closes the solid
                // above it and goes to pos.
                Part& p = Vector3::Dot(face, localNormal) < 0 ? pos : neg;
                p.Triangle(sm, p.Original(v[0]), p.Original(v[1]), p.Original(v[2]));
                continue;
            }
            // For sides 1, -1, -1 the positive pass yields v0, c01, c20 (one triangle) and the
            // negative pass c01, v1, v2, c20 (two), where c marks a crossing. In both, c01 and c20
            // are neighbours and give the plane edge.
            for (int want : {1, -1}) {
                if (want > 0 ? !hasPos : !hasNeg) continue;
                Part& p = want > 0 ? pos : neg;
                // Clip the triangle to this side, keeping its winding.
                int poly[4];
                bool onPlane[4];
                int count = 0;
                for (int e = 0; e < 3; ++e) {
                    int i = v[size_t(e)], j = v[size_t((e + 1) % 3)];
                    int si = s[size_t(e)], sj = s[size_t((e + 1) % 3)];
                    // A vertex on the plane is kept by both passes, and an edge ending at it needs
                    // no crossing point.
                    if (si * want >= 0) {
                        poly[count] = p.Original(i);
                        onPlane[count++] = si == 0;
                    }
                    if (si * sj < 0) {
                        uint64_t key;
                        const VertexData& c = crossing(i, j, key);
                        poly[count] = p.Cut(key, c);
                        onPlane[count++] = true;
                    }
                }
                // The clipped polygon is convex with 3 or 4 corners, so a fan from its first
                // corner covers it.
                for (int f = 1; f + 1 < count; ++f) p.Triangle(sm, poly[0], poly[f], poly[f + 1]);
                for (int e = 0; e < count; ++e) {
                    int f = (e + 1) % count;
                    if (onPlane[e] && onPlane[f]) p.PlaneEdge(poly[e], poly[f]);
                }
            }
        }
    }
    if (pos.triangles() == 0 && neg.triangles() == 0) return refuse("it has no usable triangles");
    result.capSubmesh = submeshes;
    // A mesh that only touches the plane may have recorded plane edges as well, but with one side
    // empty they must not be capped.
    bool cut = pos.triangles() > 0 && neg.triangles() > 0;
    if (cut) {
        Vector3 u = AnyPerpendicular(localNormal), w = Vector3::Cross(localNormal, u);
        // The plane's point nearest to the local origin, as Cap requires: normal up and ld = -2
        // give (0, 2, 0).
        Vector3 origin = localNormal * float(-ld);
        // Each cap faces away from its own part, so the positive part's cap points against the
        // normal.
        pos.Cap(-localNormal, origin, u, w, submeshes);
        neg.Cap(localNormal, origin, u, w, submeshes);
    }
    if (pos.triangles() > 0) result.positive = pos.Build(mesh.name + "_positive");
    if (neg.triangles() > 0) result.negative = neg.Build(mesh.name + "_negative");
    return result;
}

}  // namespace engine

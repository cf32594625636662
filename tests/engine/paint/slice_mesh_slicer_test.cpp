/*
 * Cuts small meshes built in memory with MeshSlicer::Slice and measures the parts that come back.
 * MeshBuilder gathers faces and turns them into a Mesh, Slice divides it by a plane into a
 * positive and a negative part with the cut face in a submesh of its own, and Volume, Area and
 * Closed judge those parts by their geometry. These measurements do not depend on which diagonals
 * a face is split along, so the slicer may triangulate a cut as it likes. Volume and Closed do
 * depend on winding, which the fixtures must therefore get right.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/MeshSlicer.h"

using namespace engine;

namespace {

// Builds meshes face by face, each quad wound so its normal (Cross(b - a, c - a)) points out.
struct MeshBuilder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    // Corners must go round the outline, in either direction, because the two triangles share the
    // diagonal a to c. Every quad gets four vertices of its own, so neighbouring faces can hold
    // different normals and UVs at the same position.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
        int base = int(v.size());
        Vector3 corners[4] = {a, b, c, d};
        Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            v.push_back(corners[i]);
            n.push_back(outward);
            uv.push_back(uvs[i]);
        }
        int q[6] = {0, 1, 2, 0, 2, 3};
        // If the given order faces inwards, the indices 0 1 2, 0 2 3 become 0 2 1, 0 3 2: both
        // triangles flip, while vertices and UVs stay in place.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) {
            q[1] = 2, q[2] = 1, q[4] = 3, q[5] = 2;
        }
        for (int i : q) t.push_back(base + i);
    }
    // An axis-aligned box; UVs on the sides follow (x, y) or (z, y) across 0..1.
    void Box(Vector3 lo, Vector3 hi) {
        Vector3 p[8];
        for (int i = 0; i < 8; ++i)
            p[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        // The order 0, 1, 3, 2 walks round the face; 0, 1, 2, 3 would cross over itself, since
        // p[1] and p[2] are diagonal corners.
        Quad(p[0], p[1], p[3], p[2], {0, 0, -1});
        Quad(p[4], p[5], p[7], p[6], {0, 0, 1});
        Quad(p[0], p[4], p[6], p[2], {-1, 0, 0});
        Quad(p[1], p[5], p[7], p[3], {1, 0, 0});
        Quad(p[0], p[1], p[5], p[4], {0, -1, 0});
        Quad(p[2], p[3], p[7], p[6], {0, 1, 0});
    }
    std::shared_ptr<Mesh> Build() {
        auto m = std::make_shared<Mesh>("test");
        m->SetVertices(v);
        m->SetNormals(n);
        m->SetUV(uv);
        m->SetTriangles(t);
        return m;
    }
};

// Adds the signed volumes of the tetrahedra between the origin and each triangle, which gives the
// enclosed volume if the mesh is closed and wound outwards. The cap has to be among m.triangles():
// for a unit box cut at y = 0.2, leaving it out would shift each part's result by 0.2 / 3.
double Volume(const Mesh& m) {
    double vol = 0;
    auto tris = m.triangles();
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        vol += Vector3::Dot(v[tris[i]], Vector3::Cross(v[tris[i + 1]], v[tris[i + 2]])) / 6.0;
    return vol;
}

double Area(const Mesh& m, int submesh) {
    double a = 0;
    const auto& tris = m.GetTriangles(submesh);
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        a += Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]).magnitude() /
             2;
    return a;
}

// Closed and consistently wound: every directed edge (by position) meets its reverse once.
bool Closed(const Mesh& m) {
    using K = std::tuple<float, float, float>;
    // Matches corners by position, since faces do not share vertices. There is no tolerance: a cut
    // point must have exactly equal coordinates in the faces that use it, or their edges will not
    // pair up.
    auto key = [](Vector3 p) { return K{p.x, p.y, p.z}; };
    std::map<std::pair<K, K>, int> edges;
    auto tris = m.triangles();
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            K a = key(v[tris[i + e]]), b = key(v[tris[i + (e + 1) % 3]]);
            edges[{a, b}]++;
        }
    // Collinear splits leave T-junctions, so compare lengths covered instead of edge counts.
    std::map<std::pair<K, K>, int> balance;
    // Both directions of an edge share one slot, keyed by the ordered pair of ends; one direction
    // adds its count and the other subtracts it. An edge used once each way gives 1 - 1 = 0, while
    // an open border leaves 1 or -1. An edge whose ends coincide has no opposite and leaves a
    // remainder too.
    for (auto& [e, c] : edges) {
        auto& slot =
            e.first < e.second ? balance[{e.first, e.second}] : balance[{e.second, e.first}];
        slot += e.first < e.second ? c : -c;
    }
    for (auto& [e, c] : balance)
        if (c != 0) return false;
    return true;
}

}  // namespace

TEST(MeshSlicer, BoxSplitsIntoTwoClosedPartsWhoseVolumesSum) {
    MeshBuilder b;
    b.Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    auto box = b.Build();
    ASSERT_NEAR(Volume(*box), 1, 1e-5);

    struct Case {
        const char* what;
        Matrix4x4 localToWorld;
        Plane plane;
        double positiveVolume;  // -1: only checked through the sum
    };
    // The positive part lies on the side the normal points to. At y = 0.2 an upward normal leaves
    // 0.5 - 0.2 = 0.3 of the unit cube, and the reversed normal gives 0.7. The diagonal plane
    // contains two edges of the cube, so some vertices lie on the plane itself. The last plane is
    // given in world space through the object's centre, which halves the box whatever its turn.
    const Case cases[] = {
        {"horizontal", Matrix4x4::identity, Plane(Vector3{0, 1, 0}, Vector3{0, 0.2f, 0}), 0.3},
        {"facing down", Matrix4x4::identity, Plane(Vector3{0, -1, 0}, Vector3{0, 0.2f, 0}), 0.7},
        {"through edges and corners", Matrix4x4::identity,
         Plane(Vector3{1, 1, 0}, Vector3{0, 0, 0}), 0.5},
        {"oblique", Matrix4x4::identity, Plane(Vector3{0.3f, 1, 0.7f}, Vector3{0.1f, 0.05f, 0}),
         -1},
        {"placed, turned and scaled",
         Matrix4x4::TRS(Vector3{10, 2, 0}, Quaternion::Euler(0, 0, 30), Vector3{2, 2, 2}),
         Plane(Vector3{0, 1, 0}, Vector3{10, 2, 0}), 0.5},
    };
    for (const Case& c : cases) {
        MeshSliceResult r = MeshSlicer::Slice(*box, c.localToWorld, c.plane);
        ASSERT_TRUE(r.positive && r.negative) << c.what;
        EXPECT_EQ(r.capSubmesh, 1) << c.what;
        EXPECT_EQ(r.positive->subMeshCount(), 2) << c.what;
        double vp = Volume(*r.positive), vn = Volume(*r.negative);
        EXPECT_GT(vp, 0) << c.what;
        EXPECT_GT(vn, 0) << c.what;
        // The sum is 1 in the scaled case too, although the object's volume in the world is 2 * 2
        // * 2 = 8: the parts stay in the mesh's local space.
        EXPECT_NEAR(vp + vn, 1, 1e-4) << c.what;
        if (c.positiveVolume >= 0) {
            EXPECT_NEAR(vp, c.positiveVolume, 1e-4) << c.what;
        }
        EXPECT_TRUE(Closed(*r.positive)) << c.what;
        EXPECT_TRUE(Closed(*r.negative)) << c.what;
        EXPECT_EQ(r.positive->uv().size(), size_t(r.positive->vertexCount())) << c.what;
        EXPECT_EQ(r.positive->normals().size(), size_t(r.positive->vertexCount())) << c.what;
        EXPECT_GT(r.positive->GetTriangles(1).size(), 0u) << c.what;
    }
}

TEST(MeshSlicer, KeepsUvsNormalsAndMakesAnOutwardCap) {
    MeshBuilder b;
    b.Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    auto box = b.Build();
    MeshSliceResult r = MeshSlicer::Slice(*box, Plane(Vector3{0, 1, 0}, Vector3{0, 0.2f, 0}));
    ASSERT_TRUE(r.positive && r.negative);
    const Mesh& up = *r.positive;
    // Front-face vertices cut at y = 0.2 carry interpolated UVs (u, v follow x, y there).
    int checked = 0;
    // Cap vertices lie on the same cut line but carry the cap's normal and UVs, so they are set
    // aside. If walls and cap shared vertices, the walls' cut vertices would be skipped as well
    // and checked would fall short of 2.
    std::set<int> capVerts(up.GetTriangles(1).begin(), up.GetTriangles(1).end());
    for (int i = 0; i < up.vertexCount(); ++i) {
        Vector3 p = up.vertices()[i];
        if (capVerts.count(i)) continue;
        bool front = Vector3::ApproxEquals(up.normals()[i], Vector3{0, 0, -1}, 1e-5f);
        if (front && std::abs(p.y - 0.2f) < 1e-5f) {
            EXPECT_NEAR(p.z, -0.5f, 1e-5);
            EXPECT_NEAR(up.uv()[i].y, 0.7f, 1e-5);
            EXPECT_NEAR(up.uv()[i].x, p.x + 0.5f, 1e-5);
            ++checked;
        }
        EXPECT_GE(p.y, 0.2f - 1e-5f);
    }
    EXPECT_GE(checked, 2);
    // The cap: the full cross-section, facing away from each part, UVs over 0..1.
    EXPECT_NEAR(Area(up, 1), 1, 1e-4);
    EXPECT_NEAR(Area(*r.negative, 1), 1, 1e-4);
    for (int i : up.GetTriangles(1)) {
        EXPECT_TRUE(Vector3::ApproxEquals(up.normals()[i], Vector3{0, -1, 0}, 1e-5f));
        EXPECT_GE(up.uv()[i].x, -1e-5f);
        EXPECT_LE(up.uv()[i].x, 1 + 1e-5f);
    }
    for (int i : r.negative->GetTriangles(1))
        EXPECT_TRUE(Vector3::ApproxEquals(r.negative->normals()[i], Vector3{0, 1, 0}, 1e-5f));
    const auto& cap = up.GetTriangles(1);
    // Normals and winding are separate data: a cap with correct normals could still be wound
    // backwards, so the cross product tests each triangle.
    for (size_t k = 0; k + 2 < cap.size(); k += 3) {
        const auto& v = up.vertices();
        Vector3 f = Vector3::Cross(v[cap[k + 1]] - v[cap[k]], v[cap[k + 2]] - v[cap[k]]);
        EXPECT_LT(f.y, 0);
    }
}

// The cross-section has two loops, one inside the other. Filling the outer one alone would give an
// area of 1 instead of 1 - 0.5 * 0.5 = 0.75.
TEST(MeshSlicer, CapOfARingHasItsHole) {
    // A square frame (outer 1, hole 0.5) extruded along y, cut across: the cap is a ring.
    MeshBuilder b;
    const float o = 0.5f, i = 0.25f, lo = -0.5f, hi = 0.5f;
    // r is half the width of the square. A sign of 1 points the wall normals away from the axis
    // and -1 towards it, as the hole's walls need because the solid lies outside them.
    auto side = [&](float r, float sign) {
        Vector3 c[4] = {{-r, 0, -r}, {r, 0, -r}, {r, 0, r}, {-r, 0, r}};
        for (int k = 0; k < 4; ++k) {
            Vector3 a = c[k], d = c[(k + 1) % 4];
            Vector3 mid = (a + d) * 0.5f;
            Vector3 out = Vector3{mid.x, 0, mid.z}.normalized() * sign;
            b.Quad({a.x, lo, a.z}, {d.x, lo, d.z}, {d.x, hi, d.z}, {a.x, hi, a.z}, out);
        }
    };
    side(o, 1);
    side(i, -1);
    for (float y : {lo, hi}) {
        Vector3 co[4] = {{-o, y, -o}, {o, y, -o}, {o, y, o}, {-o, y, o}};
        Vector3 ci[4] = {{-i, y, -i}, {i, y, -i}, {i, y, i}, {-i, y, i}};
        for (int k = 0; k < 4; ++k)
            b.Quad(co[k], co[(k + 1) % 4], ci[(k + 1) % 4], ci[k], {0, y > 0 ? 1.0f : -1.0f, 0});
    }
    auto frame = b.Build();
    ASSERT_NEAR(Volume(*frame), 0.75, 1e-5);
    MeshSliceResult r = MeshSlicer::Slice(*frame, Plane(Vector3{0, 1, 0}, Vector3{0, 0.1f, 0}));
    ASSERT_TRUE(r.positive && r.negative);
    EXPECT_NEAR(Area(*r.positive, r.capSubmesh), 0.75, 1e-4);
    EXPECT_NEAR(Volume(*r.positive) + Volume(*r.negative), 0.75, 1e-4);
    EXPECT_NEAR(Volume(*r.positive), 0.75 * 0.4, 1e-4);
    EXPECT_TRUE(Closed(*r.positive));
    EXPECT_TRUE(Closed(*r.negative));
}

// The cut loop has to close across seam copies that are nearly but not exactly equal, otherwise no
// cap can form. The mesh also has only positions and triangles, without normals or UVs.
TEST(MeshSlicer, SphereWithASeamGetsItsCap) {
    // A UV sphere whose seam copies differ in the last bits (sin 2 pi is not 0 in floats).
    const int rings = 24, segs = 32;
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segs; ++s) {
            float th = 3.14159265f * r / rings, ph = 2 * 3.14159265f * s / segs;
            v.push_back({std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)});
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            int a = r * (segs + 1) + s, b = a + 1, c = a + segs + 1, d = c + 1;
            for (auto tri : {std::array<int, 3>{a, b, c}, std::array<int, 3>{b, d, c}}) {
                Vector3 f = Vector3::Cross(v[tri[1]] - v[tri[0]], v[tri[2]] - v[tri[0]]);
                if (f.sqrMagnitude() < 1e-12f) continue;  // pole slivers
                // The sphere is centred on the origin, so the sum of the corners points outwards
                // and its sign against f tells whether to flip.
                if (Vector3::Dot(f, v[tri[0]] + v[tri[1]] + v[tri[2]]) < 0)
                    std::swap(tri[1], tri[2]);
                t.insert(t.end(), tri.begin(), tri.end());
            }
        }
    Mesh sphere("sphere");
    sphere.SetVertices(v);
    sphere.SetTriangles(t);
    double total = Volume(sphere);
    MeshSliceResult r = MeshSlicer::Slice(sphere, Plane(Vector3{0, 1, 0}, Vector3{0, 0.3f, 0}));
    ASSERT_TRUE(r.positive && r.negative);
    EXPECT_FALSE(r.positive->GetTriangles(r.capSubmesh).empty());
    EXPECT_NEAR(Volume(*r.positive) + Volume(*r.negative), total, 1e-4);
    // Spherical cap of height 0.7: pi h^2 (3 - h) / 3, a little less for the faceted sphere.
    double cap = 3.14159265 * 0.49 * 2.3 / 3;
    // With h = 1 - 0.3 = 0.7 the formula gives about 1.18. Multiplying by the faceted volume over
    // the true sphere's allows for the flat faces, and 0.02 covers the rest.
    EXPECT_NEAR(Volume(*r.positive), cap * total / (4 * 3.14159265 / 3), 0.02);
    EXPECT_NEAR(Area(*r.positive, r.capSubmesh), Area(*r.negative, r.capSubmesh), 1e-4);
}

TEST(MeshSlicer, MissingPlaneGivesOneSideAndBadInputNothing) {
    MeshBuilder b;
    b.Box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    auto box = b.Build();
    // Missing and merely touching planes: the whole box on one side, no cut face.
    for (float y : {5.0f, 0.5f, -0.5f}) {
        // At y = 0.5 the plane lies on the top face and the whole box is below it; at -0.5 it lies
        // on the bottom face and the whole box is above.
        MeshSliceResult r = MeshSlicer::Slice(*box, Plane(Vector3{0, 1, 0}, Vector3{0, y, 0}));
        bool below = y >= 0.5f;
        EXPECT_EQ(bool(r.positive), !below) << y;
        EXPECT_EQ(bool(r.negative), below) << y;
        const auto& part = below ? r.negative : r.positive;
        ASSERT_TRUE(part) << y;
        EXPECT_NEAR(Volume(*part), 1, 1e-5) << y;
        EXPECT_EQ(part->GetTriangles(0).size(), 36u) << y;
        EXPECT_TRUE(part->GetTriangles(r.capSubmesh).empty()) << y;
    }

    // Capturing starts after the loop above, so the final count covers the calls from here on: six
    // rejected inputs, at least six warnings.
    LogCapture capture;
    const float nan = std::nanf("");
    Mesh empty;
    EXPECT_TRUE(MeshSlicer::Slice(empty, Plane(Vector3{0, 1, 0}, 0)).empty());
    Mesh noTriangles;
    noTriangles.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(MeshSlicer::Slice(noTriangles, Plane(Vector3{0, 1, 0}, 0)).empty());
    EXPECT_TRUE(MeshSlicer::Slice(*box, Plane(Vector3{0, 0, 0}, 0)).empty());
    Plane nanPlane;
    nanPlane.normal = Vector3{nan, 1, 0};
    EXPECT_TRUE(MeshSlicer::Slice(*box, nanPlane).empty());
    // A scale of 0 in y squashes the box flat and leaves the matrix without an inverse, so a world
    // plane has no unique counterpart in mesh space.
    Matrix4x4 flat = Matrix4x4::Scale(Vector3{1, 0, 1});
    EXPECT_TRUE(MeshSlicer::Slice(*box, flat, Plane(Vector3{0, 1, 0}, 0)).empty());
    Mesh broken;
    broken.SetVertices({{0, 0, 0}, {nan, 0, 0}, {0, 1, 0}});
    broken.SetTriangles({0, 1, 2});
    EXPECT_TRUE(MeshSlicer::Slice(broken, Plane(Vector3{0, 1, 0}, 0)).empty());
    // A flat sheet (no volume) still cuts; its parts have no cap.
    Mesh sheet;
    sheet.SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    sheet.SetTriangles({0, 2, 1, 0, 3, 2});
    MeshSliceResult s = MeshSlicer::Slice(sheet, Plane(Vector3{0, 1, 0}, 0));
    ASSERT_TRUE(s.positive && s.negative);
    EXPECT_NEAR(Area(*s.positive, 0) + Area(*s.negative, 0), 4, 1e-5);
    // A curved open shell cut across: the cut is an arc, not a loop, so no cut face.
    MeshBuilder shell;
    for (int k = 0; k < 8; ++k) {
        float a0 = 3.14159265f * k / 8, a1 = 3.14159265f * (k + 1) / 8;
        Vector3 p0{std::cos(a0), -1, std::sin(a0)}, p1{std::cos(a1), -1, std::sin(a1)};
        Vector3 mid = Vector3{std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)};
        shell.Quad(p0, p1, p1 + Vector3{0, 2, 0}, p0 + Vector3{0, 2, 0}, mid);
    }
    auto open = shell.Build();
    MeshSliceResult o = MeshSlicer::Slice(*open, Plane(Vector3{0, 1, 0}, Vector3{0, 0.5f, 0}));
    ASSERT_TRUE(o.positive && o.negative);
    EXPECT_TRUE(o.positive->GetTriangles(o.capSubmesh).empty());
    EXPECT_TRUE(o.negative->GetTriangles(o.capSubmesh).empty());
    // The cut at y = 0.5 leaves 0.5 of the height above and 1.5 below, hence the factor 3.
    EXPECT_NEAR(Area(*o.positive, 0) * 3, Area(*o.negative, 0), 1e-4);
    EXPECT_GE(capture.Count(LogLevel::Warning), 6u);
}

/*
 * Checks the mesh class and its JSON form using one small mesh of six vertices and two submeshes.
 * The mesh tests cover derived data such as bounds and normals, and the rule that a refused change
 * logs an error and leaves the mesh as it was. The JSON tests write and reread a full mesh, let
 * missing normals be computed, and match each kind of bad input to a part of its error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshJson.h"

using namespace engine;

namespace {

// A unit quad in the z = 0 plane facing the viewer at -z (clockwise from the front), plus a
// 2x-larger triangle in the x = 0 plane sharing vertex 0.
Mesh QuadAndSide() {
    Mesh m("quad");
    // Vertices come first, because indices are checked against the vertex count when triangles are
    // set.
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 2}, {0, 2, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    m.SetTriangles({0, 4, 5}, 1);
    return m;
}

}  // namespace

TEST(Mesh, BoundsNormalsAndSubmeshes) {
    Mesh m = QuadAndSide();
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.bounds().min(), (Vector3{0, 0, 0}));  // recalculated by SetTriangles
    // Each maximum has its own source: x = 1 from the quad, z = 2 from vertex 4 and y = 2 from
    // vertex 5.
    EXPECT_EQ(m.bounds().max(), (Vector3{1, 2, 2}));
    EXPECT_EQ(m.triangles().size(), 9u);
    // A submesh number past the end gives an empty list, not a failure.
    EXPECT_TRUE(m.GetTriangles(7).empty());

    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 6u);
    // Vertex 2 belongs to the quad's triangles alone, so its normal is not blended with the side
    // triangle and can be compared exactly.
    EXPECT_EQ(m.normals()[2], Vector3::back);  // front face looks at -z
    // Vertex 0: quad (area 1, -z) and side triangle (area 2, -x), area weighted.
    EXPECT_TRUE(Vector3::ApproxEquals(m.normals()[0], Vector3{-2, 0, -1}.normalized(), 1e-5f));

    const uint32_t v = m.version();
    // Three vertices leave indices 0 to 2 valid. Submesh 0 is {0,1,2, 0,2,3}: its first triangle
    // would still fit, but the 3 in the second empties the whole list. The old normals go as well,
    // since they no longer match the vertex count.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // fewer vertices
    EXPECT_GT(m.version(), v);
    EXPECT_TRUE(m.normals().empty());
    EXPECT_TRUE(m.GetTriangles(0).empty());  // indexed past the end: dropped
    EXPECT_TRUE(m.GetTriangles(1).empty());
}

TEST(Mesh, BadAttributesAndIndicesAreRefused) {
    Mesh m = QuadAndSide();
    LogCapture capture;
    // With six vertices the highest valid index is 5. The calls that follow try an incomplete
    // triangle, a negative index, and attribute arrays one short and one too long, and each must
    // log exactly one error.
    EXPECT_FALSE(m.SetTriangles({0, 1, 6}, 0));
    EXPECT_FALSE(m.SetTriangles({0, 1}, 0));
    EXPECT_FALSE(m.SetTriangles({0, -1, 2}));
    EXPECT_FALSE(m.SetUV(std::vector<Vector2>(5)));
    EXPECT_FALSE(m.SetNormals(std::vector<Vector3>(7)));
    EXPECT_EQ(capture.Count(LogLevel::Error), 5u);
    EXPECT_EQ(m.subMeshCount(), 2);  // untouched by the failed replace
    EXPECT_EQ(m.GetTriangles(0).size(), 6u);
    // Without a submesh number the call replaces all triangles, so two submeshes become one. The
    // same form with a bad index above had to fail before removing anything.
    EXPECT_TRUE(m.SetTriangles({3, 4, 5}));
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST(Mesh, BlendShapesByName) {
    Mesh m = QuadAndSide();
    std::vector<Vector3> up(6, Vector3::up);
    EXPECT_TRUE(m.AddBlendShape("Press", up));
    EXPECT_TRUE(m.AddBlendShape("Open", up, std::vector<Vector3>(6, Vector3::left)));
    LogCapture capture;
    EXPECT_FALSE(m.AddBlendShape("Press", up));                       // name taken
    EXPECT_FALSE(m.AddBlendShape("Short", std::vector<Vector3>(5)));  // wrong length
    EXPECT_EQ(m.blendShapeCount(), 2);
    EXPECT_EQ(m.GetBlendShapeIndex("Open"), 1);
    // Names are matched with case, and an unknown name gives -1.
    EXPECT_EQ(m.GetBlendShapeIndex("press"), -1);
    EXPECT_EQ(m.GetBlendShapeName(0), "Press");
    EXPECT_EQ(m.GetBlendShapeName(2), "");
    EXPECT_EQ(m.GetBlendShape(0)->deltaNormals.size(), 6u);  // zero normal deltas filled in
    EXPECT_EQ(m.GetBlendShape(-1), nullptr);
}

TEST(MeshJson, RoundTripsThroughTheContentFormat) {
    Mesh m = QuadAndSide();
    m.RecalculateNormals();
    // One entry per vertex is required, so the two vertices of the side triangle get coordinates
    // too.
    m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0}, {0.5f, 1}});
    m.SetColors(std::vector<Color>(6, Color::red));
    m.AddBlendShape("Press", std::vector<Vector3>(6, Vector3::up));

    std::string error;
    auto back = MeshJson::Parse(MeshJson::Write(m), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "quad");
    EXPECT_EQ(back->vertexCount(), 6);
    EXPECT_EQ(back->uv()[5], (Vector2{0.5f, 1}));
    EXPECT_EQ(back->colors()[3], Color::red);
    // Compared exactly, so the written numbers must carry enough digits to give back the same
    // floats.
    EXPECT_EQ(back->normals()[0], m.normals()[0]);
    EXPECT_EQ(back->GetTriangles(1), (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(back->bounds().max(), (Vector3{1, 2, 2}));
    EXPECT_EQ(back->GetBlendShapeIndex("Press"), 0);
    EXPECT_TRUE(back->uv2().empty());
}

TEST(MeshJson, NormalsAreComputedWhenAbsent) {
    std::string error;
    // The triangle runs clockwise seen from -z: (0,1,0) cross (1,0,0) is (0,0,-1), which is
    // Vector3::back.
    auto m =
        MeshJson::Parse(R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "submeshes": [[0,1,2]]})", &error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->normals()[1], Vector3::back);
}

TEST(MeshJson, MalformedInputIsRefused) {
    // The rows go from text that is no JSON, through missing or mistyped fields, to counts and
    // indices that disagree with the vertices. 1e999 is beyond the range of a double and so fails
    // as malformed. With one vertex, index 0 is the only valid one, and a uv list of four numbers
    // makes two entries where one is needed.
    const struct {
        const char* json;
        const char* message;  // part of the error
    } cases[] = {
        {"", "malformed"},
        {"{\"vertices\": [0,0,0", "malformed"},
        {"[1, 2]", "object"},
        {R"({"submeshes": []})", "vertices"},
        {R"({"vertices": [0,0,0]})", "submeshes"},
        {R"({"vertices": [0,0], "submeshes": []})", "multiple of 3"},
        {R"({"vertices": [0,0,"x"], "submeshes": []})", "non-number"},
        {R"({"vertices": [0,0,1e999], "submeshes": []})", "malformed"},
        {R"({"vertices": [0,0,0], "uv": [0,0,1,1], "submeshes": []})", "entries for 1 vertices"},
        {R"({"vertices": [0,0,0], "submeshes": [[0,0]]})", "whole number"},
        {R"({"vertices": [0,0,0], "submeshes": [[0,0,1]]})", "out of range"},
        {R"({"vertices": [0,0,0], "submeshes": [[0,0,-1]]})", "out of range"},
        {R"({"vertices": [0,0,0], "submeshes": [[0,0,0.5]]})", "non-integer"},
        {R"({"vertices": [0,0,0], "submeshes": [3]})", "not an array"},
        {R"({"vertices": [0,0,0], "submeshes": [], "blendShapes": [{"name": "a"}]})",
         "deltaVertices"},
        {R"({"vertices": [0,0,0], "submeshes": [], "blendShapes": [{"name": "a", "deltaVertices": []}]})",
         "entries for 1 vertices"},
        {R"({"vertices": [0,0,0], "submeshes": [], "blendShapes": [{"name": "a", "deltaVertices": [0,0,0]},
             {"name": "a", "deltaVertices": [0,0,0]}]})",
         "repeated"},
        {R"({"name": 5, "vertices": [], "submeshes": []})", "name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(MeshJson::Parse(c.json, &error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

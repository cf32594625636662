#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/paint/ShapeRasterizer.h"
#include "engine/paint/VectorLine.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

double AlphaSum(const RgbaBuffer& img) {
    double s = 0;
    for (Color32 c : img.pixels) s += c.a / 255.0;
    return s;
}

// Number of 4-connected runs of visible pixels along row y.
int RunsAlongRow(const RgbaBuffer& img, int y) {
    int runs = 0;
    bool in = false;
    for (int x = 0; x < img.width; ++x) {
        bool on = img.At(x, y).a > 128;
        if (on && !in) ++runs;
        in = on;
    }
    return runs;
}

}  // namespace

TEST(VectorLine, SplinesPassThroughTheirControlPoints) {
    std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    VectorLine loop("Spline", {}, nullptr, 1);
    loop.MakeSpline(square, 40, true);
    ASSERT_EQ(loop.points.size(), 41u);
    EXPECT_TRUE(loop.closed);
    EXPECT_TRUE(loop.points.front() == loop.points.back());
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Vector2::ApproxEquals(loop.points[size_t(k) * 10], square[size_t(k)], 1e-4f))
            << k;
    // The loop bulges out between corners, like any Catmull-Rom through a square.
    EXPECT_LT(loop.points[5].y, 0);

    VectorLine open("Spline", {}, nullptr, 1);
    open.MakeSpline(square, 30, false);
    ASSERT_EQ(open.points.size(), 31u);
    EXPECT_FALSE(open.closed);
    EXPECT_TRUE(Vector2::ApproxEquals(open.points.front(), square.front(), 1e-4f));
    EXPECT_TRUE(Vector2::ApproxEquals(open.points.back(), square.back(), 1e-4f));
    EXPECT_TRUE(Vector2::ApproxEquals(open.points[10], square[1], 1e-4f));

    // Too few control points leave what there is; no crash.
    VectorLine tiny("Spline", {}, nullptr, 1);
    tiny.MakeSpline({{1, 1}}, 60, true);
    EXPECT_EQ(tiny.points.size(), 1u);
    tiny.MakeSpline({}, 0, false);
    EXPECT_TRUE(tiny.points.empty());
}

TEST(VectorLine, DrawsWidthJoinsAndTextureRepeats) {
    // A straight line with butt ends covers length x width.
    VectorLine straight("l", {{10, 20}, {50, 20}}, nullptr, 4);
    RgbaBuffer img(64, 64);
    ASSERT_TRUE(straight.Draw(img));
    EXPECT_NEAR(AlphaSum(img), 40 * 4, 1.0);
    EXPECT_EQ(img.At(30, 20).a, 255);
    EXPECT_EQ(img.At(30, 25).a, 0);
    EXPECT_EQ(img.At(8, 20).a, 0);

    // A right-angle corner: welded fills the outer corner square, round leaves its tip open.
    std::vector<Vector2> corner{{10, 10}, {40, 10}, {40, 40}};
    for (LineJoin join : {LineJoin::Weld, LineJoin::Round}) {
        VectorLine l("corner", corner, nullptr, 10, LineType::Continuous, join);
        RgbaBuffer c(64, 64);
        ASSERT_TRUE(l.Draw(c));
        bool filled = c.At(43, 6).a > 200;  // (3.5, -3.5) off the corner, outside the round
        EXPECT_EQ(filled, join == LineJoin::Weld);
        EXPECT_EQ(c.At(40, 20).a, 255);
        EXPECT_EQ(c.At(25, 10).a, 255);
    }

    // A half-opaque texture repeated every width x textureScale gives dashes: 80 px / 8 px = 10.
    Texture2D dash(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            dash.SetPixel(x, y, x < 4 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0});
    dash.Apply();
    dash.filterMode = FilterMode::Point;
    auto tex = std::make_shared<Texture2D>(dash);
    VectorLine dotted("dots", {{0, 8}, {80, 8}}, tex, 4);
    dotted.textureScale = 2;
    RgbaBuffer d(96, 16);
    ASSERT_TRUE(dotted.Draw(d));
    EXPECT_EQ(RunsAlongRow(d, 8), 10);
    // With a scale of 0 the texture stretches once over the line: one dash of half its length.
    dotted.textureScale = 0;
    RgbaBuffer once(96, 16);
    ASSERT_TRUE(dotted.Draw(once));
    EXPECT_EQ(RunsAlongRow(once, 8), 1);
    EXPECT_EQ(once.At(30, 8).a, 255);
    EXPECT_EQ(once.At(50, 8).a, 0);

    // A closed loop has no gap where it starts, and the line's colour tints it.
    VectorLine loop("loop", {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}}, nullptr, 6);
    loop.color = Color{1, 0, 0, 1};
    Texture2D target(64, 64);
    ASSERT_TRUE(loop.Draw(target));
    EXPECT_NEAR(target.GetPixel(8, 8).a, 1, 1e-2);  // outer corner at the start, welded
    EXPECT_NEAR(target.GetPixel(8, 8).r, 1, 1e-2);
    EXPECT_NEAR(target.GetPixel(8, 8).g, 0, 1e-2);
    EXPECT_NEAR(target.GetPixel(30, 30).a, 0, 1e-2);
    // Through a transform the width scales too.
    RgbaBuffer half(64, 64);
    ASSERT_TRUE(straight.Draw(half, SvgTransform::Scale(0.5, 0.5)));
    EXPECT_NEAR(AlphaSum(half), 20 * 2, 1.0);
}

TEST(VectorLine, BuildsAMeshWithMitredCorners) {
    VectorLine l("corner", {{0, 0}, {10, 0}, {10, 10}}, nullptr, 2);
    l.textureScale = 1;
    l.color = Color{0, 1, 0, 1};
    auto mesh = l.BuildMesh();
    ASSERT_TRUE(mesh);
    double area = 0;
    auto tris = mesh->triangles();
    const auto& v = mesh->vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector3 f = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
        EXPECT_LE(f.z, 1e-6f);  // faces -z
        area += f.magnitude() / 2;
    }
    EXPECT_NEAR(area, 2 * 20, 1e-3);  // a mitred stroke covers width x length exactly
    float maxU = 0;
    for (Vector2 uv : mesh->uv()) maxU = std::max(maxU, uv.x);
    EXPECT_NEAR(maxU, 10, 1e-4);  // 20 units along, repeating every 2
    EXPECT_EQ(mesh->colors().size(), v.size());
    EXPECT_EQ(mesh->colors()[0].g, 1);

    VectorLine round("round", {{0, 0}, {10, 0}, {10, 10}}, nullptr, 2, LineType::Continuous,
                     LineJoin::Round);
    auto rm = round.BuildMesh();
    ASSERT_TRUE(rm);
    EXPECT_GT(rm->vertexCount(), mesh->vertexCount());
    // Discrete lines are separate segments.
    VectorLine pairs("pairs", {{0, 0}, {4, 0}, {0, 5}, {4, 5}}, nullptr, 1, LineType::Discrete);
    EXPECT_NEAR(pairs.Length(), 8, 1e-5);
}

TEST(VectorLine, BadInputIsRefusedNotCrashed) {
    LogCapture capture;
    RgbaBuffer img(16, 16);
    VectorLine zero("zero", {{0, 0}, {10, 10}}, nullptr, 0);
    EXPECT_FALSE(zero.Draw(img));
    EXPECT_EQ(zero.BuildMesh(), nullptr);
    VectorLine none("none", {}, nullptr, 4);
    EXPECT_TRUE(none.Draw(img));
    EXPECT_EQ(none.BuildMesh(), nullptr);
    VectorLine same("same", {{3, 3}, {3, 3}, {3, 3}}, nullptr, 4);
    EXPECT_TRUE(same.Draw(img));
    const float nan = std::nanf("");
    VectorLine broken("nan", {{nan, 0}, {2, 2}, {8, 8}}, nullptr, 2);
    EXPECT_TRUE(broken.Draw(img));
    RgbaBuffer empty;
    EXPECT_FALSE(broken.Draw(empty));
    VectorLine huge("huge", {{-1e30f, 5}, {1e30f, 5}}, nullptr, 1e30f);
    EXPECT_TRUE(huge.Draw(img));
    EXPECT_EQ(img.At(3, 3).a, 255);
    EXPECT_GE(capture.Count(LogLevel::Error), 2u);
}

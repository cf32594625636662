/*
 * Triangulates contours and compares the mesh area with the area the fill rule should leave. An
 * overlap raises that sum and a gap lowers it, so area is the main measure, while ExpectValidMesh
 * checks indices and triangle winding. Inputs range from hand-made rings and seeded random stars
 * to parsed SVG paths and degenerate point lists. The closing tests cover outline extraction and
 * the mapping of a document rectangle onto a texture rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/paint/SvgDocument.h"
#include "engine/paint/Tessellator.h"

using namespace engine;

namespace {

SvgContour Ring(std::initializer_list<Vector2> pts) {
    return SvgContour{pts, true};
}

// The ccw flag reverses the corner order, which turns an inner square into a hole under the
// nonzero rule.
SvgContour Square(float x, float y, float s, bool ccw = true) {
    if (ccw) return Ring({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}});
    return Ring({{x, y}, {x, y + s}, {x + s, y + s}, {x + s, y}});
}

// The result is signed: positive for the corner order Square uses by default, negative for the
// reverse. Callers take the absolute value where the direction of a path is not known.
double Shoelace(const std::vector<Vector2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        s += double(a.x) * b.y - double(b.x) * a.y;
    }
    return s / 2;
}

void ExpectValidMesh(const TriangleMesh2D& m, const char* what) {
    EXPECT_EQ(m.indices.size() % 3, 0u) << what;
    // ASSERT leaves only this helper, not the calling test, but that is enough to keep the loop
    // below from reading past the vertices.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << what;
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        const Vector2 &a = m.vertices[m.indices[3 * t]], &b = m.vertices[m.indices[3 * t + 1]],
                      &c = m.vertices[m.indices[3 * t + 2]];
        // The cross product is twice the signed triangle area. Slivers of zero area pass, and the
        // small negative margin absorbs float rounding; a triangle that is really clockwise fails.
        EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), -1e-6) << what;
    }
}

}  // namespace

TEST(Tessellator, AreaMatchesThePolygonAreaWithHoles) {
    struct Case {
        const char* what;
        std::vector<SvgContour> contours;
        SvgFillRule rule;
        double area;
    };
    // Expected areas add and subtract plain squares. The island case is 100 - 64 + 16 = 52, and
    // the L shape is 10 * 4 + 4 * 6 = 64.
    const Case cases[] = {
        {"square", {Square(0, 0, 10)}, SvgFillRule::NonZero, 100},
        {"clockwise square", {Square(0, 0, 10, false)}, SvgFillRule::NonZero, 100},
        {"L shape",
         {Ring({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}})},
         SvgFillRule::NonZero,
         64},
        {"hole wound the other way",
         {Square(0, 0, 10), Square(3, 3, 4, false)},
         SvgFillRule::NonZero,
         84},
        {"hole wound the same way, even-odd",
         {Square(0, 0, 10), Square(3, 3, 4)},
         SvgFillRule::EvenOdd,
         84},
        {"same winding under nonzero is no hole",
         {Square(0, 0, 10), Square(3, 3, 4)},
         SvgFillRule::NonZero,
         100},
        {"island in a hole",
         {Square(0, 0, 10), Square(1, 1, 8), Square(3, 3, 4)},
         SvgFillRule::EvenOdd,
         100 - 64 + 16},
        {"two holes side by side",
         {Square(0, 0, 10), Square(1, 1, 3, false), Square(6, 6, 3, false)},
         SvgFillRule::NonZero,
         100 - 9 - 9},
        {"holes sharing a column",
         {Square(0, 0, 10), Square(6, 1, 3, false), Square(6, 6, 3, false)},
         SvgFillRule::NonZero,
         100 - 9 - 9},
        {"two separate squares", {Square(0, 0, 1), Square(5, 5, 2)}, SvgFillRule::NonZero, 5},
        {"duplicates and collinear points",
         {Ring({{0, 0},
                {0, 0},
                {5, 0},
                {10, 0},
                {10, 0},
                {10, 5},
                {10, 10},
                {5, 10},
                {0, 10},
                {0, 5},
                {0, 0}})},
         SvgFillRule::NonZero,
         100},
        {"hole touching a bridge line",
         {Square(0, 0, 10), Square(2, 2, 2, false), Square(6, 2, 2, false)},
         SvgFillRule::NonZero,
         92},
    };
    for (const Case& c : cases) {
        TriangleMesh2D m = Tessellator::Fill(c.contours, c.rule);
        ExpectValidMesh(m, c.what);
        EXPECT_NEAR(m.Area(), c.area, 1e-3) << c.what;
    }
}

TEST(Tessellator, ManyPointShapesAndCombsFillExactly) {
    // The fixed seed makes a failing star repeatable with the same standard library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> radius(20, 100);
    for (int shape = 0; shape < 20; ++shape) {
        // A star-shaped polygon: simple by construction, heavily concave.
        int n = 50 + shape * 40;
        std::vector<Vector2> pts;
        for (int i = 0; i < n; ++i) {
            // Angles rise steadily round the origin, so edges cannot cross however much the radius
            // jumps between neighbours.
            double a = 2 * 3.14159265358979 * i / n;
            float r = radius(rng);
            pts.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
        }
        // The points run counter-clockwise, so this signed area is positive and the hole can
        // simply be subtracted.
        double expected = Shoelace(pts);
        SvgContour outer{pts, true};
        // Some with a hole in the middle.
        std::vector<SvgContour> contours{outer};
        // The hole's corners lie about 7.1 from the origin and the outline stays beyond 19, so
        // they cannot meet. It is wound against the outline, which leaves it open under either
        // fill rule.
        if (shape % 2) {
            contours.push_back(Square(-5, -5, 10, false));
            expected -= 100;
        }
        TriangleMesh2D m = Tessellator::Fill(contours);
        ExpectValidMesh(m, "star");
        // The tolerance is relative because star areas run into the thousands, where a fixed tiny
        // margin would be lost in float rounding.
        EXPECT_NEAR(m.Area(), expected, std::abs(expected) * 1e-5) << "star " << shape;
    }
    // A plate with a 6 x 6 grid of holes.
    std::vector<SvgContour> comb{Square(0, 0, 60)};
    // Holes start at 2, 12, up to 52 and are 6 wide, leaving ribs of 4 between them and a rim of 2
    // round the plate.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) comb.push_back(Square(2 + x * 10.f, 2 + y * 10.f, 6, false));
    TriangleMesh2D m = Tessellator::Fill(comb);
    ExpectValidMesh(m, "comb");
    EXPECT_NEAR(m.Area(), 3600 - 36 * 36, 1e-2);
}

TEST(Tessellator, SvgAnnulusFillsUnderBothRules) {
    // Both circles drawn the same way: only even-odd leaves the middle open.
    auto doc = SvgDocument::Parse(R"svg(<svg>
      <path id="evenodd" fill-rule="evenodd"
            d="M-50 0 A50 50 0 1 1 50 0 A50 50 0 1 1 -50 0 Z M-20 0 A20 20 0 1 1 20 0 A20 20 0 1 1 -20 0 Z"/>
      <path id="nonzero"
            d="M-50 0 A50 50 0 1 1 50 0 A50 50 0 1 1 -50 0 Z M-20 0 A20 20 0 1 1 20 0 A20 20 0 1 1 -20 0 Z"/>
      <rect id="rounded" width="40" height="20" rx="5"/>
    </svg>)svg");
    ASSERT_TRUE(doc);
    const SvgShape* eo = doc->FindById("evenodd");
    ASSERT_NE(eo, nullptr);
    ASSERT_EQ(eo->contours.size(), 2u);
    double outer = std::abs(Shoelace(eo->contours[0].points));
    double inner = std::abs(Shoelace(eo->contours[1].points));
    // Both sides use the same flattened points, so flattening error cancels and the tolerance can
    // be tight. The later comparison with pi needs a margin of 40 instead.
    EXPECT_NEAR(Tessellator::Fill(*eo).Area(), outer - inner, 1e-2);
    EXPECT_NEAR(Tessellator::Fill(*doc->FindById("nonzero")).Area(), outer, 1e-2);
    // Flattened at the default tolerance the circles lose a little of their area.
    EXPECT_NEAR(outer - inner, 3.14159265 * (2500 - 400), 40);
    const SvgShape* rounded = doc->FindById("rounded");
    // There is no absolute value here, so the rounded rectangle's contour must also have positive
    // winding.
    EXPECT_NEAR(Tessellator::Fill(*rounded).Area(), Shoelace(rounded->contours[0].points), 1e-2);
    // Four corners of radius 5 each lose a square minus a quarter circle: 800 - (4 - pi) * 25 is
    // about 778.5.
    EXPECT_NEAR(Tessellator::Fill(*rounded).Area(), 800 - (4 - 3.14159265) * 25, 5);
}

TEST(Tessellator, DegenerateInputGivesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // None of these encloses any area: too few points, points on one line, repeated points, no
    // finite point, or a path that runs back over itself.
    const std::vector<std::vector<SvgContour>> cases = {
        {},
        {Ring({})},
        {Ring({{1, 1}, {2, 2}})},
        {Ring({{0, 0}, {1, 1}, {2, 2}, {3, 3}})},
        {Ring({{5, 5}, {5, 5}, {5, 5}})},
        {Ring({{nan, 0}, {1, nan}, {nan, nan}})},
        {Ring({{0, 0}, {10, 0}, {0, 0}, {10, 0}})},
    };
    for (const auto& c : cases) EXPECT_TRUE(Tessellator::Fill(c).empty());
    // NaNs among good points are dropped, and crossing input still terminates.
    EXPECT_NEAR(Tessellator::Fill({Ring({{0, 0}, {nan, 3}, {4, 0}, {4, 4}, {0, 4}})}).Area(), 16,
                1e-4);
    // The ring crosses itself, so no exact area is expected. Four points can give at most 4 - 2 =
    // 2 triangles.
    TriangleMesh2D bowtie = Tessellator::Fill({Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}})});
    EXPECT_LE(bowtie.triangleCount(), 2u);
    EXPECT_TRUE(Tessellator::Triangulate({{0, 0}, {1, 1}}).empty());
    // A clockwise square is accepted too; the result holds indices, three for each of its two
    // triangles.
    EXPECT_EQ(Tessellator::Triangulate({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).size(), 6u);
}

TEST(Tessellator, OutlinesCloseTheirLoops) {
    auto lines = Tessellator::Outlines(
        {Square(0, 0, 1), SvgContour{{{0, 0}, {0, 0}, {2, 0}}, false}, SvgContour{{{3, 3}}, true}});
    // The single-point contour yields no line, so three contours give two.
    ASSERT_EQ(lines.size(), 2u);
    // Four corners plus the start point repeated at the end.
    ASSERT_EQ(lines[0].size(), 5u);
    EXPECT_TRUE(lines[0].front() == lines[0].back());
    // The doubled first point is merged, and an open contour gets no closing point.
    EXPECT_EQ(lines[1].size(), 2u);
}

TEST(SvgTransform, FitRectMeetsStretchesAndFlips) {
    Rect doc{0, 0, 200, 100};
    Rect tex{0, 0, 100, 100};
    // Meet takes the smaller scale, min(100 / 200, 100 / 100) = 0.5. The height becomes 50 with 25
    // left free on each side, so the far corner lands at 25 + 50 = 75.
    Vector2 p = SvgTransform::FitRect(doc, tex, SvgFit::Meet).Apply(Vector2{200, 100});
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 75, 1e-4);  // 50 high, centred
    p = SvgTransform::FitRect(doc, tex, SvgFit::Stretch).Apply(Vector2{200, 100});
    EXPECT_NEAR(p.y, 100, 1e-4);
    // Slice takes the larger scale, 1, so the width stays 200 and overflows by 100. Centring puts
    // half of that, 50, left of the texture.
    p = SvgTransform::FitRect(doc, tex, SvgFit::Slice).Apply(Vector2{0, 0});
    EXPECT_NEAR(p.x, -50, 1e-4);
    // Flipped: the document's top-left lands at the texture's top-left (y max).
    p = SvgTransform::FitRect(doc, tex, SvgFit::Stretch, true).Apply(Vector2{0, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 100, 1e-4);
}

/*
 * Tests SVG path data, its flattening into contours, and the transform syntax. SvgParsePathData
 * reads the text and feeds an SvgPathBuilder, whose Finish then hands over the contours, so a test
 * must parse before it calls Finish. Results are checked against known end points, against an
 * equivalent longer path, or against the exact ellipse. The transform test needs no builder: it
 * parses a text and applies the result to a single point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/paint/SvgPathBuilder.h"
#include "engine/paint/SvgTransform.h"

using namespace engine;

namespace {

struct Parsed {
    bool ok = false;
    std::vector<SvgContour> contours;
};

// Uses an identity transform, so the points come back in the path's own coordinates. ok is kept
// beside the contours because a failed parse can still leave contours behind.
Parsed ParsePath(const std::string& d, float tolerance = 0.05f) {
    SvgFlattenOptions o;
    o.tolerance = tolerance;
    SvgPathBuilder b(o, SvgTransform{});
    Parsed p;
    p.ok = SvgParsePathData(d, b);
    p.contours = b.Finish();
    return p;
}

// The sizes are asserted before indexing. An ASSERT here returns only from this helper, so the
// calling loop goes on to its next case.
void ExpectSameContours(const std::vector<SvgContour>& a, const std::vector<SvgContour>& b,
                        const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].closed, b[i].closed) << what;
        ASSERT_EQ(a[i].points.size(), b[i].points.size()) << what << " contour " << i;
        for (size_t k = 0; k < a[i].points.size(); ++k) {
            EXPECT_NEAR(a[i].points[k].x, b[i].points[k].x, 1e-4) << what << " point " << k;
            EXPECT_NEAR(a[i].points[k].y, b[i].points[k].y, 1e-4) << what << " point " << k;
        }
    }
}

}  // namespace

// Each command, absolute and relative, checked by where its single contour ends.
TEST(SvgPathData, EveryCommandEndsWhereItShould) {
    struct Case {
        const char* d;
        float x0, y0, x1, y1;
        bool closed;
    };
    // Relative commands measure control points and end point from where the command starts: c from
    // (5, 5) with an end of 20 20 finishes at (25, 25). The Z cases end at (10, 10), not at the
    // start, because closing sets the flag and adds no repeated point.
    const Case cases[] = {
        {"M10 20 L30 40", 10, 20, 30, 40, false},
        {"m10 20 l5 5", 10, 20, 15, 25, false},
        {"M10 20 H50", 10, 20, 50, 20, false},
        {"M10 20 h-5", 10, 20, 5, 20, false},
        {"M10 20 V5", 10, 20, 10, 5, false},
        {"M10 20 v5", 10, 20, 10, 25, false},
        {"M0 0 C10 0 20 10 20 20", 0, 0, 20, 20, false},
        {"M5 5 c10 0 20 10 20 20", 5, 5, 25, 25, false},
        {"M0 0 S10 10 20 0", 0, 0, 20, 0, false},
        {"M1 1 s10 10 20 0", 1, 1, 21, 1, false},
        {"M0 0 Q10 10 20 0", 0, 0, 20, 0, false},
        {"M1 1 q10 10 20 0", 1, 1, 21, 1, false},
        {"M0 0 T20 5", 0, 0, 20, 5, false},
        {"M1 1 t20 5", 1, 1, 21, 6, false},
        {"M0 0 A10 10 0 0 1 20 0", 0, 0, 20, 0, false},
        {"M1 1 a10 10 0 0 1 20 0", 1, 1, 21, 1, false},
        {"M0 0 L10 0 L10 10 Z", 0, 0, 10, 10, true},
        {"M0 0 l10 0 l0 10 z", 0, 0, 10, 10, true},
    };
    for (const Case& c : cases) {
        Parsed p = ParsePath(c.d);
        EXPECT_TRUE(p.ok) << c.d;
        ASSERT_EQ(p.contours.size(), 1u) << c.d;
        const SvgContour& k = p.contours[0];
        EXPECT_EQ(k.closed, c.closed) << c.d;
        EXPECT_NEAR(k.points.front().x, c.x0, 1e-4) << c.d;
        EXPECT_NEAR(k.points.front().y, c.y0, 1e-4) << c.d;
        EXPECT_NEAR(k.points.back().x, c.x1, 1e-4) << c.d;
        EXPECT_NEAR(k.points.back().y, c.y1, 1e-4) << c.d;
    }
}

// Shorthands, implicit repeats and compact number syntax flatten exactly like their long forms.
TEST(SvgPathData, ShorthandsAndRepeatsMatchTheirLongForms) {
    // S and T mirror the previous control point about the current point: (10, 10) about (10, 0)
    // gives (10, -10), and chained T commands go from (5, 10) to (15, -10) to (25, 10). After any
    // other command the current point itself serves. Extra pairs after a moveto are linetos. In
    // "L10-5.5.5" a sign or a second dot starts a new number, and in "1020" the two arc flags take
    // one digit each, leaving 20. After z the current point is the contour's start again. An arc
    // with a zero radius becomes a line.
    const std::pair<const char*, const char*> cases[] = {
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
        {"M0 0 Q5 10 10 0 T20 0", "M0 0 Q5 10 10 0 Q15 -10 20 0"},
        {"M0 0 Q5 10 10 0 T20 0 T30 0", "M0 0 Q5 10 10 0 Q15 -10 20 0 Q25 10 30 0"},
        {"M0 0 S10 10 20 0", "M0 0 C0 0 10 10 20 0"},
        {"M0 0 L5 5 S10 10 20 0", "M0 0 L5 5 C5 5 10 10 20 0"},
        {"M0 0 T20 0", "M0 0 Q0 0 20 0"},
        {"m10 10 c0 10 10 10 10 0 s10 -10 10 0", "M10 10 C10 20 20 20 20 10 S30 0 30 10"},
        {"m10 10 q5 10 10 0 t10 0", "M10 10 Q15 20 20 10 T30 10"},
        {"M0 0 10 0 10 10", "M0 0 L10 0 L10 10"},
        {"m1 1 10 0 0 10", "M1 1 L11 1 L11 11"},
        {"M0 0 h10 10", "M0 0 L10 0 L20 0"},
        {"M0 0 v10 10", "M0 0 L0 10 L0 20"},
        {"M0 0 C0 10 10 10 10 0 10 -10 20 -10 20 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
        {"M0 0 a5 5 0 0 1 10 0 5 5 0 0 1 10 0", "M0 0 A5 5 0 0 1 10 0 A5 5 0 0 1 20 0"},
        {"M0,0L10-5.5.5 1e1", "M0 0 L10 -5.5 L0.5 10"},
        {"M0 0 a10 10 0 1020 0", "M0 0 A10 10 0 1 0 20 0"},
        {"M0 0 A10,10,0,0,1,20,0", "M0 0 A10 10 0 0 1 20 0"},
        {"M10 10 l10 0 l0 10 z l5 0", "M10 10 L20 10 L20 20 Z M10 10 L15 10"},
        {"M10 10 l10 0 l0 10 z m5 5 l1 0", "M10 10 L20 10 L20 20 Z M15 15 L16 15"},
        {"M0 0 A0 5 0 0 1 20 0", "M0 0 L20 0"},
    };
    for (auto& [shorthand, longForm] : cases) {
        Parsed a = ParsePath(shorthand), b = ParsePath(longForm);
        EXPECT_TRUE(a.ok) << shorthand;
        EXPECT_TRUE(b.ok) << longForm;
        ExpectSameContours(a.contours, b.contours, shorthand);
    }
}

// Arcs: every flattened point lies on the right ellipse, on the side the flags choose.
TEST(SvgPathData, ArcsFollowTheirFlags) {
    struct Case {
        const char* d;
        double cx, cy, rx, ry;  // axis-aligned ellipse in document coordinates
        double minY, maxY;      // extent the chosen arc must reach
    };
    // Each expected centre is in the path's coordinates. For the last case rx and ry are swapped
    // against the path text, since the 90 degree turn puts the radius of 20 on y.
    const Case cases[] = {
        // Sweep 1 turns towards -y from the left end, sweep 0 towards +y.
        {"M0 0 A10 10 0 0 1 20 0", 10, 0, 10, 10, -10, 0},
        {"M0 0 A10 10 0 0 0 20 0", 10, 0, 10, 10, 0, 10},
        // Radii too small are scaled up to reach the end point.
        {"M0 0 A1 1 0 0 1 20 0", 10, 0, 10, 10, -10, 0},
        // Large arc of 270 degrees around (10, 0) from (0,0)... here: centre (0, 10).
        {"M0 0 A10 10 0 1 0 10 10", 0, 10, 10, 10, 0, 20},
        {"M0 0 A10 10 0 0 0 10 10", 10, 0, 10, 10, 0, 10},
        // Rotated by 90 degrees: the 20-radius axis runs along y.
        {"M0 0 A20 10 90 0 1 0 40", 0, 20, 10, 20, 0, 40},
    };
    for (const Case& c : cases) {
        Parsed p = ParsePath(c.d, 0.01f);
        ASSERT_TRUE(p.ok) << c.d;
        ASSERT_EQ(p.contours.size(), 1u) << c.d;
        double lo = 1e9, hi = -1e9;
        // The ellipse equation alone cannot tell which arc was drawn, because both arcs of one
        // ellipse satisfy it. The lowest and highest y settle that, with 0.05 of slack as a vertex
        // need not fall exactly on the extreme.
        for (Vector2 q : p.contours[0].points) {
            double ex = (q.x - c.cx) / c.rx, ey = (q.y - c.cy) / c.ry;
            EXPECT_NEAR(ex * ex + ey * ey, 1.0, 1e-3) << c.d;
            lo = std::min(lo, double(q.y));
            hi = std::max(hi, double(q.y));
        }
        EXPECT_NEAR(lo, c.minY, 0.05) << c.d;
        EXPECT_NEAR(hi, c.maxY, 0.05) << c.d;
    }
}

TEST(SvgPathData, FlatteningHonoursToleranceAndDensity) {
    // Tolerance: chord midpoints of a flattened circle stay within it.
    Parsed p = ParsePath("M0 0 A100 100 0 1 1 0 0.001", 0.5f);
    ASSERT_EQ(p.contours.size(), 1u);
    const auto& pts = p.contours[0].points;
    // The end point is 0.001 away from the start because an arc that ends where it starts draws
    // nothing. With a radius of 100 and a sag of 0.5 a chord spans about 0.2 radians, or some 31
    // chords for the circle, so more than 20 points is a modest demand.
    EXPECT_GT(pts.size(), 20u);
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector2 mid = (pts[i - 1] + pts[i]) * 0.5f;
        double r = std::hypot(mid.x - 100.0, mid.y - 0.0);
        EXPECT_LT(100.0 - r, 0.55);
    }
    // Density spaces vertices along straight segments too.
    SvgFlattenOptions o;
    o.verticesPerUnit = 1;
    SvgPathBuilder b(o, SvgTransform{});
    ASSERT_TRUE(SvgParsePathData("M0 0 L10 0 L10 5", b));
    auto c = b.Finish();
    ASSERT_EQ(c.size(), 1u);
    // Ten steps along the first segment, five along the second, and the starting point: 10 + 5 + 1
    // = 16, with the corner counted once.
    EXPECT_EQ(c[0].points.size(), 16u);
    // The point budget caps the output without failing.
    o = SvgFlattenOptions{};
    o.maxPoints = 10;
    SvgPathBuilder capped(o, SvgTransform{});
    ASSERT_TRUE(SvgParsePathData("M0 0 A100 100 0 1 1 0 1", capped));
    // Running out of points is reported through this flag, not through the parser's return value,
    // and the points already made are kept.
    EXPECT_TRUE(capped.BudgetExceeded());
    auto cc = capped.Finish();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].points.size(), 10u);
}

TEST(SvgPathData, MalformedDataKeepsWhatCameBeforeTheError) {
    struct Case {
        const char* d;
        size_t contours;
        size_t pointsOfLast;
    };
    // The segments completed before the error survive: in the first case the lone 30 adds nothing
    // to the two points already there. A moveto with no segment after it gives no contour, as with
    // the arc whose flag is 2. Data must begin with a moveto, Z takes no numbers, and 1e999 is
    // refused because it overflows.
    const Case cases[] = {
        {"M10 10 L20 20 L30", 1, 2},
        {"L10 10", 0, 0},
        {"10 10", 0, 0},
        {"M10 10 L20 20 Z 5", 1, 2},
        {"M10 10 A5 5 0 2 1 20 20", 0, 0},
        {"M10 10 L20 20 X 30 30", 1, 2},
        {"M", 0, 0},
        {"M1e999 0 L1 1", 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        SvgPathBuilder b(SvgFlattenOptions{}, SvgTransform{});
        EXPECT_FALSE(SvgParsePathData(c.d, b, &error)) << c.d;
        EXPECT_FALSE(error.empty()) << c.d;
        auto contours = b.Finish();
        ASSERT_EQ(contours.size(), c.contours) << c.d;
        // back() on an empty vector is undefined, so the cases that expect no contours stop at the
        // size check.
        if (c.contours) {
            EXPECT_EQ(contours.back().points.size(), c.pointsOfLast) << c.d;
        }
    }
    // Empty data is simply nothing.
    SvgPathBuilder b(SvgFlattenOptions{}, SvgTransform{});
    EXPECT_TRUE(SvgParsePathData("  ", b));
    EXPECT_TRUE(b.Finish().empty());
}

TEST(SvgTransform, ParsesEveryKindAndLists) {
    struct Case {
        const char* text;
        float px, py;  // image of (2, 3)
    };
    // A list applies from right to left: "translate(10,0) scale(2)" doubles 2 to 4 and then adds
    // 10 for 14, while "scale(2)translate(10,0)" gives (2 + 10) * 2 = 24. With a centre,
    // "rotate(90 2 2)" turns the offset (0, 1) into (-1, 0), which lands on (1, 2). The matrix
    // case gives x = 1 * 2 + 3 * 3 + 5 = 16.
    const Case cases[] = {
        {"translate(10)", 12, 3},
        {"translate(10,20)", 12, 23},
        {"scale(2)", 4, 6},
        {"scale(2 -1)", 4, -3},
        {"rotate(90)", -3, 2},
        {"rotate(90 2 2)", 1, 2},
        {"skewX(45)", 5, 3},
        {"skewY(45)", 2, 5},
        {"matrix(1 2 3 4 5 6)", 16, 22},
        {"translate(10,0) scale(2)", 14, 6},
        {" translate( 10 , 0 ) , scale(2) ", 14, 6},
        {"scale(2)translate(10,0)", 24, 6},
        {"", 2, 3},
    };
    for (const Case& c : cases) {
        SvgTransform t;
        ASSERT_TRUE(SvgTransform::Parse(c.text, t)) << c.text;
        Vector2 p = t.Apply(Vector2{2, 3});
        EXPECT_NEAR(p.x, c.px, 1e-4) << c.text;
        EXPECT_NEAR(p.y, c.py, 1e-4) << c.text;
    }
    for (const char* bad : {"rotate(", "foo(1)", "scale()", "translate(1,2,3)", "rotate(1 2)",
                            "matrix(1 2 3)", "translate(x)"}) {
        // Starts from a recognisable value to show that a failed Parse leaves its output
        // untouched.
        SvgTransform t = SvgTransform::Translate(7, 7);
        std::string why;
        EXPECT_FALSE(SvgTransform::Parse(bad, t, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
        EXPECT_EQ(t.e, 7);
    }
}

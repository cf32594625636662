/*
 * Feeds contours to ShapeRasterizer and compares the pixels with areas worked out by hand or by
 * the shoelace formula. The checks go from bare coverage masks to colour, blending and texture
 * output, and then to dotted outlines. Rect4 builds input with a chosen winding, Shoelace supplies
 * expected polygon areas, and Blobs counts separate dots in a drawn image. The last test covers
 * refused arguments and extreme coordinates that are still accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/paint/ShapeRasterizer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// With ccw the corners run so that the signed shoelace sum is positive; without it the same
// corners run the other way. Under the nonzero rule that choice decides whether an inner ring is a
// hole.
SvgContour Rect4(float x0, float y0, float x1, float y1, bool ccw = true) {
    if (ccw) return SvgContour{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true};
    return SvgContour{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, true};
}

// The modulo joins the last point back to the first, so callers pass no repeated end point. The
// absolute value makes the result independent of winding.
double Shoelace(const std::vector<Vector2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        s += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(s / 2);
}

// Number of 8-connected blobs of pixels with some alpha.
int Blobs(const RgbaBuffer& img) {
    std::vector<uint8_t> seen(img.pixels.size(), 0);
    int blobs = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            size_t i = size_t(y) * img.width + x;
            if (seen[i] || img.pixels[i].a == 0) continue;
            ++blobs;
            // The flood fill keeps its own stack, so a large blob does not deepen the call stack.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[i] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = cx + dx, ny = cy + dy;
                        // Bounds come before the index: an nx of -1 would otherwise land on the
                        // last pixel of the previous row.
                        if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
                        size_t j = size_t(ny) * img.width + nx;
                        if (seen[j] || img.pixels[j].a == 0) continue;
                        // Marking on push, not on pop, keeps a pixel from being stacked once per
                        // neighbour.
                        seen[j] = 1;
                        stack.push_back({nx, ny});
                    }
            }
        }
    return blobs;
}

}  // namespace

TEST(ShapeRasterizer, CoverageIsExactAreaPerPixel) {
    CoverageMask m;
    // A rectangle at fractional coordinates: total coverage is its area, edges partial.
    ASSERT_TRUE(ShapeRasterizer::Coverage({Rect4(2.25f, 3.5f, 10.75f, 9.1f)}, SvgFillRule::NonZero,
                                          {}, 16, 16, m));
    EXPECT_NEAR(m.Sum(), 8.5 * 5.6, 1e-3);
    EXPECT_NEAR(m.At(5, 5), 1, 1e-6);
    // Column 2 covers x 2..3 and the rectangle starts at 2.25, so 0.75 of it is filled. Row 3 is
    // half filled from 3.5, and the corner pixel gets the product, 0.75 * 0.5 = 0.375.
    EXPECT_NEAR(m.At(2, 5), 0.75, 1e-5);
    EXPECT_NEAR(m.At(10, 5), 0.75, 1e-5);
    EXPECT_NEAR(m.At(5, 3), 0.5, 1e-5);
    EXPECT_NEAR(m.At(2, 3), 0.375, 1e-5);
    EXPECT_EQ(m.At(1, 5), 0);
    EXPECT_EQ(m.At(12, 5), 0);

    // Rules, winding, partly outside the target, and a slanted polygon.
    struct Case {
        const char* what;
        std::vector<SvgContour> contours;
        SvgFillRule rule;
        // Area expected inside the 16 x 16 target, not of the whole shape: the rectangle from -5
        // to 4 and -5 to 30 counts as 4 * 16.
        double area;
    };
    const Case cases[] = {
        {"clockwise", {Rect4(1, 1, 5, 5, false)}, SvgFillRule::NonZero, 16},
        {"nonzero keeps a same-way inner ring",
         {Rect4(0, 0, 10, 10), Rect4(3, 3, 7, 7)},
         SvgFillRule::NonZero,
         100},
        {"even-odd opens it", {Rect4(0, 0, 10, 10), Rect4(3, 3, 7, 7)}, SvgFillRule::EvenOdd, 84},
        {"opposite ring is a hole",
         {Rect4(0, 0, 10, 10), Rect4(3, 3, 7, 7, false)},
         SvgFillRule::NonZero,
         84},
        {"clipped to the target", {Rect4(-5, -5, 4, 30)}, SvgFillRule::NonZero, 4 * 16},
        {"right of the target", {Rect4(14, 2, 40, 4)}, SvgFillRule::NonZero, 2 * 2},
        {"triangle",
         {SvgContour{{{1, 1}, {13, 2.5f}, {4, 12.3f}}, false}},
         SvgFillRule::NonZero,
         Shoelace({{1, 1}, {13, 2.5f}, {4, 12.3f}})},
        {"nothing visible", {Rect4(20, 20, 30, 30)}, SvgFillRule::NonZero, 0},
    };
    for (const Case& c : cases) {
        CoverageMask cm;
        ASSERT_TRUE(ShapeRasterizer::Coverage(c.contours, c.rule, {}, 16, 16, cm)) << c.what;
        EXPECT_NEAR(cm.Sum(), c.area, 1e-3) << c.what;
        // A correct sum could hide errors that cancel out, so each pixel is also held to 0..1. The
        // doubly wound inner ring must not count twice.
        for (float v : cm.coverage) {
            EXPECT_GE(v, 0.0f) << c.what;
            EXPECT_LE(v, 1.0f) << c.what;
        }
    }
}

TEST(ShapeRasterizer, FillsColoursAndZoneMasksIntoTextures) {
    auto doc = SvgDocument::Parse(R"svg(<svg viewBox="0 0 100 100">
      <rect id="top" x="0" y="0" width="100" height="50" fill="#ff0000"/>
      <circle id="dot" cx="75" cy="75" r="20" fill="#0000ff" fill-opacity="0.5"/>
    </svg>)svg");
    ASSERT_TRUE(doc);
    // A 64 x 64 texture, document upright: the document's top is the texture's top rows.
    SvgTransform toTex =
        SvgTransform::FitRect(doc->viewBox, Rect{0, 0, 64, 64}, SvgFit::Meet, true);
    Texture2D tex(64, 64);
    ASSERT_TRUE(ShapeRasterizer::DrawDocument(tex, *doc, toTex));
    // Row 0 is the bottom of the texture, so y = 60 lies near the document's top, inside the red
    // rectangle. Pixel (5, 5) falls outside both shapes and stays transparent.
    Color topLeft = tex.GetPixel(5, 60), bottomLeft = tex.GetPixel(5, 5);
    EXPECT_NEAR(topLeft.r, 1, 1e-2);
    EXPECT_NEAR(topLeft.a, 1, 1e-2);
    EXPECT_NEAR(bottomLeft.a, 0, 1e-2);
    Color blue = tex.GetPixel(48, 16);  // circle centre (75, 75) -> (48, 16)
    // Full blue at half alpha shows that the stored colour is not multiplied by its alpha.
    EXPECT_NEAR(blue.b, 1, 1e-2);
    EXPECT_NEAR(blue.a, 0.5, 1e-2);

    auto mask = ShapeRasterizer::ZoneMask({doc->FindById("dot")}, 64, 64, toTex);
    ASSERT_TRUE(mask);
    double alpha = 0;
    for (Color32 c : mask->GetPixels32()) {
        alpha += c.a / 255.0;
        // Red is 255 even where alpha is 0; only alpha carries the shape.
        EXPECT_EQ(c.r, 255);
    }
    // 100 document units map to 64 pixels, so areas shrink by 0.64 on each axis. The flattened
    // contour is measured instead of the ideal circle, which keeps flattening error out of the
    // comparison.
    double expected = Shoelace(doc->FindById("dot")->contours[0].points) * 0.64 * 0.64;
    EXPECT_NEAR(alpha, expected, 1.0);
    // The dot's fill-opacity of 0.5 does not reach the mask: its centre is fully opaque.
    EXPECT_EQ(mask->GetPixel(48, 16).a, 1.0f);
    EXPECT_EQ(mask->GetPixel(5, 60).a, 0.0f);

    // Blending: half red over opaque white gives pink, replace takes the colour as it is.
    RgbaBuffer buf(8, 8, Color32{255, 255, 255, 255});
    ASSERT_TRUE(ShapeRasterizer::FillShape(buf, {Rect4(0, 0, 4, 8)}, SvgFillRule::NonZero,
                                           Color{1, 0, 0, 0.5f}, {}));
    EXPECT_EQ(buf.At(1, 1).r, 255);
    // White's green is halved, 255 * 0.5 = 127.5, and rounding may go either way, hence the
    // tolerance of 1. Alpha stays full because the backdrop was opaque.
    EXPECT_NEAR(buf.At(1, 1).g, 128, 1);
    EXPECT_EQ(buf.At(1, 1).a, 255);
    EXPECT_EQ(buf.At(6, 1).g, 255);
    ASSERT_TRUE(ShapeRasterizer::FillShape(buf, {Rect4(4, 0, 8, 8)}, SvgFillRule::NonZero,
                                           Color{0, 0, 1, 0.5f}, {}, RasterBlend::Replace));
    EXPECT_EQ(buf.At(6, 1).r, 0);
    EXPECT_NEAR(buf.At(6, 1).a, 128, 1);
}

TEST(ShapeRasterizer, DottedOutlineHasTheExpectedDots) {
    // A 100-pixel square outline, a dot every 20 pixels: 20 separate dots.
    std::vector<Vector2> square{{10, 10}, {110, 10}, {110, 110}, {10, 110}};
    RgbaBuffer img(128, 128);
    // The return value is the number of dots drawn; the blob count then proves that they do not
    // touch.
    EXPECT_EQ(ShapeRasterizer::DrawDottedOutline(img, square, true, 3, 20, Color{1, 1, 1, 1}), 20);
    EXPECT_EQ(Blobs(img), 20);
    EXPECT_EQ(img.At(10, 10).a, 255);  // a dot sits on the start corner

    auto dots = ShapeRasterizer::DotPositions(square, true, 20);
    ASSERT_EQ(dots.size(), 20u);
    // The distance is a straight line, which equals the spacing only because each 100-pixel side
    // holds exactly five steps and no step cuts a corner.
    for (size_t i = 1; i < dots.size(); ++i)
        EXPECT_NEAR(Vector2::Distance(dots[i - 1], dots[i]), 20, 1e-3);
    // Closed loops spread the dots evenly; open lines start at 0 and step by the spacing.
    EXPECT_EQ(ShapeRasterizer::DotPositions(square, true, 30).size(), 13u);
    // Dots at 0, 30, 60 and 90; the remaining 10 units get none. The 90-unit line below also gives
    // four, so a dot that falls exactly on the end is kept.
    EXPECT_EQ(ShapeRasterizer::DotPositions({{0, 0}, {100, 0}}, false, 30).size(), 4u);
    EXPECT_EQ(ShapeRasterizer::DotPositions({{0, 0}, {90, 0}}, false, 30).size(), 4u);
    EXPECT_EQ(ShapeRasterizer::DotPositions({{5, 5}}, true, 30).size(), 1u);
    EXPECT_TRUE(ShapeRasterizer::DotPositions({}, true, 30).empty());

    // Through a transform: the same outline drawn at half size has half the dots.
    RgbaBuffer small(128, 128);
    // Spacing is measured after the transform: the perimeter shrinks from 400 to 200, and 200 / 20
    // = 10.
    EXPECT_EQ(ShapeRasterizer::DrawDottedOutline(small, square, true, 2, 20, Color{1, 1, 1, 1},
                                                 SvgTransform::Scale(0.5, 0.5)),
              10);
    EXPECT_EQ(Blobs(small), 10);
}

TEST(ShapeRasterizer, BadTargetsAreRefusedNotCrashed) {
    // Must exist before the refused calls so that their log messages are counted.
    LogCapture capture;
    RgbaBuffer empty;
    EXPECT_FALSE(ShapeRasterizer::FillShape(empty, {Rect4(0, 0, 1, 1)}, SvgFillRule::NonZero,
                                            Color{1, 1, 1, 1}, {}));
    EXPECT_EQ(
        ShapeRasterizer::DrawDottedOutline(empty, {{0, 0}, {5, 5}}, false, 1, 1, Color{1, 1, 1, 1}),
        -1);
    RgbaBuffer ok(4, 4);
    // The buffer is valid here, so the refusal comes from the zero dot size.
    EXPECT_EQ(
        ShapeRasterizer::DrawDottedOutline(ok, {{0, 0}, {5, 5}}, false, 0, 1, Color{1, 1, 1, 1}),
        -1);
    EXPECT_EQ(ShapeRasterizer::ZoneMask({}, 0, 16, {}), nullptr);
    // Each side fits an int, but the product is 2^30 pixels.
    EXPECT_EQ(ShapeRasterizer::ZoneMask({}, 1 << 15, 1 << 15, {}), nullptr);
    CoverageMask m;
    EXPECT_FALSE(ShapeRasterizer::Coverage({}, SvgFillRule::NonZero, {}, -1, 5, m));
    Texture2D locked(4, 4);
    locked.Apply(false, true);  // no longer readable
    EXPECT_FALSE(ShapeRasterizer::FillShape(locked, {Rect4(0, 0, 1, 1)}, SvgFillRule::NonZero,
                                            Color{1, 1, 1, 1}, {}));
    // Seven calls were refused above; the bound is a minimum and does not demand one error from
    // each.
    EXPECT_GE(capture.Count(LogLevel::Error), 5u);
    // Non-finite points and empty shapes draw nothing, quietly.
    const float nan = std::nanf("");
    EXPECT_TRUE(ShapeRasterizer::FillShape(ok, {SvgContour{{{nan, 0}, {1, nan}, {2, 2}}, true}},
                                           SvgFillRule::NonZero, Color{1, 1, 1, 1}, {}));
    // Only one finite point was left, so there is no area to fill. This also shows that the
    // refused outline call left the buffer untouched.
    for (Color32 c : ok.pixels) EXPECT_EQ(c.a, 0);
    // Coordinates far beyond any int, and a line longer than float range.
    EXPECT_TRUE(ShapeRasterizer::FillShape(ok, {Rect4(-1e30f, -1e30f, 1e30f, 1e30f)},
                                           SvgFillRule::NonZero, Color{1, 1, 1, 1}, {}));
    EXPECT_EQ(ok.At(2, 2).a, 255);
    // Both ends are finite floats, but their difference, 6e38, exceeds the float maximum of about
    // 3.4e38. Any count will do, as long as the call is not refused with -1.
    EXPECT_GE(ShapeRasterizer::DrawDottedOutline(ok, {{-3e38f, 0}, {3e38f, 0}}, false, 1e30f, 1,
                                                 Color{1, 1, 1, 1}),
              0);
}

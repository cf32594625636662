/*
 * Fills vector contours with antialiased edges and lays dots along outlines, in pixel buffers and
 * textures. A fill moves the contours into pixel space, adds the signed heights of their edges
 * into per-row cells, and sums each row from left to right into one coverage value per pixel;
 * Composite then blends the colour scaled by that coverage. Coverage stops before the blend and
 * hands out the numbers, while dots take theirs from the distance to their centre. Buffer and
 * texture overloads share the same helpers, and the texture ones call Apply once after their last
 * write.
 */
#include "engine/paint/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/paint/RasterTarget.h"
#include "engine/render/Texture2D.h"

namespace engine {

// RasterTarget::Of exposes Color32 pixels as raw bytes with 4 channels, so padding would shift
// every pixel after the first.
static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

namespace {

Logger& Logr() {
    return Log::Get("ShapeRasterizer");
}

using Target = RasterTarget;

bool CheckSize(int width, int height, const char* what) {
    return RasterTarget::CheckSize(width, height, what);
}
bool View(RgbaBuffer& b, const char* what, Target& t) {
    return RasterTarget::Of(b, what, t);
}
bool View(Texture2D& b, const char* what, Target& t) {
    return RasterTarget::Of(b, what, t);
}

// Coverage over the part of the target the shape's bounds touch.
struct Region {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cov;  // w * h
};

// Collects signed edge heights for a window of pixels, then turns them into coverage. All sides of
// a ring must go through Edge before Resolve: a missing side leaves a sum that smears to the end
// of the row.
class Accumulator {
public:
    // Two spare cells per row: an edge clamped to the right border lands in cell w, and Cell also
    // writes the one after it.
    Accumulator(int x0, int y0, int w, int h)
        : x0_(x0), y0_(y0), w_(w), h_(h), stride_(size_t(w) + 2), acc_(stride_ * size_t(h), 0.0f) {}

    void Edge(double ax, double ay, double bx, double by) {
        if (ay == by || !std::isfinite(ax + ay + bx + by)) return;
        // Downward edges count positive and upward ones negative, so the two sides of a shape
        // cancel to zero beyond its right side.
        double dir = 1;
        if (ay > by) std::swap(ax, bx), std::swap(ay, by), dir = -1;
        double top = y0_, bottom = double(y0_) + h_;
        if (by <= top || ay >= bottom) return;
        double dxdy = (bx - ax) / (by - ay);
        double ya = std::max(ay, top), yb = std::min(by, bottom);
        int r0 = int(std::floor(ya)), r1 = int(std::ceil(yb));
        // Each row gets the slice of the edge between s0 and s1: an edge from y 0.5 to 2 gives row
        // 0 a height of 0.5 and row 1 a height of 1.
        for (int r = r0; r < r1; ++r) {
            double s0 = std::max(ya, double(r)), s1 = std::min(yb, double(r) + 1);
            if (s1 <= s0) continue;
            Row(r - y0_, ax + (s0 - ay) * dxdy, ax + (s1 - ay) * dxdy, (s1 - s0) * dir);
        }
    }

    void Resolve(SvgFillRule rule, Region& out) {
        out.x0 = x0_, out.y0 = y0_, out.w = w_, out.h = h_;
        out.cov.assign(size_t(w_) * size_t(h_), 0.0f);
        for (int y = 0; y < h_; ++y) {
            double sum = 0;
            const float* a = &acc_[size_t(y) * stride_];
            float* o = &out.cov[size_t(y) * size_t(w_)];
            for (int x = 0; x < w_; ++x) {
                sum += a[x];
                double v = std::abs(sum);
                // Even-odd folds the winding sum back and forth: 1 stays 1, 1.5 becomes 0.5 and 2
                // becomes 0, a hole. The other rule only caps it, so 2 stays filled.
                if (rule == SvgFillRule::EvenOdd) {
                    v = std::fmod(v, 2.0);
                    if (v > 1) v = 2 - v;
                }
                o[x] = float(std::min(v, 1.0));
            }
        }
    }

private:
    // One row's piece of an edge, from xa (upper end) to xb (lower end), `height` signed.
    void Row(int row, double xa, double xb, double height) {
        double lo = x0_, hi = double(x0_) + w_;
        // Left of the region the edge counts fully for every pixel; right of it for none.
        xa = std::clamp(xa, lo, hi) - lo;
        xb = std::clamp(xb, lo, hi) - lo;
        float* a = &acc_[size_t(row) * stride_];
        if (xa > xb) std::swap(xa, xb);
        int c0 = int(std::floor(xa)), c1 = int(std::floor(xb));
        // Inside one cell a slanted piece covers the same area as a vertical one at its mean x.
        if (c0 == c1 || xb == xa) {
            Cell(a, c0, 0.5 * (xa + xb) - c0, height);
            return;
        }
        double span = xb - xa;
        // A piece from x 0.5 to 2.5 with height 1 is split into 0.25, 0.5 and 0.25 over cells 0 to
        // 2. The running sum then reads 0.0625, 0.5, 0.9375 and 1, the area to the right of the
        // edge in each pixel.
        for (int c = c0; c <= c1; ++c) {
            double s = std::max(xa, double(c)), e = std::min(xb, double(c) + 1);
            if (e <= s) continue;
            Cell(a, c, 0.5 * (s + e) - c, height * (e - s) / span);
        }
    }

    // The edge piece crosses cell c at `frac` of its width: that cell gets the part to the
    // right of the edge, every cell after it the whole height (through the running sum).
    void Cell(float* a, int c, double frac, double height) {
        // With frac 0.25 and height 1 the cells get 0.75 and 0.25, so the running sum reads 0.75
        // at c and 1 after it.
        a[c] += float(height * (1 - frac));
        a[c + 1] += float(height * frac);
    }

    int x0_, y0_, w_, h_;
    size_t stride_;
    std::vector<float> acc_;
};

// Takes all contours together, so one ring can cut a hole in another under the fill rule. Returns
// false with an empty region when no ring keeps three finite points or the bounds miss the target;
// callers treat that as nothing to draw, not as an error.
bool Rasterize(const std::vector<SvgContour>& contours, SvgFillRule rule, const SvgTransform& t,
               int width, int height, Region& out) {
    std::vector<std::vector<Vector2>> rings;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& c : contours) {
        std::vector<Vector2> r;
        r.reserve(c.points.size());
        for (Vector2 p : c.points) {
            Vector2 q = t.Apply(p);
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
            r.push_back(q);
            minX = std::min(minX, double(q.x)), maxX = std::max(maxX, double(q.x));
            minY = std::min(minY, double(q.y)), maxY = std::max(maxY, double(q.y));
        }
        if (r.size() >= 3) rings.push_back(std::move(r));  // open contours fill as if closed
    }
    out = Region{};
    if (rings.empty()) return false;
    // Clamped as doubles, because casting an out-of-range double to int is undefined. A shape
    // wholly outside ends up with equal bounds and is dropped below.
    int x0 = int(std::clamp(std::floor(minX), 0.0, double(width)));
    int x1 = int(std::clamp(std::ceil(maxX), 0.0, double(width)));
    int y0 = int(std::clamp(std::floor(minY), 0.0, double(height)));
    int y1 = int(std::clamp(std::ceil(maxY), 0.0, double(height)));
    if (x1 <= x0 || y1 <= y0) return false;
    // Edges left of the region still count, so the region starts at the left border.
    x0 = 0;
    Accumulator acc(x0, y0, x1 - x0, y1 - y0);
    for (const auto& r : rings)
        for (size_t i = 0; i < r.size(); ++i) {
            const Vector2& a = r[i];
            const Vector2& b = r[(i + 1) % r.size()];
            acc.Edge(a.x, a.y, b.x, b.y);
        }
    acc.Resolve(rule, out);
    return true;
}

void Composite(Target& t, const Region& r, const Color& color, RasterBlend blend) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            float cov = r.cov[size_t(y) * size_t(r.w) + size_t(x)];
            // The region reaches to the left border, so without this skip Replace would overwrite
            // pixels the shape never touches with alpha 0.
            if (cov <= 0) continue;
            t.Blend(r.x0 + x, r.y0 + y, color, color.a * cov, blend);
        }
}

// True even when nothing was drawn: an empty or off-target shape is no failure.
bool FillInto(Target& t, const std::vector<SvgContour>& contours, SvgFillRule rule, Color color,
              const SvgTransform& toPixels, RasterBlend blend) {
    Region r;
    if (Rasterize(contours, rule, toPixels, t.width, t.height, r)) Composite(t, r, color, blend);
    return true;
}

bool DrawDocumentInto(Target& t, const SvgDocument& doc, const SvgTransform& toPixels) {
    for (const SvgShape& s : doc.shapes) {
        if (!s.filled || s.fill.a <= 0) continue;
        FillInto(t, s.contours, s.fillRule, s.fill, toPixels, RasterBlend::AlphaOver);
    }
    return true;
}

// Returns the number of dots, including those off the target, or -1 for a bad radius or spacing.
// Points are transformed first, so radius and spacing are in target pixels. Dots blend one by one,
// so translucent ones build up where they overlap.
int DotsInto(Target& t, const std::vector<Vector2>& polyline, bool closed, float radius,
             float spacing, Color color, const SvgTransform& toPixels) {
    if (!(radius > 0) || !(spacing > 0) || !std::isfinite(radius) || !std::isfinite(spacing)) {
        Logr().error("DrawDottedOutline: radius {} and spacing {} must be positive", radius,
                     spacing);
        return -1;
    }
    std::vector<Vector2> pts;
    pts.reserve(polyline.size());
    for (Vector2 p : polyline) pts.push_back(toPixels.Apply(p));
    std::vector<Vector2> dots = ShapeRasterizer::DotPositions(pts, closed, spacing);
    for (Vector2 d : dots) {
        // The loops include xb and yb, and the limits differ so that a far-off dot gives an empty
        // range: beyond the right border xa is width and xb is width - 1, beyond the left xa is 0
        // and xb is -1.
        int xa = Target::ClampToInt(std::floor(double(d.x) - radius - 1), 0, t.width);
        int xb = Target::ClampToInt(std::ceil(double(d.x) + radius + 1), -1, t.width - 1);
        int ya = Target::ClampToInt(std::floor(double(d.y) - radius - 1), 0, t.height);
        int yb = Target::ClampToInt(std::ceil(double(d.y) + radius + 1), -1, t.height - 1);
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                float dist = std::hypot(x + 0.5f - d.x, y + 0.5f - d.y);
                // The rim fades over one pixel: with radius 3, a pixel centre at distance 2.5 gets
                // 1, at 3 gets 0.5 and at 3.5 gets 0.
                float cov = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
                if (cov <= 0) continue;
                t.Blend(x, y, color, color.a * cov, RasterBlend::AlphaOver);
            }
    }
    return int(dots.size());
}

}  // namespace

RgbaBuffer::RgbaBuffer(int w, int h, Color32 fill) : width(w), height(h) {
    // A refused size leaves a 0 x 0 buffer without pixels, which the size check of the drawing
    // calls then rejects.
    if (w > 0 && h > 0 && int64_t(w) * h <= ShapeRasterizer::kMaxPixels)
        pixels.assign(size_t(w) * size_t(h), fill);
    else
        width = height = 0;
}

double CoverageMask::Sum() const {
    double s = 0;
    for (float c : coverage) s += c;
    return s;
}

// The mask gets the full requested size, so a shape that misses it still returns true, with all
// zeros. On a refused size `out` is left as it was.
bool ShapeRasterizer::Coverage(const std::vector<SvgContour>& contours, SvgFillRule rule,
                               const SvgTransform& toPixels, int width, int height,
                               CoverageMask& out) {
    if (!CheckSize(width, height, "Coverage")) return false;
    out.width = width;
    out.height = height;
    out.coverage.assign(size_t(width) * size_t(height), 0.0f);
    Region r;
    if (!Rasterize(contours, rule, toPixels, width, height, r)) return true;
    for (int y = 0; y < r.h; ++y)
        std::copy_n(&r.cov[size_t(y) * size_t(r.w)], r.w,
                    &out.coverage[size_t(r.y0 + y) * size_t(width) + size_t(r.x0)]);
    return true;
}

bool ShapeRasterizer::FillShape(RgbaBuffer& target, const std::vector<SvgContour>& contours,
                                SvgFillRule rule, Color color, const SvgTransform& toPixels,
                                RasterBlend blend) {
    Target t;
    return View(target, "FillShape", t) && FillInto(t, contours, rule, color, toPixels, blend);
}

bool ShapeRasterizer::FillShape(Texture2D& target, const std::vector<SvgContour>& contours,
                                SvgFillRule rule, Color color, const SvgTransform& toPixels,
                                RasterBlend blend) {
    Target t;
    if (!View(target, "FillShape", t)) return false;
    FillInto(t, contours, rule, color, toPixels, blend);
    target.Apply();
    return true;
}

bool ShapeRasterizer::DrawDocument(RgbaBuffer& target, const SvgDocument& doc,
                                   const SvgTransform& toPixels) {
    Target t;
    return View(target, "DrawDocument", t) && DrawDocumentInto(t, doc, toPixels);
}

bool ShapeRasterizer::DrawDocument(Texture2D& target, const SvgDocument& doc,
                                   const SvgTransform& toPixels) {
    Target t;
    if (!View(target, "DrawDocument", t)) return false;
    DrawDocumentInto(t, doc, toPixels);
    target.Apply();
    return true;
}

// Makes a white texture whose alpha is the combined coverage of the shapes. Unlike DrawDocument it
// ignores their `filled` flag and colours, so unfilled shapes count too. Each side must also fit
// the texture limit, not just the area; otherwise the result is null.
std::shared_ptr<Texture2D> ShapeRasterizer::ZoneMask(const std::vector<const SvgShape*>& shapes,
                                                     int width, int height,
                                                     const SvgTransform& toPixels) {
    if (!CheckSize(width, height, "ZoneMask") || width > Texture2D::kMaxSize ||
        height > Texture2D::kMaxSize)
        return nullptr;
    auto tex = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    tex->name = "ZoneMask";
    tex->wrapMode = TextureWrapMode::Clamp;  // a mask must not bleed in from the far edge
    Target t;
    if (!View(*tex, "ZoneMask", t)) return nullptr;
    // Transparent white, so edge pixels blend to white rather than towards black.
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) {
        uint8_t* px = t.data + i * 4;
        px[0] = px[1] = px[2] = 255;
        px[3] = 0;
    }
    for (const SvgShape* s : shapes) {
        if (!s) continue;
        // White over white stays white, so only alpha changes. Two shapes that each cover half a
        // pixel give about 0.5 + 0.5 * 0.5 = 0.75.
        FillInto(t, s->contours, s->fillRule, Color{1, 1, 1, 1}, toPixels, RasterBlend::AlphaOver);
    }
    tex->Apply();
    return tex;
}

std::vector<Vector2> ShapeRasterizer::DotPositions(const std::vector<Vector2>& polyline,
                                                   bool closed, float spacing) {
    std::vector<Vector2> pts;
    for (Vector2 p : polyline)
        if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
    std::vector<Vector2> dots;
    if (pts.empty() || !(spacing > 0)) return dots;
    if (closed && pts.size() > 1 && !(pts.front() == pts.back())) pts.push_back(pts.front());
    double length = 0;
    for (size_t i = 1; i < pts.size(); ++i) length += Vector2::Distance(pts[i - 1], pts[i]);
    if (!std::isfinite(length)) return dots;
    if (length <= 0) return {pts.front()};
    // Capped against absurd requests (a tiny spacing along a huge outline), in double so the
    // conversion cannot overflow.
    constexpr double kMaxDots = double(1 << 20);
    double step = spacing;
    // A closed line rounds the count and adapts the step: length 10 at spacing 3 gives 3 dots 3.33
    // apart, with the same gap back to the start. An open one keeps the spacing: 4 dots at 0, 3, 6
    // and 9. The 1e-9 saves the end dot when a whole quotient comes out slightly low.
    double wanted = closed ? std::max(1.0, std::round(length / spacing))
                           : std::floor(length / spacing + 1e-9) + 1;
    size_t count = size_t(std::min(wanted, kMaxDots));
    if (closed) step = length / double(count);
    dots.reserve(count);
    size_t seg = 1;
    double segStart = 0;
    for (size_t k = 0; k < count; ++k) {
        double s = step * double(k);
        // s only grows, so seg never moves back and one pass serves all dots. Stopping at the last
        // segment keeps pts[seg] in range if rounding puts s past the end; clamping t then holds
        // the dot on the line.
        while (seg < pts.size() - 1 && segStart + Vector2::Distance(pts[seg - 1], pts[seg]) < s) {
            segStart += Vector2::Distance(pts[seg - 1], pts[seg]);
            ++seg;
        }
        double len = Vector2::Distance(pts[seg - 1], pts[seg]);
        float t = len > 0 ? float(std::clamp((s - segStart) / len, 0.0, 1.0)) : 0.0f;
        dots.push_back(Vector2::LerpUnclamped(pts[seg - 1], pts[seg], t));
    }
    return dots;
}

// -1 means a refused target, radius or spacing; 0 means the polyline yielded no dots.
int ShapeRasterizer::DrawDottedOutline(RgbaBuffer& target, const std::vector<Vector2>& polyline,
                                       bool closed, float radius, float spacing, Color color,
                                       const SvgTransform& toPixels) {
    Target t;
    if (!View(target, "DrawDottedOutline", t)) return -1;
    return DotsInto(t, polyline, closed, radius, spacing, color, toPixels);
}

int ShapeRasterizer::DrawDottedOutline(Texture2D& target, const std::vector<Vector2>& polyline,
                                       bool closed, float radius, float spacing, Color color,
                                       const SvgTransform& toPixels) {
    Target t;
    if (!View(target, "DrawDottedOutline", t)) return -1;
    int n = DotsInto(t, polyline, closed, radius, spacing, color, toPixels);
    target.Apply();
    return n;
}

}  // namespace engine

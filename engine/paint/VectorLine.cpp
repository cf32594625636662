/*
 * Draws polylines either into pixels or as a triangle mesh, and builds smooth point lists from
 * control points. Both ways of drawing start from Segments, which turns the points into linked
 * segments with running distances; Length sums the same segments. For pixels, DrawInto records the
 * nearest segment for each pixel and then blends once per pixel, so overlapping segments do not
 * darken a translucent line. BuildMesh lays a quad along each segment and fills the corners with
 * miters or fans, using the same miter limit as the pixel path.
 */
#include "engine/paint/VectorLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/paint/RasterTarget.h"
#include "engine/paint/ShapeRasterizer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Logger& Logr() {
    return Log::Get("VectorLine");
}

// Beyond this miter length (in half widths) a welded corner is drawn round instead.
constexpr float kMiterLimit = 4.0f;

// The neighbour fields are indices into the same vector, with -1 for an open end, so they stay
// valid while the vector grows.
struct Segment {
    Vector2 a, b;
    Vector2 dir;  // unit
    float length = 0;
    float start = 0;           // distance along the line at a
    int prev = -1, next = -1;  // joined neighbours
};

bool FiniteV(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Segments of the line in the given space, zero-length ones dropped, neighbours linked.
std::vector<Segment> Segments(const VectorLine& line, const SvgTransform& t) {
    std::vector<Segment> segs;
    std::vector<Vector2> pts;
    pts.reserve(line.points.size());
    for (Vector2 p : line.points) {
        Vector2 q = t.Apply(p);
        if (FiniteV(q)) pts.push_back(q);
    }
    float along = 0;
    auto add = [&](Vector2 a, Vector2 b, bool chain) {
        float len = Vector2::Distance(a, b);
        // Written as a negated comparison so that a NaN length is dropped too. The running
        // distance does not advance for a dropped piece.
        if (!(len > 1e-6f)) return;
        Segment s{a, b, (b - a) / len, len, along, -1, -1};
        // Joining needs exactly equal end points; a segment that starts anywhere else begins a new
        // open run.
        if (chain && !segs.empty() && segs.back().b == a) {
            s.prev = int(segs.size()) - 1;
            segs.back().next = int(segs.size());
        }
        segs.push_back(s);
        along += len;
    };
    if (line.lineType == LineType::Discrete) {
        // Points are taken in separate pairs that never join; an odd last point is ignored.
        for (size_t i = 0; i + 1 < pts.size(); i += 2) add(pts[i], pts[i + 1], false);
        return segs;
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // Skip repeated points so the chain stays joined across them.
        Vector2 a = segs.empty() ? pts[i] : segs.back().b;
        if (pts[i + 1] == a) continue;
        add(a, pts[i + 1], true);
    }
    bool loop = line.closed || (pts.size() > 2 && pts.front() == pts.back());
    if (loop && segs.size() > 2) {
        // A path that already returns to its first point needs only the links below, not another
        // segment.
        if (!(segs.back().b == segs.front().a)) add(segs.back().b, segs.front().a, true);
        // Linking the two ends gives the seam an ordinary join in place of two butt ends.
        segs.back().next = 0;
        segs.front().prev = int(segs.size()) - 1;
    }
    return segs;
}

float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Half the cosine of the corner between two unit directions, for miter lengths.
float CosHalf(Vector2 d1, Vector2 d2) {
    // Half-angle identity on the dot product: a right-angle turn has dot 0 and gives 0.707, so its
    // miter reaches 1 / 0.707 = 1.41 half widths. The clamp keeps rounding on a full reversal from
    // reaching the root as a negative.
    return std::sqrt(std::max(0.0f, (1 + Vector2::Dot(d1, d2)) / 2));
}

// The infinite start distance lets the first segment that reaches a pixel win, and gives zero
// coverage where none does.
struct Sample {
    float d = std::numeric_limits<float>::infinity();  // distance to the line's centre
    float u = 0;                                       // distance along the line
    float side = 0;                                    // signed offset across it
};

// Distance from p to segment i, with butt ends, round joins, or miter joins on welded corners.
bool Evaluate(const std::vector<Segment>& segs, int i, Vector2 p, float half, LineJoin join,
              Sample& out) {
    const Segment& s = segs[size_t(i)];
    Vector2 ap = p - s.a;
    float t = Vector2::Dot(ap, s.dir);
    float perp = Cross2(s.dir, ap);
    float d;
    // Clamped to the segment, so the texture position stands still around a join instead of
    // running on.
    float u = s.start + std::clamp(t, 0.0f, s.length);
    if (t >= 0 && t <= s.length) {
        d = std::abs(perp);
    } else {
        int other = t < 0 ? s.prev : s.next;
        if (other < 0) return false;  // open end: butt cap
        const Segment& o = segs[size_t(other)];
        Vector2 corner = t < 0 ? s.a : s.b;
        d = Vector2::Distance(p, corner);
        if (join == LineJoin::Weld) {
            float ch = t < 0 ? CosHalf(o.dir, s.dir) : CosHalf(s.dir, o.dir);
            float tOther = Vector2::Dot(p - o.a, o.dir);
            // True only where p lies past the end of both segments, which is the outer wedge of
            // the corner.
            bool beyondOther = t < 0 ? tOther > o.length : tOther < 0;
            // Corners too sharp for the miter limit, and points further out than the miter tip
            // plus one pixel, keep the round distance.
            if (ch > 1 / kMiterLimit && beyondOther && d <= half / ch + 1) {
                float perpOther = std::abs(Cross2(o.dir, p - o.a));
                // The larger of the two offsets makes the outline follow both outer edges until
                // they meet, which is the miter point.
                d = std::max(std::abs(perp), perpOther);
            }
        }
    }
    // Keeps the nearest segment seen so far; on a tie the earlier one stays, so the result depends
    // on segment order only there.
    if (d >= out.d) return false;
    out.d = d;
    out.u = u;
    out.side = perp >= 0 ? std::min(d, std::abs(perp)) : -std::min(d, std::abs(perp));
    return true;
}

bool DrawInto(const VectorLine& line, RasterTarget& target, const SvgTransform& toPixels) {
    // Uses the square root of the area scale as one width for all directions: under Scale(2, 8) a
    // width of 3 becomes 12 pixels everywhere.
    double scale = std::sqrt(std::abs(toPixels.Determinant()));
    float width = float(line.lineWidth * scale);
    if (!(width > 0) || !std::isfinite(width)) {
        Logr().error("line '{}': width {} cannot be drawn", line.name, line.lineWidth);
        return false;
    }
    std::vector<Segment> segs = Segments(line, toPixels);
    if (segs.empty()) return true;
    float half = width / 2;
    // Covers the longest allowed miter plus a margin for the soft edge. Too small a reach would
    // cut corners off at the box border.
    float reach = half * (line.joins == LineJoin::Weld ? kMiterLimit : 1.0f) + 2;
    float total = segs.back().start + segs.back().length;
    // Length of line covered by one copy of the texture; without a positive textureScale a single
    // copy spans the whole line.
    float repeat = line.textureScale > 0 ? width * line.textureScale : total;

    // Nearest-segment samples over the line's bounds.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Segment& s : segs) {
        minX = std::min({minX, s.a.x, s.b.x}), maxX = std::max({maxX, s.a.x, s.b.x});
        minY = std::min({minY, s.a.y, s.b.y}), maxY = std::max({maxY, s.a.y, s.b.y});
    }
    // Works in double and clamps while converting, so far-away points cannot overflow the integer
    // pixel range.
    auto lo = [&](float v, int limit) {
        return RasterTarget::ClampToInt(std::floor(double(v) - reach), 0, limit);
    };
    auto hi = [&](float v, int limit) {
        return RasterTarget::ClampToInt(std::ceil(double(v) + reach), 0, limit);
    };
    int x0 = lo(minX, target.width), x1 = hi(maxX, target.width);
    int y0 = lo(minY, target.height), y1 = hi(maxY, target.height);
    if (x1 <= x0 || y1 <= y0) return true;
    int w = x1 - x0, h = y1 - y0;
    std::vector<Sample> samples(size_t(w) * size_t(h));
    for (int i = 0; i < int(segs.size()); ++i) {
        const Segment& s = segs[size_t(i)];
        // Each segment visits only pixels within its own reach, so the cost follows the line and
        // not the whole bounding box.
        int sx0 = std::max(x0, lo(std::min(s.a.x, s.b.x), target.width));
        int sx1 = std::min(x1, hi(std::max(s.a.x, s.b.x), target.width));
        int sy0 = std::max(y0, lo(std::min(s.a.y, s.b.y), target.height));
        int sy1 = std::min(y1, hi(std::max(s.a.y, s.b.y), target.height));
        for (int y = sy0; y < sy1; ++y)
            for (int x = sx0; x < sx1; ++x)
                Evaluate(segs, i, Vector2{x + 0.5f, y + 0.5f}, half, line.joins,
                         samples[size_t(y - y0) * size_t(w) + size_t(x - x0)]);
    }
    TexelView view;
    if (line.texture) view = line.texture->GetTexelView();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Sample& s = samples[size_t(y) * size_t(w) + size_t(x)];
            // Gives a one-pixel soft edge: with half 2, a distance of 1.5 is fully covered, 2 is
            // half covered and 2.5 is empty.
            float cov = std::clamp(half + 0.5f - s.d, 0.0f, 1.0f);
            if (cov <= 0) continue;
            Color c = line.color;
            if (!view.empty()) {
                // The centre line maps to 0.5 and the two edges to 0 and 1.
                float v = std::clamp(0.5f + s.side / width, 0.0f, 1.0f);
                Color tex = Texture::Sample(view, s.u / repeat, v, TextureWrapMode::Repeat,
                                            line.texture->filterMode);
                c = Color{c.r * tex.r, c.g * tex.g, c.b * tex.b, c.a * tex.a};
            }
            if (c.a <= 0) continue;
            target.Blend(x0 + x, y0 + y, c, c.a * cov, RasterBlend::AlphaOver);
        }
    return true;
}

}  // namespace

VectorLine::VectorLine(std::string lineName, std::vector<Vector2> pts,
                       std::shared_ptr<Texture2D> tex, float width, LineType type, LineJoin join)
    : name(std::move(lineName)),
      points(std::move(pts)),
      texture(std::move(tex)),
      lineWidth(width),
      lineType(type),
      joins(join) {}

// Evaluates a Catmull-Rom curve, which passes through the control points. The segment count is for
// the whole curve, not for each span, and replaces the old points with segments + 1 new ones.
void VectorLine::MakeSpline(const std::vector<Vector2>& controlPoints, int segments, bool loop) {
    std::vector<Vector2> cp;
    for (Vector2 p : controlPoints)
        if (FiniteV(p) && (cp.empty() || !(cp.back() == p))) cp.push_back(p);
    // The index wraps around in a loop, so a repeated first point would add a span of zero length.
    if (loop && cp.size() > 1 && cp.front() == cp.back()) cp.pop_back();
    points.clear();
    closed = loop && cp.size() > 2;
    if (cp.size() < 2) {
        points = cp;
        return;
    }
    // The lower bound keeps the parameter below from dividing by zero.
    segments = std::clamp(segments, 1, 1 << 20);
    const int n = int(cp.size());
    auto at = [&](int i) {
        // The double modulo handles the index before the first: with n 4, -1 becomes 3. An open
        // curve repeats its end points instead.
        if (loop) return cp[size_t(((i % n) + n) % n)];
        return cp[size_t(std::clamp(i, 0, n - 1))];
    };
    const double span = loop ? n : n - 1;
    points.reserve(size_t(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        double param = span * k / segments;
        // At the last step the parameter equals the span; the limit keeps it in the last piece
        // with t 1 instead of opening a new one. Four open points and 6 segments give parameter
        // 1.5 at k 3, so i is 1 and t 0.5.
        int i = std::min(int(std::floor(param)), loop ? n - 1 : n - 2);
        float t = float(param - i);
        Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        float t2 = t * t, t3 = t2 * t;
        points.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t +
                                 (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
    // Rounding could leave the ends slightly apart; making them equal lets Segments recognise the
    // loop without a tiny closing piece.
    if (loop) points.back() = points.front();
}

// Measured in the line's own units, through the same segments that drawing uses, so dropped and
// closing pieces agree.
float VectorLine::Length() const {
    float total = 0;
    for (const Segment& s : Segments(*this, SvgTransform{})) total += s.length;
    return total;
}

bool VectorLine::Draw(Texture2D& target, const SvgTransform& toPixels) const {
    RasterTarget t;
    if (!RasterTarget::Of(target, "VectorLine::Draw", t)) return false;
    bool ok = DrawInto(*this, t, toPixels);
    // Comes after the pixels are written, and runs whatever DrawInto returned.
    target.Apply();
    return ok;
}

bool VectorLine::Draw(RgbaBuffer& target, const SvgTransform& toPixels) const {
    RasterTarget t;
    return RasterTarget::Of(target, "VectorLine::Draw", t) && DrawInto(*this, t, toPixels);
}

// Works in the line's own units and returns null when there is nothing to draw, so callers must
// check the result.
std::shared_ptr<Mesh> VectorLine::BuildMesh() const {
    std::vector<Segment> segs = Segments(*this, SvgTransform{});
    if (segs.empty() || !(lineWidth > 0) || !std::isfinite(lineWidth)) return nullptr;
    float half = lineWidth / 2;
    float total = segs.back().start + segs.back().length;
    float repeat = textureScale > 0 ? lineWidth * textureScale : total;
    std::vector<Vector3> pos;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    auto vertex = [&](Vector2 p, float along, float v) {
        pos.push_back(Vector3{p.x, p.y, 0});
        uv.push_back(Vector2{along / repeat, v});
        return int(pos.size()) - 1;
    };
    // Faces towards -z: clockwise seen from there, as the mesh convention wants.
    auto triangle = [&](int a, int b, int c) {
        Vector3 f =
            Vector3::Cross(pos[size_t(b)] - pos[size_t(a)], pos[size_t(c)] - pos[size_t(a)]);
        // Fixes the winding after the fact, so callers may pass corners in either order.
        if (f.z > 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    };
    auto normal = [](Vector2 d) { return Vector2{-d.y, d.x}; };
    // Offset of the left edge at the start / end of segment i: mitred when welded to a neighbour.
    auto offsetAt = [&](const Segment& s, int other, bool atStart) {
        Vector2 n = normal(s.dir);
        if (other < 0 || joins != LineJoin::Weld) return n * half;
        const Segment& o = segs[size_t(other)];
        Vector2 m = (n + normal(o.dir)).normalized();
        float ch = atStart ? CosHalf(o.dir, s.dir) : CosHalf(s.dir, o.dir);
        // Directions that nearly reverse leave no usable bisector, and a small cosine would throw
        // the corner far out; both fall back to a square end.
        if (m.sqrMagnitude() < 0.5f || ch < 1 / kMiterLimit) return n * half;
        // Stretched so that the edge stays half a width from the centre line: a right-angle corner
        // moves out by 1.41 half widths.
        return m * (half / ch);
    };
    for (size_t i = 0; i < segs.size(); ++i) {
        const Segment& s = segs[i];
        Vector2 oa = offsetAt(s, s.prev, true), ob = offsetAt(s, s.next, false);
        // Every segment gets four vertices of its own, even at a shared corner, because unmitred
        // neighbours need different positions there.
        int l0 = vertex(s.a + oa, s.start, 1), r0 = vertex(s.a - oa, s.start, 0);
        int l1 = vertex(s.b + ob, s.start + s.length, 1),
            r1 = vertex(s.b - ob, s.start + s.length, 0);
        triangle(l0, l1, r1);
        triangle(l0, r1, r0);
        // Round joins (and welded corners too sharp to mitre) get a fan on the outer side.
        if (s.next >= 0) {
            const Segment& o = segs[size_t(s.next)];
            // Uses the same limit as offsetAt, so a corner left square there receives its fan
            // here.
            bool mitred = joins == LineJoin::Weld && CosHalf(s.dir, o.dir) >= 1 / kMiterLimit;
            float turn = Cross2(s.dir, o.dir);
            if (!mitred && std::abs(turn) > 1e-6f) {
                // In a left turn the gap opens on the right, so the left-hand normal is flipped.
                float sign = turn > 0 ? -1.0f : 1.0f;  // the outer side
                float a0 = std::atan2(sign * normal(s.dir).y, sign * normal(s.dir).x);
                float a1 = std::atan2(sign * normal(o.dir).y, sign * normal(o.dir).x);
                // The angles can jump at half a turn: from 3.0 to -3.0 the difference is -6, which
                // the loops below bring to 0.283, the short way round.
                float sweep = a1 - a0;
                while (sweep > 3.14159265f) sweep -= 6.2831853f;
                while (sweep < -3.14159265f) sweep += 6.2831853f;
                // Steps of at most 0.3 radians: a right angle needs 1.571 / 0.3 = 5.24, so 6
                // triangles.
                int steps = std::max(1, int(std::ceil(std::abs(sweep) / 0.3f)));
                float along = s.start + s.length;
                int centre = vertex(s.b, along, 0.5f);
                int prevV = vertex(s.b + Vector2{std::cos(a0), std::sin(a0)} * half, along,
                                   sign > 0 ? 1.0f : 0.0f);
                for (int k = 1; k <= steps; ++k) {
                    float a = a0 + sweep * k / steps;
                    int v = vertex(s.b + Vector2{std::cos(a), std::sin(a)} * half, along,
                                   sign > 0 ? 1.0f : 0.0f);
                    triangle(centre, prevV, v);
                    prevV = v;
                }
            }
        }
    }
    auto mesh = std::make_shared<Mesh>(name);
    // Sized from the positions before they are moved into the mesh below.
    std::vector<Color> colors(pos.size(), color);
    mesh->SetVertices(std::move(pos));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine

/*
 * Turns closed contours into triangles by ear clipping. Fill cleans the contours into rings, uses
 * winding numbers to decide which rings are outer boundaries and which are holes, gives each hole
 * to the smallest outer ring around it, splices the holes in through bridges and clips the
 * resulting single ring. Triangulate takes one polygon straight to the clipper, without cleaning,
 * so that its indices still refer to the caller's points. The geometry runs in double with a
 * tolerance scaled to the largest coordinate, and the clipper relies on counter-clockwise rings,
 * so callers reverse the others first.
 */
#include "engine/paint/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

struct P {
    double x, y;
};

// Twice the signed area of abc: positive when c lies to the left of a towards b with y up. For
// (0,0), (1,0), (0,1) it is 1.
double Cross(const P& a, const P& b, const P& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Shoelace sum, positive for a counter-clockwise ring with y up. The sign is what Fill and
// Triangulate use to decide on reversing.
double SignedArea(const std::vector<P>& r) {
    double s = 0;
    for (size_t i = 0, n = r.size(); i < n; ++i) {
        const P& a = r[i];
        const P& b = r[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Compares each axis on its own, so the tolerance is a square and not a circle.
bool Same(const P& a, const P& b, double eps) {
    return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
}

// Drops non-finite, duplicate and collinear points; empty when nothing with area is left.
std::vector<P> CleanRing(const std::vector<Vector2>& pts, double eps) {
    std::vector<P> r;
    r.reserve(pts.size());
    for (Vector2 v : pts) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        P p{v.x, v.y};
        if (r.empty() || !Same(r.back(), p, eps)) r.push_back(p);
    }
    while (r.size() > 1 && Same(r.front(), r.back(), eps)) r.pop_back();
    // Remove collinear vertices (straight runs and zero-width spikes) until none is left.
    bool changed = true;
    // Dropping one vertex can bring its neighbours into line, so passes repeat until one changes
    // nothing or fewer than three vertices are left.
    while (changed && r.size() >= 3) {
        changed = false;
        std::vector<P> out;
        out.reserve(r.size());
        size_t n = r.size();
        for (size_t i = 0; i < n; ++i) {
            // Measures against the last vertex that was kept, so a long straight run collapses in
            // one pass. The first vertex has none yet and uses its raw predecessor, which this
            // pass may still drop; the next pass then looks again.
            const P& a = out.empty() ? r[(i + n - 1) % n] : out.back();
            const P& b = r[i];
            const P& c = r[(i + 1) % n];
            double lab = std::hypot(b.x - a.x, b.y - a.y), lbc = std::hypot(c.x - b.x, c.y - b.y);
            // The cross product grows with edge length, so the limit does too; it amounts to b
            // lying within about eps of the line through a and c. A spike that returns to its
            // start has cross product 0 and goes as well.
            if (std::abs(Cross(a, b, c)) <= eps * (lab + lbc) || Same(a, b, eps)) {
                changed = true;
                continue;
            }
            out.push_back(b);
        }
        r.swap(out);
    }
    if (r.size() < 3 || std::abs(SignedArea(r)) <= eps * eps) return {};
    return r;
}

// Winding number of a closed ring around p.
int Winding(const std::vector<P>& r, const P& p) {
    // Counts edges passing the height of p: upward with p on their left adds one, downward with p
    // on their right takes one away. Each edge includes its lower end and excludes its upper one,
    // so a vertex level with p is not counted twice, and horizontal edges never count.
    int w = 0;
    for (size_t i = 0, n = r.size(); i < n; ++i) {
        const P& a = r[i];
        const P& b = r[(i + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && Cross(a, b, p) > 0) ++w;
        } else if (b.y <= p.y && Cross(a, b, p) < 0) {
            --w;
        }
    }
    return w;
}

// Midpoint of the longest edge: a point on the ring away from its corners.
P EdgeSample(const std::vector<P>& r) {
    size_t best = 0;
    double bestLen = -1;
    for (size_t i = 0, n = r.size(); i < n; ++i) {
        const P& a = r[i];
        const P& b = r[(i + 1) % n];
        double l = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        if (l > bestLen) bestLen = l, best = i;
    }
    const P& a = r[best];
    const P& b = r[(best + 1) % r.size()];
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Expects a, b, c counter-clockwise; with the opposite order, interior points fail. Points on the
// border count as inside.
bool InsideOrOn(const P& p, const P& a, const P& b, const P& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over one weakly simple counter-clockwise ring (holes already bridged in).
class EarClipper {
public:
    // Links the vertices into a circular list by index, so clipping one is a constant-time relink
    // and the point array never changes.
    EarClipper(const std::vector<P>& pts, double eps) : pts_(pts), eps_(eps) {
        size_t n = pts.size();
        prev_.resize(n);
        next_.resize(n);
        alive_.assign(n, 1);
        for (size_t i = 0; i < n; ++i) {
            prev_[i] = uint32_t((i + n - 1) % n);
            next_[i] = uint32_t((i + 1) % n);
        }
        BuildGrid();
    }

    // Appends index triples offset by base, which lets several rings share one vertex array. A
    // ring of n vertices gives at most n - 2 triangles.
    void Run(std::vector<uint32_t>& out, uint32_t base) {
        size_t remaining = pts_.size();
        if (remaining < 3) return;
        // The stop mark is where the current turn began. It moves after each removal, since a
        // removal can turn a neighbour into an ear.
        uint32_t i = 0, stop = 0;
        bool stuck = false;
        while (remaining > 3) {
            uint32_t a = prev_[i], c = next_[i];
            double cr = Cross(pts_[a], pts_[i], pts_[c]);
            // Dividing the cross product by the length from a to c gives the height of vertex i
            // above that line, so the test below asks for a height within eps. The added eps keeps
            // the limit above zero when a and c coincide.
            double span = std::hypot(pts_[c].x - pts_[a].x, pts_[c].y - pts_[a].y) + eps_;
            bool degenerate = std::abs(cr) <= eps_ * span || Same(pts_[a], pts_[c], eps_);
            if (degenerate || (cr > 0 && (stuck || IsEar(a, i, c)))) {
                // A flat corner or a folded-back pair is unlinked without a triangle, so zero-area
                // slivers stay out of the output.
                if (!degenerate) {
                    out.push_back(base + a);
                    out.push_back(base + i);
                    out.push_back(base + c);
                }
                Remove(i);
                --remaining;
                i = c;
                stop = i;
                stuck = false;
                continue;
            }
            i = c;
            if (i == stop) {
                // A full turn without an ear (crossing input or rounding): clip the next
                // convex corner anyway; with none left, drop a vertex. Either way we progress.
                if (stuck) {
                    // Steps on before unlinking, so the walk continues from a vertex that is still
                    // in the ring.
                    uint32_t victim = i;
                    i = next_[i];
                    Remove(victim);
                    --remaining;
                    stop = i;
                    stuck = false;
                } else {
                    stuck = true;
                }
            }
        }
        // The last three vertices need no ear test, only a positive area; a flat or clockwise
        // remainder is left out.
        uint32_t a = prev_[i], c = next_[i];
        if (Cross(pts_[a], pts_[i], pts_[c]) > eps_ * eps_) {
            out.push_back(base + a);
            out.push_back(base + i);
            out.push_back(base + c);
        }
    }

private:
    void BuildGrid() {
        minX_ = minY_ = std::numeric_limits<double>::infinity();
        double maxX = -minX_, maxY = -minY_;
        for (const P& p : pts_) {
            minX_ = std::min(minX_, p.x), minY_ = std::min(minY_, p.y);
            maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        }
        // Aims at about two vertices per cell: 200 vertices give a 10 by 10 grid. The upper clamp
        // bounds the memory used for cells.
        int side = std::clamp(int(std::sqrt(double(pts_.size()) / 2)), 1, 512);
        cols_ = rows_ = side;
        // The tiny floor keeps Col and Row from dividing by zero when all points share one x or
        // one y.
        cellW_ = std::max((maxX - minX_) / cols_, 1e-300);
        cellH_ = std::max((maxY - minY_) / rows_, 1e-300);
        cells_.assign(size_t(cols_) * rows_, {});
        for (uint32_t i = 0; i < pts_.size(); ++i) cells_[CellIndex(pts_[i])].push_back(i);
    }

    // Clamped in double first: a tiny cell size must not overflow the conversion.
    int Col(double x) const { return int(std::clamp((x - minX_) / cellW_, 0.0, cols_ - 1.0)); }
    int Row(double y) const { return int(std::clamp((y - minY_) / cellH_, 0.0, rows_ - 1.0)); }
    size_t CellIndex(const P& p) const { return size_t(Row(p.y)) * cols_ + Col(p.x); }

    // Expects a convex corner, which Run checks first. Only grid cells touched by the triangle's
    // bounding box are searched, so most far vertices are never looked at.
    bool IsEar(uint32_t a, uint32_t b, uint32_t c) const {
        const P &pa = pts_[a], &pb = pts_[b], &pc = pts_[c];
        double x0 = std::min({pa.x, pb.x, pc.x}), x1 = std::max({pa.x, pb.x, pc.x});
        double y0 = std::min({pa.y, pb.y, pc.y}), y1 = std::max({pa.y, pb.y, pc.y});
        for (int row = Row(y0); row <= Row(y1); ++row) {
            for (int col = Col(x0); col <= Col(x1); ++col) {
                for (uint32_t p : cells_[size_t(row) * cols_ + col]) {
                    if (!alive_[p] || p == a || p == b || p == c) continue;
                    const P& q = pts_[p];
                    if (q.x < x0 || q.x > x1 || q.y < y0 || q.y > y1) continue;
                    // Bridge duplicates sit on the corners; they do not block.
                    if (Same(q, pa, eps_) || Same(q, pb, eps_) || Same(q, pc, eps_)) continue;
                    // Only a reflex vertex can make a convex corner fail to be an ear.
                    if (Cross(pts_[prev_[p]], q, pts_[next_[p]]) > 0) continue;
                    if (InsideOrOn(q, pa, pb, pc)) return false;
                }
            }
        }
        return true;
    }

    void Remove(uint32_t i) {
        // The vertex stays in its grid cell and keeps its own links; this flag is what hides it
        // from IsEar.
        alive_[i] = 0;
        next_[prev_[i]] = next_[i];
        prev_[next_[i]] = prev_[i];
    }

    // Held by reference, so the ring must outlive the clipper.
    const std::vector<P>& pts_;
    double eps_;
    std::vector<uint32_t> prev_, next_;
    std::vector<uint8_t> alive_;
    double minX_ = 0, minY_ = 0, cellW_ = 1, cellH_ = 1;
    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<uint32_t>> cells_;
};

// Splices each hole into the outer ring through a bridge from the hole's rightmost vertex to a
// vertex of the ring it can see (holes taken right to left, so bridges never cross a hole).
std::vector<P> BridgeHoles(std::vector<P> outer, std::vector<std::vector<P>> holes) {
    // Index of the rightmost vertex, the lower y winning a tie, so the choice does not depend on
    // where the ring starts.
    auto maxX = [](const std::vector<P>& h) {
        size_t k = 0;
        for (size_t i = 1; i < h.size(); ++i)
            if (h[i].x > h[k].x || (h[i].x == h[k].x && h[i].y < h[k].y)) k = i;
        return k;
    };
    std::sort(holes.begin(), holes.end(),
              [&](const auto& a, const auto& b) { return a[maxX(a)].x > b[maxX(b)].x; });
    for (const auto& hole : holes) {
        size_t mi = maxX(hole);
        P m = hole[mi];
        // Nearest edge crossed by the ray from m towards +x.
        double bestX = std::numeric_limits<double>::infinity();
        size_t bridge = std::numeric_limits<size_t>::max();
        size_t n = outer.size();
        for (size_t i = 0; i < n; ++i) {
            const P& a = outer[i];
            const P& b = outer[(i + 1) % n];
            // Skips edges wholly above or below the ray. An edge that merely touches it with an
            // endpoint goes on, so a hit exactly on a vertex is not missed.
            if ((a.y > m.y) == (b.y > m.y) && a.y != m.y && b.y != m.y) continue;
            if (a.y == b.y) {
                if (a.y != m.y) continue;
                double x = std::min(a.x, b.x);
                // An edge lying along the ray is first met at its left end, which is therefore the
                // bridge candidate.
                if (x >= m.x && x < bestX) bestX = x, bridge = a.x < b.x ? i : (i + 1) % n;
                continue;
            }
            // For an edge from (4, 0) to (6, 4) and m.y 1 the hit is at x 4.5. The candidate is
            // then the end with the larger x, here (6, 4), which lies on the far side of the hit
            // from m.
            double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= m.x && x < bestX) {
                bestX = x;
                bridge = a.x > b.x ? i : (i + 1) % n;
            }
        }
        if (bridge == std::numeric_limits<size_t>::max()) {
            // No edge to the right (the hole is not inside after all): nearest vertex.
            double best = std::numeric_limits<double>::infinity();
            for (size_t i = 0; i < n; ++i) {
                double d = std::hypot(outer[i].x - m.x, outer[i].y - m.y);
                if (d < best) best = d, bridge = i;
            }
        } else if (outer[bridge].x != bestX || outer[bridge].y != m.y) {
            // The edge's endpoint may be hidden by reflex vertices inside (m, hit, endpoint):
            // of those take the one with the smallest angle to the ray.
            P hit{bestX, m.y};
            P pv = outer[bridge];
            double bestAngle = std::numeric_limits<double>::infinity(), bestDist = bestAngle;
            size_t chosen = bridge;
            for (size_t i = 0; i < n; ++i) {
                const P& q = outer[i];
                if (q.x < m.x) continue;
                // InsideOrOn needs counter-clockwise corners, and the edge's endpoint can lie
                // above or below the ray, so the order is chosen by the sign. The endpoint itself
                // passes the test and remains the choice if nothing hides it.
                bool inside =
                    Cross(m, hit, pv) >= 0 ? InsideOrOn(q, m, hit, pv) : InsideOrOn(q, m, pv, hit);
                if (!inside) continue;
                double ang = std::atan2(std::abs(q.y - m.y), q.x - m.x);
                double dist = std::hypot(q.x - m.x, q.y - m.y);
                if (ang < bestAngle || (ang == bestAngle && dist < bestDist))
                    bestAngle = ang, bestDist = dist, chosen = i;
            }
            bridge = chosen;
        }
        // Earlier bridges may have duplicated the chosen vertex; splice into the copy whose
        // corner opens towards m, or the new bridge would cross an old one.
        const P v = outer[bridge];
        for (size_t i = 0; i < n; ++i) {
            if (outer[i].x != v.x || outer[i].y != v.y) continue;
            const P& a = outer[(i + n - 1) % n];
            const P& b = outer[(i + 1) % n];
            // At a convex corner the interior is left of both edges, at a reflex one left of
            // either, so the test differs. If no copy qualifies, the earlier choice stands.
            bool convex = Cross(a, v, b) >= 0;
            bool left1 = Cross(a, v, m) >= 0, left2 = Cross(v, b, m) >= 0;
            if (convex ? (left1 && left2) : (left1 || left2)) {
                bridge = i;
                break;
            }
        }
        std::vector<P> merged;
        merged.reserve(outer.size() + hole.size() + 2);
        merged.insert(merged.end(), outer.begin(), outer.begin() + bridge + 1);
        // Runs once around the hole and repeats its first vertex, then the line below repeats the
        // bridge vertex. The two coincident bridge edges enclose no area. A square with a square
        // hole becomes a ring of 4 + 4 + 2 = 10 vertices.
        for (size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(mi + k) % hole.size()]);
        merged.push_back(outer[bridge]);
        merged.insert(merged.end(), outer.begin() + bridge + 1, outer.end());
        outer.swap(merged);
    }
    return outer;
}

// The low bit also tells odd from even for negative windings, as with -1.
bool Filled(int winding, SvgFillRule rule) {
    return rule == SvgFillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

// The offset is read before the ring's vertices are added. Only the stored vertices are narrowed
// to float; clipping still works on the double ring.
void AppendPolygon(const std::vector<P>& ring, double eps, TriangleMesh2D& mesh) {
    uint32_t base = uint32_t(mesh.vertices.size());
    for (const P& p : ring) mesh.vertices.push_back(Vector2{float(p.x), float(p.y)});
    EarClipper(ring, eps).Run(mesh.indices, base);
}

}  // namespace

double TriangleMesh2D::Area() const {
    double s = 0;
    // Each term is twice a triangle's signed area, hence the halving at the end; an incomplete
    // last triple is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                      &c = vertices[indices[i + 2]];
        s += (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    }
    return s / 2;
}

TriangleMesh2D Tessellator::Fill(const std::vector<SvgContour>& contours, SvgFillRule rule) {
    TriangleMesh2D mesh;
    // Tolerances relative to the size of the input.
    double extent = 0;
    for (const auto& c : contours)
        for (Vector2 v : c.points)
            if (std::isfinite(v.x) && std::isfinite(v.y))
                extent = std::max({extent, double(std::abs(v.x)), double(std::abs(v.y))});
    // Nothing finite was found, or the finite points all sit at the origin.
    if (extent == 0) return mesh;
    // Coordinates up to 1000 give a tolerance of 1e-4; inputs smaller than one unit keep 1e-7.
    double eps = std::max(extent, 1.0) * 1e-7;

    std::vector<std::vector<P>> rings;
    for (const auto& c : contours) {
        auto r = CleanRing(c.points, eps);
        if (!r.empty()) rings.push_back(std::move(r));
    }
    // Which rings bound filled areas: the winding just inside a ring is the winding of the
    // others at a point on it plus the ring's own turn.
    // Bounds first, so a point far from a ring skips its edges.
    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const auto& r : rings) {
        Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const P& p : r) {
            b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
        }
        boxes.push_back(b);
    }
    auto winding = [&](size_t ring, const P& p) {
        const Box& b = boxes[ring];
        // A ring cannot wind around a point outside its bounds, so 0 is exact here and not an
        // estimate.
        if (p.x < b.x0 || p.x > b.x1 || p.y < b.y0 || p.y > b.y1) return 0;
        return Winding(rings[ring], p);
    };
    std::vector<int> role(rings.size(), 0);  // +1 outer, -1 hole, 0 no boundary
    std::vector<double> area(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        area[i] = SignedArea(rings[i]);
        P s = EdgeSample(rings[i]);
        int others = 0;
        for (size_t j = 0; j < rings.size(); ++j)
            if (j != i) others += winding(j, s);
        // Two nested counter-clockwise rings show the effect: for the inner one others is 1 and
        // inside is 2. NonZero fills both sides, so the role is 0 and the ring is ignored; the
        // even-odd rule fills only the outside, so it becomes a hole.
        int inside = others + (area[i] > 0 ? 1 : -1);
        bool in = Filled(inside, rule), out = Filled(others, rule);
        role[i] = in && !out ? 1 : (!in && out ? -1 : 0);
    }
    std::vector<std::vector<std::vector<P>>> holesOf(rings.size());
    for (size_t h = 0; h < rings.size(); ++h) {
        if (role[h] != -1) continue;
        P s = EdgeSample(rings[h]);
        size_t parent = rings.size();
        for (size_t o = 0; o < rings.size(); ++o) {
            if (role[o] != 1 || winding(o, s) == 0) continue;
            // Outer rings can be nested, as with an island inside a hole, so the smallest one
            // around the sample is the direct parent.
            if (parent == rings.size() || std::abs(area[o]) < std::abs(area[parent])) parent = o;
        }
        if (parent == rings.size()) continue;
        std::vector<P> hole = rings[h];
        // Holes must run clockwise, against the outer ring, so that the spliced ring keeps the
        // filled area on its left throughout.
        if (area[h] > 0) std::reverse(hole.begin(), hole.end());
        holesOf[parent].push_back(std::move(hole));
    }
    for (size_t o = 0; o < rings.size(); ++o) {
        if (role[o] != 1) continue;
        std::vector<P> outer = rings[o];
        if (area[o] < 0) std::reverse(outer.begin(), outer.end());
        // Each outer ring is visited once, so its holes can be moved out instead of copied.
        AppendPolygon(BridgeHoles(std::move(outer), std::move(holesOf[o])), eps, mesh);
    }
    return mesh;
}

std::vector<uint32_t> Tessellator::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<P> ring;
    ring.reserve(polygon.size());
    std::vector<uint32_t> index;
    double extent = 0;
    for (uint32_t i = 0; i < polygon.size(); ++i) {
        Vector2 v = polygon[i];
        // Skipping a bad point would leave a different polygon, so the whole input is refused with
        // an empty result.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
        ring.push_back({v.x, v.y});
        index.push_back(i);
        extent = std::max({extent, double(std::abs(v.x)), double(std::abs(v.y))});
    }
    if (ring.size() < 3) return {};
    if (SignedArea(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
        // Both arrays are reversed together, so index still names the caller's point for each ring
        // position. With four clockwise points it becomes 3, 2, 1, 0, and a local 0 is returned as
        // 3.
        std::reverse(index.begin(), index.end());
    }
    std::vector<uint32_t> local;
    EarClipper(ring, std::max(extent, 1.0) * 1e-7).Run(local, 0);
    for (uint32_t& i : local) i = index[i];
    return local;
}

std::vector<std::vector<Vector2>> Tessellator::Outlines(const std::vector<SvgContour>& contours) {
    std::vector<std::vector<Vector2>> out;
    for (const auto& c : contours) {
        std::vector<Vector2> line;
        for (Vector2 v : c.points)
            if (std::isfinite(v.x) && std::isfinite(v.y) && (line.empty() || !(line.back() == v)))
                line.push_back(v);
        // A closing point already in the input is removed first, so that adding the first point
        // again below does not double it.
        if (c.closed && line.size() > 1 && line.front() == line.back()) line.pop_back();
        // Checked before closing, so a lone point cannot turn into a line from itself to itself.
        if (line.size() < 2) continue;
        if (c.closed) line.push_back(line.front());
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine

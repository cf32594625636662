/*
 * Reads path data command by command and flattens each one into polyline points. The parser
 * resolves relative coordinates and smooth control points, then hands absolute commands to the
 * builder, which picks a segment count, computes points in local coordinates and transforms each
 * as it is stored. Points gather in one open contour until a move, a close or Finish ends it. A
 * point budget, which several builders may share, limits what is stored, while the current
 * position keeps advancing even when points are dropped.
 */
#include "engine/paint/SvgPathBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/paint/SvgNumberScanner.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Signed angle from u to v in radians, between -pi and pi; ArcTo adds a full turn where the sweep
// direction asks for one.
double VectorAngle(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}
}  // namespace

SvgPathBuilder::SvgPathBuilder(const SvgFlattenOptions& options, const SvgTransform& transform,
                               size_t* pointBudget)
    : options_(options),
      transform_(transform),
      ownBudget_(options.maxPoints),
      budget_(pointBudget) {
    // Without a shared counter the builder counts down its own copy of maxPoints.
    if (!budget_) budget_ = &ownBudget_;
    scale_ = transform_.MaxScale();
    // Written as a negated test so that NaN is caught too. The floor keeps the division below
    // finite.
    if (!(scale_ > 1e-12) || !std::isfinite(scale_)) scale_ = 1e-12;
    double tol = options_.tolerance > 1e-6f ? options_.tolerance : 1e-6;
    // Flattening happens before the transform, so the tolerance is converted to local units: 0.25
    // under a scale of 2 becomes 0.125.
    localTolerance_ = tol / scale_;
    if (options_.maxSegmentsPerCurve < 1) options_.maxSegmentsPerCurve = 1;
}

// Every stored point passes through here, which keeps the budget count exact. Points of a contour
// that is later dropped are not given back.
void SvgPathBuilder::Emit(double x, double y) {
    if (*budget_ == 0) {
        budgetExceeded_ = true;
        return;
    }
    --*budget_;
    current_.points.push_back(transform_.Apply(x, y));
}

// Anything that belongs to the contour, such as its closed flag, must be set before this call,
// since current_ is moved out and replaced. A lone move leaves one point and so no contour.
void SvgPathBuilder::EndContour() {
    if (current_.points.size() >= 2) contours_.push_back(std::move(current_));
    current_ = SvgContour{};
    open_ = false;
}

void SvgPathBuilder::StartIfNeeded() {
    // Drawing after a close (or before any move) starts a new subpath at the current point.
    if (!open_) {
        open_ = true;
        current_ = SvgContour{};
        startX_ = curX_;
        startY_ = curY_;
        Emit(curX_, curY_);
    }
}

int SvgPathBuilder::SegmentsForLength(double localLength) const {
    if (options_.verticesPerUnit <= 0 || !std::isfinite(localLength)) return 1;
    double n = std::ceil(localLength * scale_ * options_.verticesPerUnit);
    return int(std::clamp(n, 1.0, double(options_.maxSegmentsPerCurve)));
}

// The finer of the two demands wins, tolerance or density. Clamping comes before the cast because
// a double too large for int has no defined conversion.
int SvgPathBuilder::CurveSegments(double byTolerance, double localLength) const {
    double n = std::isfinite(byTolerance) ? std::ceil(byTolerance) : 1.0;
    n = std::max(n, double(SegmentsForLength(localLength)));
    return int(std::clamp(n, 1.0, double(options_.maxSegmentsPerCurve)));
}

// An open subpath is ended as it stands, without a closing edge or the closed flag.
void SvgPathBuilder::MoveTo(double x, double y) {
    if (open_) EndContour();
    curX_ = startX_ = x;
    curY_ = startY_ = y;
    open_ = true;
    current_ = SvgContour{};
    Emit(x, y);
}

void SvgPathBuilder::LineTo(double x, double y) {
    StartIfNeeded();
    int n = SegmentsForLength(std::hypot(x - curX_, y - curY_));
    // Starts at 1 because the current point is already in the contour, put there by the move, the
    // previous segment or StartIfNeeded.
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n;
        Emit(curX_ + (x - curX_) * t, curY_ + (y - curY_) * t);
    }
    curX_ = x;
    curY_ = y;
}

void SvgPathBuilder::QuadTo(double x1, double y1, double x, double y) {
    StartIfNeeded();
    double x0 = curX_, y0 = curY_;
    // Wang's bound for degree 2: n = sqrt(M / (4 tol)), M the size of the second difference.
    double m = std::hypot(x0 - 2 * x1 + x, y0 - 2 * y1 + y);
    // The control polygon is never shorter than the curve, so its length is a sufficient measure
    // for the density.
    double len = std::hypot(x1 - x0, y1 - y0) + std::hypot(x - x1, y - y1);
    // For (0,0), (10,0), (10,10) m is about 14.14; with a local tolerance of 0.25 the root is
    // 3.76, so 4 segments.
    int n = CurveSegments(std::sqrt(m / (4 * localTolerance_)), len);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        // The end point is emitted as given, free of rounding, so that Close can recognise a curve
        // that returns exactly to its start.
        if (i == n) {
            Emit(x, y);
        } else {
            Emit(u * u * x0 + 2 * u * t * x1 + t * t * x, u * u * y0 + 2 * u * t * y1 + t * t * y);
        }
    }
    curX_ = x;
    curY_ = y;
}

void SvgPathBuilder::CubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    StartIfNeeded();
    double x0 = curX_, y0 = curY_;
    // Wang's bound for degree 3: n = sqrt(3 M / (4 tol)).
    double m = std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                        std::hypot(x1 - 2 * x2 + x, y1 - 2 * y2 + y));
    double len =
        std::hypot(x1 - x0, y1 - y0) + std::hypot(x2 - x1, y2 - y1) + std::hypot(x - x2, y - y2);
    // For (0,0), (0,10), (10,10), (10,0) both second differences measure about 14.14; a tolerance
    // of 0.25 gives 6.51, so 7 segments.
    int n = CurveSegments(std::sqrt(3 * m / (4 * localTolerance_)), len);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        if (i == n) {
            Emit(x, y);
        } else {
            double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            Emit(b0 * x0 + b1 * x1 + b2 * x2 + b3 * x, b0 * y0 + b1 * y1 + b2 * y2 + b3 * y);
        }
    }
    curX_ = x;
    curY_ = y;
}

void SvgPathBuilder::ArcTo(double rx, double ry, double rotation, bool largeArc, bool sweep,
                           double x, double y) {
    double x1 = curX_, y1 = curY_;
    // Returning before StartIfNeeded means that such an arc opens no subpath either.
    if (x1 == x && y1 == y) return;  // an arc to its own start draws nothing
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx < 1e-12 || ry < 1e-12) {
        LineTo(x, y);
        return;
    }
    StartIfNeeded();
    // Endpoint to centre form, radii scaled up when they cannot reach the endpoint.
    double phi = rotation * kPi / 180.0;
    double cphi = std::cos(phi), sphi = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes, where the centre is found without the
    // rotation.
    double dx2 = (x1 - x) / 2, dy2 = (y1 - y) / 2;
    double xp = cphi * dx2 + sphi * dy2;
    double yp = -sphi * dx2 + cphi * dy2;
    // Above 1 the ellipse is too small for the chord. Radii of 5 between points 20 apart give 4,
    // so both radii double to 10 and the centre lands on the chord's middle.
    double lambda = (xp * xp) / (rx * rx) + (yp * yp) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp;
    double den = rx * rx * yp * yp + ry * ry * xp * xp;
    // Rounding can push num slightly below zero when the radii only just reach; the max keeps the
    // root real.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0.0;
    // Two centres fit the same end points and radii; the flags choose the side of the chord.
    if (largeArc == sweep) coef = -coef;
    double cxp = coef * rx * yp / ry;
    double cyp = -coef * ry * xp / rx;
    double cx = cphi * cxp - sphi * cyp + (x1 + x) / 2;
    double cy = sphi * cxp + cphi * cyp + (y1 + y) / 2;
    // Start and end as seen from the centre, divided by the radii so that both lie on a unit
    // circle and their angles are curve parameters.
    double ux = (xp - cxp) / rx, uy = (yp - cyp) / ry;
    double vx = (-xp - cxp) / rx, vy = (-yp - cyp) / ry;
    double theta1 = VectorAngle(1, 0, ux, uy);
    double dtheta = VectorAngle(ux, uy, vx, vy);
    // The sign of dtheta must agree with sweep: -90 degrees with sweep set becomes 270, the other
    // way round.
    if (!sweep && dtheta > 0) dtheta -= 2 * kPi;
    if (sweep && dtheta < 0) dtheta += 2 * kPi;

    double r = std::max(rx, ry);
    // A chord spanning angle a strays r * (1 - cos(a / 2)) from its circle; this solves for a at
    // the tolerance. With r = 10 and 0.25 the step is about 0.448, so a half circle takes 8
    // segments. The clamp covers tolerances larger than the circle.
    double step = 2 * std::acos(std::clamp(1 - localTolerance_ / r, -1.0, 1.0));
    // A step near zero would blow up the quotient, so the segment limit is used instead.
    double byTol = step > 1e-9 ? std::abs(dtheta) / step : double(options_.maxSegmentsPerCurve);
    int n = CurveSegments(byTol, std::abs(dtheta) * r);
    for (int i = 1; i <= n; ++i) {
        if (i == n) {
            Emit(x, y);
            break;
        }
        double th = theta1 + dtheta * i / n;
        double ct = std::cos(th), st = std::sin(th);
        Emit(cx + rx * cphi * ct - ry * sphi * st, cy + rx * sphi * ct + ry * cphi * st);
    }
    curX_ = x;
    curY_ = y;
}

void SvgPathBuilder::AddEllipse(double cx, double cy, double rx, double ry) {
    MoveTo(cx + rx, cy);
    double r = std::max(std::abs(rx), std::abs(ry));
    double step = 2 * std::acos(std::clamp(1 - localTolerance_ / r, -1.0, 1.0));
    double byTol = step > 1e-9 ? 2 * kPi / step : double(options_.maxSegmentsPerCurve);
    // At least 4 segments, applied after the cap, so a small ellipse keeps an area even when
    // maxSegmentsPerCurve is lower.
    int n = std::max(CurveSegments(byTol, 2 * kPi * r), 4);
    // Stops before n, because the point at the full turn is the one MoveTo already emitted.
    for (int i = 1; i < n; ++i) {
        double th = 2 * kPi * i / n;
        Emit(cx + rx * std::cos(th), cy + ry * std::sin(th));
    }
    // Putting the current point back on the start tells Close that there is no gap to densify.
    curX_ = cx + rx;
    curY_ = cy;
    Close();
}

void SvgPathBuilder::Close() {
    if (!open_) return;
    // Densify the closing edge like any other straight segment.
    if (options_.verticesPerUnit > 0 && (curX_ != startX_ || curY_ != startY_)) {
        int n = SegmentsForLength(std::hypot(startX_ - curX_, startY_ - curY_));
        // Leaves out i == n, the start point itself: a gap of 10 at scale 1 and 0.5 vertices per
        // unit has 5 segments and adds 4 points.
        for (int i = 1; i < n; ++i) {
            double t = double(i) / n;
            Emit(curX_ + (startX_ - curX_) * t, curY_ + (startY_ - curY_) * t);
        }
    }
    // The closing point is implied.
    if (current_.points.size() >= 2 && current_.points.back() == current_.points.front())
        current_.points.pop_back();
    // Set before EndContour moves the contour away. The current point returns to the start, from
    // where a following relative command is measured.
    current_.closed = true;
    curX_ = startX_;
    curY_ = startY_;
    EndContour();
}

// Moves the collected contours out, so it belongs after the last drawing command. A subpath still
// open is kept with closed left false.
std::vector<SvgContour> SvgPathBuilder::Finish() {
    if (open_) EndContour();
    return std::move(contours_);
}

// cmd is the command in force, with its case telling relative from absolute; prev is the last one
// carried out, in upper case. Each pass handles one command with one set of arguments, and drawing
// from earlier passes stays in the builder on failure.
bool SvgParsePathData(std::string_view data, SvgPathBuilder& b, std::string* error) {
    SvgNumberScanner s(data);
    auto fail = [&](const char* why) {
        if (error) *error = std::string(why) + " at offset " + std::to_string(s.Position());
        return false;
    };
    char cmd = 0;
    // Second control point of the last cubic / control point of the last quadratic, for S and T.
    double lastCx = 0, lastCy = 0, lastQx = 0, lastQy = 0;
    char prev = 0;
    s.SkipWhitespace();
    if (s.AtEnd()) return true;
    while (true) {
        s.SkipWhitespace();
        if (s.AtEnd()) break;
        char c = s.Peek();
        bool isCommand = std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
        if (isCommand) {
            s.Advance();
            cmd = c;
        } else if (cmd == 0) {
            return fail("path data must start with a move command");
        } else if (cmd == 'Z' || cmd == 'z') {
            // A close takes no arguments, so repeating it would never move the scanner past this
            // text.
            return fail("unexpected number after close");
        }
        // Otherwise an implicit repeat of the last command; a move repeats as a line.
        if (prev == 0 && cmd != 'M' && cmd != 'm')
            return fail("path data must start with a move command");

        bool rel = cmd >= 'a' && cmd <= 'z';
        // Taken once per command, so all points of a relative curve are measured from where it
        // began, not from one another.
        double ox = rel ? b.CurrentX() : 0, oy = rel ? b.CurrentY() : 0;
        double v[7];
        auto read = [&](int count) {
            for (int i = 0; i < count; ++i) {
                s.SkipSeparators();
                if (!s.ReadNumber(v[i])) return false;
            }
            return true;
        };
        char upper = char(rel ? cmd - 32 : cmd);
        switch (upper) {
            case 'M':
                if (!read(2)) return fail("bad move arguments");
                b.MoveTo(ox + v[0], oy + v[1]);
                // "m10 10 5 0" therefore moves to (10,10) and draws a line to (15,10).
                cmd = rel ? 'l' : 'L';  // following pairs are lines
                break;
            case 'L':
                if (!read(2)) return fail("bad line arguments");
                b.LineTo(ox + v[0], oy + v[1]);
                break;
            case 'H':
                if (!read(1)) return fail("bad horizontal line argument");
                b.LineTo(ox + v[0], b.CurrentY());
                break;
            case 'V':
                if (!read(1)) return fail("bad vertical line argument");
                b.LineTo(b.CurrentX(), oy + v[0]);
                break;
            case 'C':
                if (!read(6)) return fail("bad cubic arguments");
                lastCx = ox + v[2];
                lastCy = oy + v[3];
                b.CubicTo(ox + v[0], oy + v[1], lastCx, lastCy, ox + v[4], oy + v[5]);
                break;
            case 'S': {
                if (!read(4)) return fail("bad smooth cubic arguments");
                double x1 = b.CurrentX(), y1 = b.CurrentY();
                // The reflection holds only straight after another cubic; otherwise the first
                // control point is the current point.
                if (prev == 'C' || prev == 'S') {
                    x1 = 2 * b.CurrentX() - lastCx;
                    y1 = 2 * b.CurrentY() - lastCy;
                }
                lastCx = ox + v[0];
                lastCy = oy + v[1];
                b.CubicTo(x1, y1, lastCx, lastCy, ox + v[2], oy + v[3]);
                break;
            }
            case 'Q':
                if (!read(4)) return fail("bad quadratic arguments");
                lastQx = ox + v[0];
                lastQy = oy + v[1];
                b.QuadTo(lastQx, lastQy, ox + v[2], oy + v[3]);
                break;
            case 'T': {
                if (!read(2)) return fail("bad smooth quadratic arguments");
                double qx = b.CurrentX(), qy = b.CurrentY();
                if (prev == 'Q' || prev == 'T') {
                    // Mirrors the last control point through the current one: control (10,0) and
                    // current (10,10) give (10,20).
                    qx = 2 * b.CurrentX() - lastQx;
                    qy = 2 * b.CurrentY() - lastQy;
                }
                // The derived point is stored as well, so a run of T commands keeps reflecting
                // from one to the next.
                lastQx = qx;
                lastQy = qy;
                b.QuadTo(qx, qy, ox + v[0], oy + v[1]);
                break;
            }
            case 'A': {
                bool large = false, sweep = false;
                if (!read(3)) return fail("bad arc arguments");
                // Flags are read one character at a time, since in "a5 5 0 0110 0" a number reader
                // would take "0110" whole.
                s.SkipSeparators();
                if (!s.ReadFlag(large)) return fail("bad arc flag");
                s.SkipSeparators();
                if (!s.ReadFlag(sweep)) return fail("bad arc flag");
                double xy[2];
                for (double& n : xy) {
                    s.SkipSeparators();
                    if (!s.ReadNumber(n)) return fail("bad arc end point");
                }
                b.ArcTo(v[0], v[1], v[2], large, sweep, ox + xy[0], oy + xy[1]);
                break;
            }
            case 'Z':
                b.Close();
                break;
        }
        // The implicit line after a move still counts as the move for the "starts with" test.
        prev = upper == 'M' ? 'M' : upper;
        s.SkipSeparators();
    }
    return true;
}

}  // namespace engine

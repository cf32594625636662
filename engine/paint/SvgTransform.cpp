/*
 * Builds 2-D affine maps from angles, from pairs of rectangles and from SVG transform text. Parse
 * turns each entry into a matrix through the same factories that callers use and multiplies them
 * in reading order, so the last entry acts on a point first. No state is kept between calls.
 */
#include "engine/paint/SvgTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/paint/SvgNumberScanner.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) {
    return deg * kPi / 180.0;
}
}  // namespace

SvgTransform SvgTransform::Rotate(double degrees, double cx, double cy) {
    double s = std::sin(Rad(degrees)), co = std::cos(Rad(degrees));
    SvgTransform r{co, s, -s, co, 0, 0};
    if (cx == 0 && cy == 0) return r;
    // Read right to left: the centre moves to the origin, the turn happens there, and the centre
    // moves back. Rotating 90 degrees about (5, 5) sends (10, 5) to (5, 10).
    return Translate(cx, cy) * r * Translate(-cx, -cy);
}

SvgTransform SvgTransform::SkewX(double degrees) {
    return {1, 0, std::tan(Rad(degrees)), 1, 0, 0};
}

SvgTransform SvgTransform::SkewY(double degrees) {
    return {1, std::tan(Rad(degrees)), 0, 1, 0, 0};
}

double SvgTransform::MaxScale() const {
    // Largest singular value of [a c; b d].
    double p = a * a + b * b, q = a * c + b * d, r = c * c + d * d;
    // The squared singular values are mean + dev and mean - dev, so adding picks the larger.
    // Scale(3, 4) has p 9 and r 16, giving mean 12.5, dev 3.5 and result 4.
    double mean = 0.5 * (p + r);
    double dev = std::sqrt(std::max(0.0, 0.25 * (p - r) * (p - r) + q * q));
    return std::sqrt(mean + dev);
}

SvgTransform SvgTransform::FitRect(const Rect& source, const Rect& target, SvgFit fit, bool flipY) {
    // A source without positive size would divide by zero below, so it only gets moved to the
    // target's corner.
    if (!(source.width > 0) || !(source.height > 0)) return Translate(target.x, target.y);
    double sx = target.width / double(source.width), sy = target.height / double(source.height);
    // Fitting 100x50 into 200x200 gives factors 2 and 4: Meet takes 2 and leaves 50 free at both y
    // ends, Slice takes 4 and overhangs by 100 at both x ends.
    if (fit == SvgFit::Meet) sx = sy = std::min(sx, sy);
    if (fit == SvgFit::Slice) sx = sy = std::max(sx, sy);
    // Centre the scaled source in the target.
    double ox = target.x + (target.width - source.width * sx) / 2;
    double oy = target.y + (target.height - source.height * sy) / 2;
    SvgTransform t = Translate(ox, oy) * Scale(sx, sy) * Translate(-source.x, -source.y);
    if (!flipY) return t;
    // Mirror about the target's horizontal centre line.
    double cy = target.y + target.height / 2.0;
    return SvgTransform{1, 0, 0, -1, 0, 2 * cy} * t;
}

bool SvgTransform::Parse(std::string_view text, SvgTransform& out, std::string* error) {
    SvgNumberScanner s(text);
    SvgTransform result;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    s.SkipSeparators();
    while (!s.AtEnd()) {
        std::string_view name = s.ReadIdentifier();
        if (name.empty()) return fail("expected a transform name");
        s.SkipWhitespace();
        if (!s.Consume('(')) return fail("expected '(' after " + std::string(name));
        double v[6];
        int n = 0;
        s.SkipSeparators();
        while (!s.Consume(')')) {
            // The count is tested before v[n] is written, so a seventh argument fails instead of
            // running past the array.
            if (n == 6 || !s.ReadNumber(v[n])) return fail("bad arguments of " + std::string(name));
            ++n;
            s.SkipSeparators();
        }
        SvgTransform t;
        if (name == "matrix" && n == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            t = Translate(v[0], n == 2 ? v[1] : 0.0);
        } else if (name == "scale" && (n == 1 || n == 2)) {
            t = Scale(v[0], n == 2 ? v[1] : v[0]);
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            t = n == 3 ? Rotate(v[0], v[1], v[2]) : Rotate(v[0]);
        } else if (name == "skewX" && n == 1) {
            t = SkewX(v[0]);
        } else if (name == "skewY" && n == 1) {
            t = SkewY(v[0]);
        } else {
            return fail("unknown transform or wrong argument count: " + std::string(name));
        }
        result = result * t;
        s.SkipSeparators();
    }
    // Assigned only after the whole text has been read; a text without entries yields the
    // identity.
    out = result;
    return true;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a source rectangle is fitted into a target one.
enum class SvgFit {
    Stretch,  // fill the target, scaling x and y apart
    Meet,     // uniform scale, the whole source visible, centred
    Slice,    // uniform scale, the target covered, centred
};

// A 2-D affine map in the SVG layout [a c e; b d f; 0 0 1], kept in double so that long transform
// chains and large documents flatten without drift. Used for element transforms and for fitting
// document coordinates into a target rectangle.
struct SvgTransform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static SvgTransform Translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static SvgTransform Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, positive turning +x towards +y, about (cx, cy).
    static SvgTransform Rotate(double degrees, double cx = 0, double cy = 0);
    static SvgTransform SkewX(double degrees);
    static SvgTransform SkewY(double degrees);

    // (A * B) applies B first, then A, as nested SVG transforms do.
    friend SvgTransform operator*(const SvgTransform& l, const SvgTransform& r) {
        return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
                l.b * r.c + l.d * r.d, l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
    }

    Vector2 Apply(Vector2 p) const { return Apply(double(p.x), double(p.y)); }
    Vector2 Apply(double x, double y) const {
        return {float(a * x + c * y + e), float(b * x + d * y + f)};
    }
    double Determinant() const { return a * d - b * c; }
    // Largest stretch of the linear part; used to turn a document tolerance into a local one.
    double MaxScale() const;
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }

    // Maps source onto target. With flipY the source's top (its y minimum, as SVG documents
    // have it) lands on the target's y maximum, which is the top of a texture whose row 0 is
    // the bottom.
    static SvgTransform FitRect(const Rect& source, const Rect& target, SvgFit fit = SvgFit::Meet,
                                bool flipY = false);

    // Parses an SVG transform list ("translate(10) rotate(45 5 5) matrix(...)").
    // On a syntax error returns false and leaves out untouched; error gets a short reason.
    static bool Parse(std::string_view text, SvgTransform& out, std::string* error = nullptr);
};

}  // namespace engine

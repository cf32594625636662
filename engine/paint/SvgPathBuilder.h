#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/paint/SvgTransform.h"

namespace engine {

// How finely curves become polylines. Tolerance bounds the distance between a curve and its
// chords; a density, when set, also spaces vertices along every segment, straight ones included
// (outlines drawn as splines follow straight edges only when these carry enough points).
struct SvgFlattenOptions {
    float tolerance = 0.25f;       // document units
    float verticesPerUnit = 0.0f;  // 0: curves by tolerance only, straight segments kept whole
    int maxSegmentsPerCurve = 4096;
    size_t maxPoints = 4'000'000;  // for a whole document; beyond it points are dropped
};

// One subpath as a polyline in document coordinates. A closed contour does not repeat its
// first point at the end.
struct SvgContour {
    std::vector<Vector2> points;
    bool closed = false;
};

// Turns absolute drawing commands into flattened contours, applying a transform after flattening
// (with the tolerance scaled so it holds in document units).
class SvgPathBuilder {
public:
    SvgPathBuilder(const SvgFlattenOptions& options, const SvgTransform& transform,
                   size_t* pointBudget = nullptr);

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void QuadTo(double x1, double y1, double x, double y);
    void CubicTo(double x1, double y1, double x2, double y2, double x, double y);
    // Endpoint form, as in path data; rotation in degrees.
    void ArcTo(double rx, double ry, double rotation, bool largeArc, bool sweep, double x,
               double y);
    void Close();
    // A whole closed ellipse starting at angle 0, turning towards +y.
    void AddEllipse(double cx, double cy, double rx, double ry);

    double CurrentX() const { return curX_; }
    double CurrentY() const { return curY_; }
    bool BudgetExceeded() const { return budgetExceeded_; }

    // Ends the open subpath; contours of fewer than two points are dropped.
    std::vector<SvgContour> Finish();

private:
    void StartIfNeeded();
    void Emit(double x, double y);
    void EndContour();
    int SegmentsForLength(double localLength) const;
    int CurveSegments(double byTolerance, double localLength) const;

    SvgFlattenOptions options_;
    SvgTransform transform_;
    double localTolerance_;
    double scale_;
    size_t ownBudget_;
    size_t* budget_;
    bool budgetExceeded_ = false;

    std::vector<SvgContour> contours_;
    SvgContour current_;
    bool open_ = false;
    double startX_ = 0, startY_ = 0, curX_ = 0, curY_ = 0;
};

// Reads SVG path data ("M10 10 h20 a5 5 0 1 0 10 0 z") into the builder. On a syntax error the
// contours read so far stay (as SVG renderers draw up to the error) and false is returned.
bool SvgParsePathData(std::string_view data, SvgPathBuilder& builder, std::string* error = nullptr);

}  // namespace engine

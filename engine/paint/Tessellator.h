#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/paint/SvgDocument.h"

namespace engine {

// A flat triangle mesh. Every triangle has a positive signed area in the input's coordinate
// system (counter-clockwise with y up; clockwise on screen for y-down SVG coordinates).
struct TriangleMesh2D {
    std::vector<Vector2> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    bool empty() const { return indices.empty(); }
    size_t triangleCount() const { return indices.size() / 3; }
    double Area() const;
};

// Turns filled contours into triangles by ear clipping. Nested contours become outer boundaries
// or holes as the fill rule decides (contours are expected not to cross one another; crossing
// input still gives triangles, only not an exact fill). Duplicate and collinear points are
// removed first; degenerate input gives an empty mesh.
class Tessellator {
public:
    static TriangleMesh2D Fill(const std::vector<SvgContour>& contours,
                               SvgFillRule rule = SvgFillRule::NonZero);
    static TriangleMesh2D Fill(const SvgShape& shape) {
        return Fill(shape.contours, shape.fillRule);
    }

    // Closed polylines for outlines: closed contours repeat their first point at the end,
    // open ones stay open; duplicate consecutive points are dropped.
    static std::vector<std::vector<Vector2>> Outlines(const std::vector<SvgContour>& contours);

    // Ear clipping of one simple polygon (either winding) without holes; indices into points.
    static std::vector<uint32_t> Triangulate(const std::vector<Vector2>& polygon);
};

}  // namespace engine

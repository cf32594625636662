#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/paint/SvgTransform.h"

namespace engine {

class Texture2D;
class Mesh;
struct RgbaBuffer;

enum class LineType {
    Continuous,  // one polyline through all points
    Discrete,    // independent segments: points 0-1, 2-3, ...
};

enum class LineJoin {
    Weld,  // mitred corners (falling back to round at very sharp turns)
    Round,
};

// A textured line of some width through 2-D points: drawn into a texture (anti-aliased) or built
// as a mesh. Along the line the texture repeats every lineWidth * textureScale units (a dot
// texture with a textureScale of 2 gives a dotted line with a dot every two widths); with a
// textureScale of 0 it stretches once over the whole line. Across the line it spans 0..1.
class VectorLine {
public:
    VectorLine(std::string name, std::vector<Vector2> points, std::shared_ptr<Texture2D> texture,
               float width, LineType type = LineType::Continuous, LineJoin joins = LineJoin::Weld);

    std::string name;
    std::vector<Vector2> points;
    std::shared_ptr<Texture2D> texture;  // none: solid colour
    float lineWidth = 1;
    float textureScale = 0;
    Color color{1, 1, 1, 1};
    int layer = 0;
    LineType lineType = LineType::Continuous;
    LineJoin joins = LineJoin::Weld;
    // A continuous line whose end joins its start (set by a looping spline).
    bool closed = false;

    // Replaces the points with a Catmull-Rom spline through the control points, sampled into
    // `segments` segments (segments + 1 points; a loop ends on its start and sets `closed`).
    void MakeSpline(const std::vector<Vector2>& controlPoints, int segments, bool loop);

    // Total length of the drawn segments.
    float Length() const;

    // Draws over the target with alpha blending; points go through toPixels first and the width
    // scales with it. False (logged) for an empty or unreadable target.
    bool Draw(Texture2D& target, const SvgTransform& toPixels = {}) const;
    bool Draw(RgbaBuffer& target, const SvgTransform& toPixels = {}) const;

    // A flat mesh in the z = 0 plane facing -z: positions, UVs as above, the line colour per
    // vertex, one submesh. nullptr when the line has nothing to draw.
    std::shared_ptr<Mesh> BuildMesh() const;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/paint/SvgPathBuilder.h"
#include "engine/paint/SvgTransform.h"

namespace engine {

enum class SvgFillRule { NonZero, EvenOdd };

enum class SvgElementKind { Path, Rect, Circle, Ellipse, Line, Polygon, Polyline };

// One drawable element of a document, flattened: its contours are polylines in document
// coordinates (the root's user space, i.e. viewBox units), with every group transform applied.
struct SvgShape {
    SvgElementKind kind = SvgElementKind::Path;
    std::string id;
    bool filled = true;      // false for fill="none"
    Color fill{0, 0, 0, 1};  // alpha includes fill-opacity and the opacities above it
    SvgFillRule fillRule = SvgFillRule::NonZero;
    SvgTransform transform;  // element to document
    std::vector<SvgContour> contours;
};

// A parsed SVG document: the drawable elements in document order (groups flattened away) and the
// root's size. Parsing never throws; unknown elements are skipped and noted in warnings (and the
// log), broken markup is refused with an error.
class SvgDocument {
public:
    static std::optional<SvgDocument> Parse(std::string_view text,
                                            const SvgFlattenOptions& options = {},
                                            std::string* error = nullptr);

    // Root width and height in user units (the viewBox size when the root gives none).
    float width = 0, height = 0;
    // The root's viewBox, or (0, 0, width, height) when it has none.
    Rect viewBox{0, 0, 0, 0};
    bool hasViewBox = false;

    std::vector<SvgShape> shapes;
    std::vector<std::string> warnings;
    // True when the document needed more points than SvgFlattenOptions::maxPoints allowed.
    bool truncated = false;

    const SvgShape* FindById(std::string_view id) const;
    // Maps document coordinates to the root viewport (0..width, 0..height), as the viewBox says.
    SvgTransform ViewBoxToViewport() const;
};

}  // namespace engine

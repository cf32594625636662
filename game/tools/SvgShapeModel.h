#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/paint/SvgDocument.h"

// One element of a shape's SVG document with the zone data its id carries:
// name '.' step ['.' subStep] ['-' plate], "l" marking the long-plate version.
class SvgShapeModel {
public:
    std::string svgShapeName;
    int32_t step = 0;
    int32_t subStep = 0;
    bool isLongNailPlate = false;
    std::shared_ptr<const engine::SvgShape> pathElement;
    // The outline, one point list per contour, in document coordinates.
    std::vector<std::vector<engine::Vector2>> svgPathList;
    std::shared_ptr<const engine::SvgShape> circleElement;
    std::shared_ptr<const engine::SvgShape> ellipseElement;

    void AnalysisPathElementAction(std::shared_ptr<const engine::SvgShape> element);
    void AnalysisCircleElementAction(std::shared_ptr<const engine::SvgShape> element);
    void AnalysisEllipseElementAction(std::shared_ptr<const engine::SvgShape> element);
    // Reads the zone data from an element id. A step or sub-part that is not a number counts
    // as 0 (logged).
    void AnalysisBaseInfoWith(const std::string& id);

private:
    void TakeOutline(const engine::SvgShape& element);
};

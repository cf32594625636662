/*
 * Turns one SVG element into a zone record: its non-empty contours become point lists and its id
 * is split into name, step, sub-step and plate kind. The three public element methods differ only
 * in which pointer they keep, and all go through TakeOutline. A null element leaves the record
 * untouched.
 */
#include "game/tools/SvgShapeModel.h"

#include <charconv>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Empty pieces are kept, so "a..b" gives three parts and an empty text gives one. The result
// therefore has at least one entry, which makes pieces[0] valid below.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

int32_t Number(const std::string& text, const std::string& id) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12a", an empty part and an overflowing value all
    // give 0.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Log::Get("SvgShapeModel")
            .warning("id '{}': '{}' is not a zone number; taken as 0", id, text);
        return 0;
    }
    return value;
}

}  // namespace

// "heart.2.1-l" gives name heart, step 2, sub-step 1 and the long plate. An id without a dot sets
// neither name nor step, and fields the id does not carry keep their values.
void SvgShapeModel::AnalysisBaseInfoWith(const std::string& id) {
    const std::vector<std::string> pieces = Split(id, '-');
    const std::vector<std::string> parts = Split(pieces[0], '.');
    if (parts.size() >= 2) {
        svgShapeName = parts[0];
        step = Number(parts[1], id);
        if (parts.size() == 3) subStep = Number(parts[2], id);
    }
    if (pieces.size() >= 2) isLongNailPlate = pieces[1] == "l";
}

void SvgShapeModel::TakeOutline(const SvgShape& element) {
    // Cleared first, so a second element replaces the outline instead of adding to it.
    svgPathList.clear();
    for (const SvgContour& c : element.contours)
        if (!c.points.empty()) svgPathList.push_back(c.points);
    AnalysisBaseInfoWith(element.id);
}

void SvgShapeModel::AnalysisPathElementAction(std::shared_ptr<const SvgShape> element) {
    if (!element) return;
    pathElement = element;
    TakeOutline(*element);
}

void SvgShapeModel::AnalysisCircleElementAction(std::shared_ptr<const SvgShape> element) {
    if (!element) return;
    circleElement = element;
    TakeOutline(*element);
}

void SvgShapeModel::AnalysisEllipseElementAction(std::shared_ptr<const SvgShape> element) {
    if (!element) return;
    ellipseElement = element;
    TakeOutline(*element);
}

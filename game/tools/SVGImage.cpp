/*
 * DrawInto fits the document's view box into the whole buffer with its proportions kept, and
 * reports false while the component is inactive or has no document.
 */
#include "game/tools/SVGImage.h"

#include "engine/paint/ShapeRasterizer.h"
#include "game/tools/SvgVectorAsset.h"

using namespace engine;

bool SVGImage::DrawInto(RgbaBuffer& target) const {
    const SvgDocument* doc = sprite ? sprite->document() : nullptr;
    if (!doc || !isActiveAndEnabled()) return false;
    Rect to{0, 0, float(target.width), float(target.height)};
    return ShapeRasterizer::DrawDocument(
        target, *doc, SvgTransform::FitRect(doc->viewBox, to, SvgFit::Meet, true));
}

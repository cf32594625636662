#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/paint/SvgDocument.h"
#include "engine/paint/SvgTransform.h"

namespace engine {

class Texture2D;

// A plain RGBA8 image, rows stored first to last (for texture data, row 0 is the bottom).
struct RgbaBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    RgbaBuffer() = default;
    RgbaBuffer(int w, int h, Color32 fill = Color32{0, 0, 0, 0});
    Color32 At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Per-pixel coverage (0..1) of filled outlines, computed exactly per pixel from the signed area
// each edge sweeps (so anti-aliasing is by coverage, not by sampling).
struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float At(int x, int y) const { return coverage[size_t(y) * size_t(width) + size_t(x)]; }
    double Sum() const;
};

enum class RasterBlend {
    AlphaOver,  // source over what is there
    Replace,    // colour and alpha (times coverage) replace what is there where coverage > 0
};

// Draws SVG shapes, zone masks and dotted outlines into textures or plain buffers. Coordinates
// are pixels: pixel (x, y) covers [x, x+1] x [y, y+1], y counting rows of the buffer. The given
// transform maps contour coordinates to those pixels (see SvgTransform::FitRect; pass flipY to
// see a y-down document upright in a texture whose row 0 is the bottom). Zero-size or oversized
// targets are refused with a logged error.
class ShapeRasterizer {
public:
    // Largest target (in pixels) accepted.
    static constexpr int64_t kMaxPixels = int64_t(1) << 26;

    static bool Coverage(const std::vector<SvgContour>& contours, SvgFillRule rule,
                         const SvgTransform& toPixels, int width, int height, CoverageMask& out);

    static bool FillShape(RgbaBuffer& target, const std::vector<SvgContour>& contours,
                          SvgFillRule rule, Color color, const SvgTransform& toPixels,
                          RasterBlend blend = RasterBlend::AlphaOver);
    static bool FillShape(Texture2D& target, const std::vector<SvgContour>& contours,
                          SvgFillRule rule, Color color, const SvgTransform& toPixels,
                          RasterBlend blend = RasterBlend::AlphaOver);

    // Every filled shape of the document in its own colour, in document order (a preview).
    static bool DrawDocument(RgbaBuffer& target, const SvgDocument& doc,
                             const SvgTransform& toPixels);
    static bool DrawDocument(Texture2D& target, const SvgDocument& doc,
                             const SvgTransform& toPixels);

    // A zone mask: white, alpha = coverage of the union of the shapes (their fill colours and
    // "none" do not matter: a zone is its area). nullptr for a bad size.
    static std::shared_ptr<Texture2D> ZoneMask(const std::vector<const SvgShape*>& shapes,
                                               int width, int height, const SvgTransform& toPixels);

    // Dot centres every `spacing` along a polyline. A closed outline spreads round(length /
    // spacing) dots evenly around its loop; an open one puts them at 0, spacing, 2 spacing...
    static std::vector<Vector2> DotPositions(const std::vector<Vector2>& polyline, bool closed,
                                             float spacing);
    // Anti-aliased dots of `radius` pixels along the outline (points mapped by toPixels first,
    // so spacing is in pixels). Returns the number of dots drawn, or -1 on bad arguments.
    static int DrawDottedOutline(RgbaBuffer& target, const std::vector<Vector2>& polyline,
                                 bool closed, float radius, float spacing, Color color,
                                 const SvgTransform& toPixels = {});
    static int DrawDottedOutline(Texture2D& target, const std::vector<Vector2>& polyline,
                                 bool closed, float radius, float spacing, Color color,
                                 const SvgTransform& toPixels = {});
};

}  // namespace engine

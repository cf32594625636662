/*
 * Parses SVG text into a flat list of filled shapes whose outlines are flattened to contours.
 * Parse loads the XML, checks the root and hands it to a Reader, which settles the viewBox and
 * size first because percentages depend on them. The Reader then walks the tree recursively,
 * passing each element a copy of its parent's style with its own properties applied on top.
 * Drawable elements are turned into outlines through a path builder, and one point budget is
 * shared by the whole document. Malformed XML or a wrong root fails the parse, while problems
 * inside the document become warnings and the walk goes on.
 */
#include "engine/paint/SvgDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/paint/SvgNumberScanner.h"
#include "engine/paint/SvgPaint.h"

namespace engine {

namespace {

// Bounds the recursion between ReadChildren and ReadElement, so that deep nesting cannot exhaust
// the call stack.
constexpr int kMaxDepth = 256;

// Inherited state while walking the tree.
struct Style {
    SvgPaint fill{};
    // Inherited by replacement: a child's value takes the place of its parent's, unlike opacity,
    // which multiplies.
    double fillOpacity = 1;
    double opacity = 1;  // product of the opacities of the element and its ancestors
    SvgFillRule fillRule = SvgFillRule::NonZero;
    // Accumulated from the root down to this element.
    SvgTransform transform;
    bool hidden = false;
};

// Returns a view into the same characters. The unsigned char casts matter because isspace is
// undefined for negative values, which bytes of UTF-8 text can be where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

// Strips only the literal prefix svg:, so elements under another prefix keep it and end up
// reported as unsupported.
std::string_view LocalName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    if (name.rfind("svg:", 0) == 0) name.remove_prefix(4);
    return name;
}

// These draw nothing themselves but pass their style and transform on to their children.
bool IsContainer(std::string_view n) {
    return n == "g" || n == "a" || n == "switch" || n == "svg";
}

// Elements that never draw by themselves; skipped quietly.
bool IsNonRendering(std::string_view n) {
    // Children of these are not visited either, so shapes inside defs or clipPath do not reach the
    // shape list.
    static const char* kNames[] = {
        "title",   "desc",           "metadata",       "defs",   "symbol", "clipPath", "mask",
        "pattern", "linearGradient", "radialGradient", "marker", "filter", "style",    "script"};
    for (const char* k : kNames)
        if (n == k) return true;
    return false;
}

// Holds the state of one parse: the document being filled, the flattening options and the points
// left. It keeps a reference to the document, which must outlive it.
class Reader {
public:
    Reader(SvgDocument& doc, const SvgFlattenOptions& options)
        : doc_(doc), options_(options), budget_(options.maxPoints) {}

    void Warn(std::string message) {
        // Capped so a hostile document cannot flood the log or fill memory with messages.
        if (doc_.warnings.size() >= 100) return;
        Log::Get("SvgDocument").warning("{}", message);
        doc_.warnings.push_back(std::move(message));
    }

    // The order matters: the viewBox comes first, then the size, which can be a percentage of it,
    // then the children, whose percentages use the final viewBox.
    void ReadRoot(const pugi::xml_node& root) {
        double vb[4];
        int n = 0;
        if (auto a = root.attribute("viewBox")) {
            SvgNumberScanner s(a.value());
            s.SkipSeparators();
            while (n < 4 && s.ReadNumber(vb[n])) ++n, s.SkipSeparators();
            // Four numbers with a positive width and height are required, since later code scales
            // by dividing by them. Anything less is treated as if there were no viewBox.
            if (n == 4 && vb[2] > 0 && vb[3] > 0) {
                doc_.viewBox = Rect{float(vb[0]), float(vb[1]), float(vb[2]), float(vb[3])};
                doc_.hasViewBox = true;
            } else {
                Warn("ignored a malformed viewBox");
            }
        }
        double w = 0, h = 0;
        // With a viewBox 200 wide, a width of 50% becomes 100, and a missing or unreadable width
        // becomes 200. Without a viewBox both cases give 0.
        bool hasW = ReadLength(root, "width", w, doc_.hasViewBox ? doc_.viewBox.width : 0);
        bool hasH = ReadLength(root, "height", h, doc_.hasViewBox ? doc_.viewBox.height : 0);
        if (!hasW) w = doc_.hasViewBox ? doc_.viewBox.width : 0;
        if (!hasH) h = doc_.hasViewBox ? doc_.viewBox.height : 0;
        doc_.width = float(std::max(0.0, w));
        doc_.height = float(std::max(0.0, h));
        if (!doc_.hasViewBox) doc_.viewBox = Rect{0, 0, doc_.width, doc_.height};
        Style style;
        ApplyPresentation(root, style, style);
        if (!style.hidden) ReadChildren(root, style, 1);
    }

private:
    double PercentBase(const char* name) const {
        const Rect& vb = doc_.viewBox;
        if (!std::strcmp(name, "x") || !std::strcmp(name, "width") || !std::strcmp(name, "cx") ||
            !std::strcmp(name, "rx") || !std::strcmp(name, "x1") || !std::strcmp(name, "x2"))
            return vb.width;
        if (!std::strcmp(name, "y") || !std::strcmp(name, "height") || !std::strcmp(name, "cy") ||
            !std::strcmp(name, "ry") || !std::strcmp(name, "y1") || !std::strcmp(name, "y2"))
            return vb.height;
        // Lengths tied to neither axis, such as a circle's r, use the normalised diagonal. A 300 x
        // 400 viewBox gives sqrt(0.5 * 250000), about 353.6, so r = 10% is about 35.4.
        return std::sqrt(0.5 * (vb.width * vb.width + vb.height * vb.height));
    }

    // A length attribute with an optional unit; false when absent or unreadable.
    bool ReadLength(const pugi::xml_node& n, const char* name, double& out, double percentBase) {
        auto a = n.attribute(name);
        if (!a) return false;
        std::string_view text = Trim(a.value());
        SvgNumberScanner s(text);
        double v;
        if (!s.ReadNumber(v)) {
            Warn(std::string("ignored unreadable ") + name + " '" + std::string(text) + "'");
            return false;
        }
        // Whatever follows the number is the unit, so the scanner's position splits the text.
        std::string_view unit = Trim(text.substr(s.Position()));
        // Factor to pixels at 96 per inch: 72pt gives 72 * 96 / 72 = 96. The font-relative units
        // use fixed factors because no font size is tracked.
        double k = 1;
        if (unit.empty() || unit == "px")
            k = 1;
        else if (unit == "%")
            k = percentBase / 100.0;
        else if (unit == "pt")
            k = 96.0 / 72.0;
        else if (unit == "pc")
            k = 16;
        else if (unit == "mm")
            k = 96.0 / 25.4;
        else if (unit == "cm")
            k = 96.0 / 2.54;
        else if (unit == "in")
            k = 96;
        else if (unit == "em")
            k = 16;
        else if (unit == "ex")
            k = 8;
        else {
            Warn(std::string("ignored ") + name + " with unknown unit '" + std::string(unit) + "'");
            return false;
        }
        // Written only on success. Callers rely on this to preset a fallback and ignore the return
        // value.
        out = v * k;
        return true;
    }

    // Gives the fallback for both a missing and an unreadable attribute; the latter has already
    // been warned about.
    double Length(const pugi::xml_node& n, const char* name, double fallback = 0) {
        double v = fallback;
        ReadLength(n, name, v, PercentBase(name));
        return v;
    }

    // Changes one field of style and leaves it alone when the value cannot be read, so the value
    // already there stays in force. Unknown property names pass without a warning, as style
    // attributes often carry many that do not affect filling.
    void ApplyProperty(std::string_view name, std::string_view value, const Style& parent,
                       Style& style) {
        value = Trim(value);
        if (value == "inherit") return;
        if (name == "fill") {
            if (auto p = SvgPaint::Parse(value)) {
                style.fill = *p;
            } else {
                Warn("unsupported fill '" + std::string(value) + "', inherited fill kept");
            }
        } else if (name == "fill-opacity" || name == "opacity") {
            double v;
            if (!SvgParseNumber(value, v)) {
                Warn("ignored unreadable " + std::string(name));
                return;
            }
            // Out-of-range values are pulled in rather than rejected: 1.5 counts as 1.
            v = std::clamp(v, 0.0, 1.0);
            if (name == "opacity") {
                // Opacity accumulates down the tree: 0.5 inside a group of 0.5 gives 0.25. It ends
                // up in each shape's own alpha, so overlapping shapes in a translucent group show
                // through one another.
                style.opacity = parent.opacity * v;
            } else {
                style.fillOpacity = v;
            }
        } else if (name == "fill-rule") {
            if (value == "evenodd")
                style.fillRule = SvgFillRule::EvenOdd;
            else if (value == "nonzero")
                style.fillRule = SvgFillRule::NonZero;
        } else if (name == "display") {
            if (value == "none") style.hidden = true;
        }
    }

    // Presentation attributes first, then the style attribute, which overrides them.
    void ApplyPresentation(const pugi::xml_node& n, const Style& parent, Style& style) {
        static const char* kProps[] = {"fill", "fill-opacity", "opacity", "fill-rule", "display"};
        for (const char* p : kProps)
            if (auto a = n.attribute(p)) ApplyProperty(p, a.value(), parent, style);
        if (auto a = n.attribute("style")) {
            std::string_view css = a.value();
            while (!css.empty()) {
                size_t semi = css.find(';');
                std::string_view decl = css.substr(0, semi);
                css = semi == std::string_view::npos ? std::string_view{} : css.substr(semi + 1);
                size_t colon = decl.find(':');
                // Skips pieces without a colon, such as the blank left between two semicolons.
                if (colon == std::string_view::npos) continue;
                ApplyProperty(Trim(decl.substr(0, colon)), decl.substr(colon + 1), parent, style);
            }
        }
        if (auto a = n.attribute("transform")) {
            SvgTransform t;
            std::string why;
            if (SvgTransform::Parse(a.value(), t, &why)) {
                // The parent's transform goes on the left and the element's own on the right, the
                // order in which SVG nests coordinate systems. Swapping them would apply a group's
                // offset inside its child's scale.
                style.transform = parent.transform * t;
            } else {
                // An invalid transform disables rendering of the element, as SVG says.
                Warn("element with an invalid transform skipped: " + why);
                style.hidden = true;
            }
        }
    }

    // Text, comments and other nodes that are not elements are passed over. The depth given here
    // is that of the children.
    void ReadChildren(const pugi::xml_node& parent, const Style& style, int depth) {
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            ReadElement(child, style, depth);
        }
    }

    // Handles one element: filter by name, work out the style, then either descend into a
    // container or build a shape. Returning early drops the element together with everything below
    // it.
    void ReadElement(const pugi::xml_node& n, const Style& parentStyle, int depth) {
        std::string_view name = LocalName(n);
        if (IsNonRendering(name)) return;
        if (depth > kMaxDepth) {
            Warn("elements nested deeper than " + std::to_string(kMaxDepth) + " skipped");
            return;
        }
        Style style = parentStyle;
        // Hiding needs no inheritance, because the children of a hidden element are never visited.
        style.hidden = false;
        ApplyPresentation(n, parentStyle, style);
        if (style.hidden) return;
        if (IsContainer(name)) {
            if (name == "svg") {
                double x = Length(n, "x"), y = Length(n, "y");
                // Applied after the element's own transform attribute, so x and y are measured in
                // the coordinate system that attribute sets up.
                style.transform = style.transform * SvgTransform::Translate(x, y);
            }
            ReadChildren(n, style, depth + 1);
            return;
        }
        SvgShape shape;
        if (name == "path")
            shape.kind = SvgElementKind::Path;
        else if (name == "rect")
            shape.kind = SvgElementKind::Rect;
        else if (name == "circle")
            shape.kind = SvgElementKind::Circle;
        else if (name == "ellipse")
            shape.kind = SvgElementKind::Ellipse;
        else if (name == "line")
            shape.kind = SvgElementKind::Line;
        else if (name == "polygon")
            shape.kind = SvgElementKind::Polygon;
        else if (name == "polyline")
            shape.kind = SvgElementKind::Polyline;
        else {
            Warn("skipped unsupported element <" + std::string(n.name()) + ">");
            return;
        }
        shape.id = n.attribute("id").value();
        // A shape with fill none is still stored, just marked unfilled, because a zone mask uses
        // its area whatever the fill.
        shape.filled = !style.fill.none;
        shape.fill = style.fill.color;
        // The three alphas multiply: an opaque colour with fill-opacity 0.5 under a total opacity
        // of 0.5 ends at 0.25.
        shape.fill.a = float(shape.fill.a * style.fillOpacity * style.opacity);
        shape.fillRule = style.fillRule;
        shape.transform = style.transform;
        // Each element gets a fresh builder but the address of the same budget, which makes the
        // point limit one for the document and not one per shape.
        SvgPathBuilder b(options_, style.transform, &budget_);
        if (!BuildGeometry(n, shape.kind, b)) return;
        shape.contours = b.Finish();
        // The truncated flag doubles as a guard, so the warning appears once however many later
        // shapes also hit the limit.
        if (b.BudgetExceeded() && !doc_.truncated) {
            doc_.truncated = true;
            Warn("document exceeds " + std::to_string(options_.maxPoints) +
                 " outline points; the rest is dropped");
        }
        // Shapes without any outline, such as a rect of zero width, are added too and can still be
        // found by id.
        doc_.shapes.push_back(std::move(shape));
    }

    std::string Describe(const pugi::xml_node& n) {
        std::string s = "<" + std::string(n.name());
        if (auto id = n.attribute("id")) s += " id='" + std::string(id.value()) + "'";
        return s + ">";
    }

    // Feeds the element's outline to the builder in its own coordinates. False means the shape is
    // invalid and must not be added; true covers empty geometry as well, which is valid but draws
    // nothing.
    bool BuildGeometry(const pugi::xml_node& n, SvgElementKind kind, SvgPathBuilder& b) {
        switch (kind) {
            case SvgElementKind::Path: {
                std::string why;
                // A syntax error does not discard the path: the segments before it are kept, as
                // SVG asks.
                if (!SvgParsePathData(n.attribute("d").value(), b, &why))
                    Warn(Describe(n) + " path data drawn up to an error: " + why);
                return true;
            }
            case SvgElementKind::Rect: {
                double x = Length(n, "x"), y = Length(n, "y");
                double w = Length(n, "width"), h = Length(n, "height");
                if (w < 0 || h < 0) {
                    Warn(Describe(n) + " with a negative size skipped");
                    return false;
                }
                // Here -1 means not given, which ReadLength leaves in place when an attribute is
                // missing or unreadable. A negative radius in the document is thereby treated the
                // same way.
                double rx = -1, ry = -1;
                ReadLength(n, "rx", rx, PercentBase("rx"));
                ReadLength(n, "ry", ry, PercentBase("ry"));
                if (rx < 0 && ry < 0)
                    rx = ry = 0;
                else if (rx < 0)
                    rx = ry;
                else if (ry < 0)
                    ry = rx;
                // Clamped after the missing radius was copied from the other, so each is limited
                // by its own side. For a 40 x 20 rect with only rx = 30, both start at 30 and end
                // as rx = 20, ry = 10.
                rx = std::min(rx, w / 2);
                ry = std::min(ry, h / 2);
                if (w == 0 || h == 0) return true;  // draws nothing
                if (rx > 0 && ry > 0) {
                    // Starts just right of the top-left corner and runs along the top, right,
                    // bottom and left sides, with a quarter arc at each corner. When a radius is
                    // half the side, the straight piece there has zero length.
                    b.MoveTo(x + rx, y);
                    b.LineTo(x + w - rx, y);
                    b.ArcTo(rx, ry, 0, false, true, x + w, y + ry);
                    b.LineTo(x + w, y + h - ry);
                    b.ArcTo(rx, ry, 0, false, true, x + w - rx, y + h);
                    b.LineTo(x + rx, y + h);
                    b.ArcTo(rx, ry, 0, false, true, x, y + h - ry);
                    b.LineTo(x, y + ry);
                    b.ArcTo(rx, ry, 0, false, true, x + rx, y);
                } else {
                    b.MoveTo(x, y);
                    b.LineTo(x + w, y);
                    b.LineTo(x + w, y + h);
                    b.LineTo(x, y + h);
                }
                b.Close();
                return true;
            }
            case SvgElementKind::Circle:
            case SvgElementKind::Ellipse: {
                double cx = Length(n, "cx"), cy = Length(n, "cy");
                double rx, ry;
                if (kind == SvgElementKind::Circle) {
                    rx = ry = Length(n, "r");
                } else {
                    rx = Length(n, "rx");
                    ry = Length(n, "ry");
                }
                if (rx < 0 || ry < 0) {
                    Warn(Describe(n) + " with a negative radius skipped");
                    return false;
                }
                // A zero radius adds no outline, yet the element still counts as a valid shape.
                if (rx > 0 && ry > 0) b.AddEllipse(cx, cy, rx, ry);
                return true;
            }
            case SvgElementKind::Line:
                // Two points enclose no area, so a line is recorded without contributing any fill.
                b.MoveTo(Length(n, "x1"), Length(n, "y1"));
                b.LineTo(Length(n, "x2"), Length(n, "y2"));
                return true;
            case SvgElementKind::Polygon:
            case SvgElementKind::Polyline: {
                SvgNumberScanner s(n.attribute("points").value());
                std::vector<double> v;
                s.SkipSeparators();
                double x;
                while (s.ReadNumber(x)) {
                    v.push_back(x);
                    s.SkipSeparators();
                }
                // Reading stops at the first thing that is not a number, and the coordinates
                // before it are still used.
                if (!s.AtEnd()) Warn(Describe(n) + " points read up to an error");
                // Seven numbers give three points. Dropping the stray one keeps the pairs below
                // complete.
                if (v.size() % 2) {
                    Warn(Describe(n) + " has an odd number of coordinates; the last is ignored");
                    v.pop_back();
                }
                for (size_t i = 0; i + 1 < v.size(); i += 2) {
                    if (i == 0)
                        b.MoveTo(v[0], v[1]);
                    else
                        b.LineTo(v[i], v[i + 1]);
                }
                // Only a polygon is closed explicitly; a polyline stays open. The empty check
                // avoids closing a contour that was never started.
                if (kind == SvgElementKind::Polygon && !v.empty()) b.Close();
                return true;
            }
        }
        return false;
    }

    SvgDocument& doc_;
    SvgFlattenOptions options_;
    // Outline points left for the document, starting at maxPoints and shared through a pointer by
    // all builders.
    size_t budget_;
};

}  // namespace

// Returns nothing only when the XML is malformed or the root is not svg; error, if given, then
// receives the logged message. A document with warnings still counts as parsed, so callers who
// care should look at warnings and truncated.
std::optional<SvgDocument> SvgDocument::Parse(std::string_view text,
                                              const SvgFlattenOptions& options,
                                              std::string* error) {
    // Logs before moving the text into error, since the string is spent after the move.
    auto fail = [&](std::string why) -> std::optional<SvgDocument> {
        Log::Get("SvgDocument").error("{}", why);
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document xml;
    pugi::xml_parse_result res =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        return fail(std::string("malformed SVG: ") + res.description() + " at offset " +
                    std::to_string(res.offset));
    }
    pugi::xml_node root = xml.document_element();
    // An empty document has no root element and is refused here as well.
    if (!root || LocalName(root) != "svg") return fail("not an SVG document (root is not <svg>)");
    SvgDocument doc;
    Reader reader(doc, options);
    reader.ReadRoot(root);
    return doc;
}

// Linear search in document order, so the first of several shapes with the same id wins. The
// pointer refers into shapes and is valid only while that vector is left unchanged.
const SvgShape* SvgDocument::FindById(std::string_view id) const {
    for (const SvgShape& s : shapes)
        if (s.id == id) return &s;
    return nullptr;
}

SvgTransform SvgDocument::ViewBoxToViewport() const {
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0 || width <= 0 || height <= 0)
        return {};
    // xMidYMid meet: uniform scale, centred.
    double s = std::min(double(width) / viewBox.width, double(height) / viewBox.height);
    // Centres the scaled box and takes out its origin. A 100 x 50 viewBox at 0, 0 in a 200 x 200
    // viewport gives s = min(2, 4) = 2, tx = 0 and ty = (200 - 100) / 2 = 50. With the viewBox
    // starting at x = 10, tx becomes -20.
    double tx = (width - viewBox.width * s) / 2 - viewBox.x * s;
    double ty = (height - viewBox.height * s) / 2 - viewBox.y * s;
    return SvgTransform{s, 0, 0, s, tx, ty};
}

}  // namespace engine

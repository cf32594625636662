/*
 * Parses short SVG texts held in the tests and checks the resulting SvgDocument: fill colours,
 * flattened outlines, sizes, warnings and failures. Most tests go through ParseOk, look a shape up
 * by its id and compare its fill or contour points with values worked out by hand. A LogCapture is
 * created before parsing where messages matter, so that it sees what the parser reports. Malformed
 * texts call SvgDocument::Parse directly, because there the missing result and the error text are
 * what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/paint/SvgDocument.h"

using namespace engine;

namespace {

// Uses EXPECT rather than ASSERT because ASSERT can only return from a void function. After a
// failure the caller goes on with a default document, so it must still check each lookup before
// using it.
SvgDocument ParseOk(const std::string& text, SvgFlattenOptions o = {}) {
    std::string error;
    auto doc = SvgDocument::Parse(text, o, &error);
    EXPECT_TRUE(doc.has_value()) << error;
    return doc ? *doc : SvgDocument{};
}

// The tolerance of 1e-3 is finer than one step of an 8-bit channel, 1 / 255 or about 0.0039, so a
// colour that is off by a single step fails.
void ExpectColor(const Color& c, float r, float g, float b, float a, const std::string& what) {
    EXPECT_NEAR(c.r, r, 1e-3) << what;
    EXPECT_NEAR(c.g, g, 1e-3) << what;
    EXPECT_NEAR(c.b, b, 1e-3) << what;
    EXPECT_NEAR(c.a, a, 1e-3) << what;
}

}  // namespace

TEST(SvgDocument, FillsAreInheritedAndOverridden) {
    LogCapture capture;
    SvgDocument doc =
        ParseOk(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <rect id="default" width="1" height="1"/>
      <g fill="red">
        <rect id="inherits" width="1" height="1"/>
        <g style="fill:#00f">
          <circle id="styled" r="1"/>
          <ellipse id="short-hex" rx="1" ry="1" fill="#0f0"/>
          <path id="attr-loses-to-style" d="M0 0 L1 0 L1 1 Z" fill="white" style="fill: rgb(255, 128, 0)"/>
        </g>
        <path id="none" d="M0 0 L1 0 L1 1 Z" fill="none"/>
        <path id="percent" d="M0 0 L1 0 L1 1 Z" fill="rgb(100%, 50%, 0%)"/>
        <path id="bad-keeps-inherited" d="M0 0 L1 0 L1 1 Z" fill="url(#gradient)"/>
        <path id="named" d="M0 0 L1 0 L1 1 Z" fill="Navy"/>
        <path id="inherit" d="M0 0 L1 0 L1 1 Z" fill="inherit"/>
      </g>
      <g opacity="0.5" fill="#ffffff"><rect id="faded" width="1" height="1" fill-opacity="0.5"/></g>
    </svg>)svg");
    struct Case {
        const char* id;
        bool filled;
        float r, g, b, a;
    };
    // A style property beats the fill attribute on the same element, and both beat what the group
    // hands down. The url() fill cannot be used as a colour, so that path keeps the group's red
    // and a warning is logged. In "percent", 50% must come out as 0.5: rounding it to a byte first
    // would give 128 / 255 = 0.502 and fail. For "faded" the group's opacity and the rect's
    // fill-opacity multiply, 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"default", true, 0, 0, 0, 1},
        {"inherits", true, 1, 0, 0, 1},
        {"styled", true, 0, 0, 1, 1},
        {"short-hex", true, 0, 1, 0, 1},
        {"attr-loses-to-style", true, 1, 128 / 255.0f, 0, 1},
        {"none", false, 0, 0, 0, 0},
        {"percent", true, 1, 0.5f, 0, 1},
        {"bad-keeps-inherited", true, 1, 0, 0, 1},
        {"named", true, 0, 0, 128 / 255.0f, 1},
        {"inherit", true, 1, 0, 0, 1},
        {"faded", true, 1, 1, 1, 0.25f},
    };
    for (const Case& c : cases) {
        const SvgShape* s = doc.FindById(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->filled, c.filled) << c.id;
        ExpectColor(s->fill, c.r, c.g, c.b, c.a, c.id);
    }
    EXPECT_TRUE(capture.Contains("url(#gradient)", LogLevel::Warning));
}

TEST(SvgDocument, GroupTransformsNestAndApplyToPoints) {
    SvgDocument doc = ParseOk(R"svg(<svg viewBox="0 0 100 100">
      <g transform="translate(100,0)">
        <g transform="scale(2)">
          <rect id="r" x="1" y="1" width="1" height="1"/>
        </g>
        <polygon id="p" points="0,0 10,0 10,10" transform="rotate(90)"/>
      </g>
    </svg>)svg");
    const SvgShape* r = doc.FindById("r");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->contours.size(), 1u);
    const auto& pts = r->contours[0].points;
    ASSERT_EQ(pts.size(), 4u);
    // The inner transform applies first: corner (1, 1) is scaled to (2, 2) and then moved to (102,
    // 2). The opposite order would give (1 + 100) * 2 = 202 for x. The closing corner is not
    // repeated, hence four points.
    const float expected[4][2] = {{102, 2}, {104, 2}, {104, 4}, {102, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pts[i].x, expected[i][0], 1e-4);
        EXPECT_NEAR(pts[i].y, expected[i][1], 1e-4);
    }
    const SvgShape* p = doc.FindById("p");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->contours.size(), 1u);
    EXPECT_TRUE(p->contours[0].closed);
    Vector2 last = p->contours[0].points.back();  // (10, 10) rotated by 90, then moved
    EXPECT_NEAR(last.x, 90, 1e-4);
    EXPECT_NEAR(last.y, 10, 1e-4);
}

TEST(SvgDocument, BasicShapesGiveTheirOutlines) {
    SvgFlattenOptions o;
    o.tolerance = 0.01f;
    SvgDocument doc = ParseOk(R"svg(<svg width="10cm" height="200px">
      <circle id="c" cx="50" cy="40" r="10"/>
      <ellipse id="e" cx="0" cy="0" rx="20" ry="5"/>
      <rect id="rounded" x="0" y="0" width="40" height="20" rx="30"/>
      <line id="l" x1="1" y1="2" x2="3" y2="4"/>
      <polyline id="pl" points="0 0 5 5 10 0 7"/>
      <circle id="zero" r="0"/>
      <rect id="negative" width="-1" height="4"/>
    </svg>)svg",
                              o);
    // At 96 pixels per inch and 2.54 cm per inch, 10 cm is about 377.95 pixels. Without a viewBox
    // attribute, viewBox takes its width from the document.
    EXPECT_NEAR(doc.width, 10 * 96 / 2.54f, 1e-2);
    EXPECT_EQ(doc.height, 200);
    EXPECT_FALSE(doc.hasViewBox);
    EXPECT_EQ(doc.viewBox.width, doc.width);

    const SvgShape* c = doc.FindById("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, SvgElementKind::Circle);
    ASSERT_EQ(c->contours.size(), 1u);
    EXPECT_TRUE(c->contours[0].closed);
    EXPECT_NEAR(c->contours[0].points[0].x, 60, 1e-4);  // starts at angle 0
    // The vertices themselves lie on the true circle; flattening error appears only along the
    // chords between them.
    for (Vector2 q : c->contours[0].points) EXPECT_NEAR(std::hypot(q.x - 50, q.y - 40), 10, 1e-3);

    const SvgShape* e = doc.FindById("e");
    ASSERT_NE(e, nullptr);
    for (Vector2 q : e->contours[0].points) EXPECT_NEAR(q.x * q.x / 400 + q.y * q.y / 25, 1, 1e-3);

    // rx alone sets ry too; both clamp to half the size, so the ends are half circles.
    const SvgShape* r = doc.FindById("rounded");
    ASSERT_NE(r, nullptr);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Vector2 q : r->contours[0].points) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // An rx of 30 is too large for a 40 by 20 rect. Whatever the clamped corners look like, the
    // outline must still reach all four sides and not pass them.
    EXPECT_NEAR(minX, 0, 1e-3);
    EXPECT_NEAR(maxX, 40, 1e-3);
    EXPECT_NEAR(minY, 0, 1e-3);
    EXPECT_NEAR(maxY, 20, 1e-3);

    const SvgShape* l = doc.FindById("l");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->contours.size(), 1u);
    EXPECT_FALSE(l->contours[0].closed);
    EXPECT_EQ(l->contours[0].points.size(), 2u);

    const SvgShape* pl = doc.FindById("pl");
    ASSERT_NE(pl, nullptr);
    EXPECT_FALSE(pl->contours[0].closed);
    EXPECT_EQ(pl->contours[0].points.size(), 3u);  // the odd coordinate is dropped

    // A zero radius keeps the shape, without contours, while a negative width yields no shape at
    // all.
    ASSERT_NE(doc.FindById("zero"), nullptr);
    EXPECT_TRUE(doc.FindById("zero")->contours.empty());
    EXPECT_EQ(doc.FindById("negative"), nullptr);
}

TEST(SvgDocument, ViewBoxMapsToTheViewport) {
    SvgDocument doc = ParseOk(R"svg(<svg width="200" height="100" viewBox="-100 0 400 200"/>)svg");
    EXPECT_TRUE(doc.hasViewBox);
    EXPECT_EQ(doc.viewBox.x, -100);
    EXPECT_EQ(doc.viewBox.width, 400);
    // The scale is 200 / 400 = 0.5 and the offset 50, so x = -100 maps to -50 + 50 = 0 and x = 300
    // to 150 + 50 = 200. Both rectangles are 2:1, so no spare room has to be distributed.
    SvgTransform t = doc.ViewBoxToViewport();
    Vector2 a = t.Apply(Vector2{-100, 0}), b = t.Apply(Vector2{300, 200});
    EXPECT_NEAR(a.x, 0, 1e-4);
    EXPECT_NEAR(a.y, 0, 1e-4);
    EXPECT_NEAR(b.x, 200, 1e-4);
    EXPECT_NEAR(b.y, 100, 1e-4);
    // Without width and height the viewBox gives the size.
    SvgDocument sized = ParseOk(R"svg(<svg viewBox="0 0 1024 512"/>)svg");
    EXPECT_EQ(sized.width, 1024);
    EXPECT_EQ(sized.height, 512);
}

TEST(SvgDocument, UnknownAndHiddenElementsAreSkipped) {
    LogCapture capture;
    SvgDocument doc = ParseOk(R"svg(<svg xmlns:svg="http://www.w3.org/2000/svg"
        xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">
      <title>shape</title>
      <defs><path id="in-defs" d="M0 0 L1 1"/></defs>
      <sodipodi:namedview/>
      <text id="t">hello</text>
      <svg:path id="prefixed" d="M0 0 L1 0 L1 1 Z"/>
      <g display="none"><path id="hidden" d="M0 0 L1 1"/></g>
      <path id="bad-transform" d="M0 0 L1 1" transform="spin(3)"/>
      <path id="kept" d="M0 0 L1 0 L1 1 Z"/>
    </svg>)svg");
    // The svg: prefix does not stop an element from being recognised. A transform that cannot be
    // parsed drops its path instead of leaving it in the wrong place.
    ASSERT_EQ(doc.shapes.size(), 2u);
    EXPECT_EQ(doc.shapes[0].id, "prefixed");
    EXPECT_EQ(doc.shapes[1].id, "kept");
    EXPECT_TRUE(capture.Contains("<text>", LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("sodipodi:namedview", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("<title>"));
    // Three elements account for the count: the namedview, the text and the path with the bad
    // transform. The title, the defs content and the hidden group are skipped without a warning.
    EXPECT_EQ(doc.warnings.size(), 3u);
}

TEST(SvgDocument, MalformedInputIsAnErrorNotACrash) {
    LogCapture capture;
    for (const char* text :
         {"", "<svg><g></svg>", "<html/>", "not xml at all", "<svg", "<?xml version=\"1.0\"?>"}) {
        // Declared inside the loop so that a message from an earlier text cannot satisfy the check
        // for a later one.
        std::string error;
        EXPECT_FALSE(SvgDocument::Parse(text, {}, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_GE(capture.Count(LogLevel::Error), 6u);

    // Deep nesting and oversized output are cut short, not fatal.
    std::string deep = "<svg>";
    for (int i = 0; i < 2000; ++i) deep += "<g>";
    deep += "<path d='M0 0 L1 1'/>";
    for (int i = 0; i < 2000; ++i) deep += "</g>";
    deep += "</svg>";
    SvgDocument d = ParseOk(deep);
    // Parsing succeeds, but the path sits below 2000 groups, past the depth the parser follows, so
    // it is left out and a warning remains.
    EXPECT_TRUE(d.shapes.empty());
    EXPECT_FALSE(d.warnings.empty());

    SvgFlattenOptions o;
    o.maxPoints = 100;
    SvgDocument big = ParseOk(R"svg(<svg><circle r="1000"/><circle r="1000"/></svg>)svg", o);
    EXPECT_TRUE(big.truncated);
    size_t total = 0;
    // Sums over both circles because maxPoints is one budget for the whole document, not an
    // allowance for each shape.
    for (auto& s : big.shapes)
        for (auto& c : s.contours) total += c.points.size();
    EXPECT_LE(total, 100u);
}

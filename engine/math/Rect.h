/*
 * Stores a rectangle as one corner and a size, and works out its edges on demand. Width and height
 * may be negative: the edge getters sort each pair, and the containment and overlap tests use
 * those sorted edges, while position, size and equality use the raw fields. With x = 10 and width
 * = -4 the rect spans 6 to 10, yet position still reports 10.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2-D rectangle: position (x, y) is the minimum corner, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    float xMin() const { return Mathf::Min(x, x + width); }
    float yMin() const { return Mathf::Min(y, y + height); }
    float xMax() const { return Mathf::Max(x, x + width); }
    float yMax() const { return Mathf::Max(y, y + height); }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Setters keep the opposite edge where it is.
    void SetXMin(float v) {
        // The far edge is read before x changes, since xMax depends on x. With x = 2 and width =
        // 6, SetXMin(5) keeps the edge at 8 and makes the width 3.
        float mx = xMax();
        x = v;
        width = mx - x;
    }
    void SetYMin(float v) {
        float my = yMax();
        y = v;
        height = my - y;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    void SetCenter(Vector2 c) {
        // Uses the current size, so set the size first when changing both.
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const {
        // A rect with zero width or height contains no point, as its two edges coincide.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool Contains(Vector3 p) const { return Contains(Vector2{p.x, p.y}); }
    // Open overlap: rects that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        // A zero-size rect strictly inside another still counts as overlapping.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // Point to [0, 1] coordinates inside the rect (clamped) and back.
    static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x),
                Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }
    static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
    }

    // Exact comparison of the raw fields: the same area stored with a negative width is not equal.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine

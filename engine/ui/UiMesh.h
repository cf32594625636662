#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct UiVertex {
    Vector3 position;  // in the graphic's local space
    Color color = Color::white;
    Vector2 uv;
};

// The triangles a Graphic fills for drawing, in its local rect space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVertex(Vector2 p, Color c, Vector2 uv) {
        vertices.push_back({Vector3{p.x, p.y, 0}, c, uv});
        return uint32_t(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // An axis-aligned quad from `min` to `max` with the uv rectangle uvMin..uvMax.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c) {
        const uint32_t a = AddVertex(min, c, uvMin);
        const uint32_t b = AddVertex({min.x, max.y}, c, {uvMin.x, uvMax.y});
        const uint32_t d = AddVertex(max, c, uvMax);
        const uint32_t e = AddVertex({max.x, min.y}, c, {uvMax.x, uvMin.y});
        AddTriangle(a, b, d);
        AddTriangle(d, e, a);
    }
};

}  // namespace engine

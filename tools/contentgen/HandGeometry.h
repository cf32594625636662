#pragma once

// Small helpers for the generated 3-D content: a mesh builder that writes the engine's
// "*.mesh.json" format, and the JSON pieces of templates, materials and animation clips.
// Everything is deterministic: numbers are rounded before they are written.

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace contentgen {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::ordered_json;

inline double Round(double v, double step = 1e-5) {
    const double r = std::round(v / step) * step;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

inline Json Vec(Vector3 v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}
inline Json Quat(Quaternion q) {
    return Json::array({Round(q.x, 1e-6), Round(q.y, 1e-6), Round(q.z, 1e-6), Round(q.w, 1e-6)});
}
// "#RRGGBB" as the [r, g, b, a] a material or a field takes; white when malformed.
Json ColorFromHex(const std::string& hex);

// Triangles are given with the side they face (outward); the builder winds them clockwise seen
// from that side, as the engine's front faces are.
class MeshBuilder {
public:
    int Add(Vector3 p, Vector3 n, Vector2 uv = {0, 0}) {
        positions.push_back(p);
        normals.push_back(n.normalized());
        uvs.push_back(uv);
        return int(positions.size()) - 1;
    }
    void Tri(int a, int b, int c, Vector3 outward) {
        const Vector3 n = Vector3::Cross(positions[size_t(b)] - positions[size_t(a)],
                                         positions[size_t(c)] - positions[size_t(a)]);
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Outward from the vertices' own normals.
    void Tri(int a, int b, int c) {
        Tri(a, b, c, normals[size_t(a)] + normals[size_t(b)] + normals[size_t(c)]);
    }
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    int triangleCount() const { return int(indices.size() / 3); }

    // A tube along +y: rings of an ellipse (rx, rz) at the given heights and scales, `sides`
    // around. Optionally closed at both ends by fans (flat caps).
    void Tube(const std::vector<float>& heights, const std::vector<float>& scales, float rx,
              float rz, int sides, Vector3 offset = {}, bool capStart = false, bool capEnd = false);

    std::string ToJson(const std::string& name) const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
};

// One object of a template.
struct Node {
    std::string name;
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1, 1, 1};
    bool active = true;
    std::string tag;
    Json layer;
    Json components = Json::array();
    std::vector<Node> children;

    Node& Child(Node n) {
        children.push_back(std::move(n));
        return children.back();
    }
    // A mesh filter and renderer (and optionally a mesh collider) for a mesh and a material.
    Node& WithMesh(const std::string& mesh, const std::string& material, bool collider = false);
    Node& With(const std::string& type, Json fields = Json::object());
    Json ToJson() const;
};

// The outline of nail-plate shape 1..5 ("jiapian001".."jiapian005"; others give shape 1) in
// the plates' texture space: u across the nail, v from the cuticle (0) to the free edge (1),
// counter-clockwise. Masks of a plate's area can be drawn from it.
std::vector<Vector2> NailPlateOutline(int shape);
// How much of the texel at (u, v) of a `size`-texel mask lies on plate `shape`: 1 inside its
// outline, 0 outside, with one texel of soft edge.
float NailPlateCoverage(int shape, float u, float v, int size);

// An animation-clip curve of local Euler angles: keys of (time, x, y, z).
Json EulerCurve(const std::string& path, const std::vector<std::vector<float>>& keys);

}  // namespace contentgen

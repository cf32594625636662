/*
 * Builds mesh geometry and object trees in memory and turns them into the JSON text that the
 * generators write. Tube appends vertices and triangles to the builder's shared arrays, which
 * MeshBuilder::ToJson then flattens; nodes gather components through With and are written
 * recursively by Node::ToJson. Geometry, transforms, colours and curve keys are rounded on the way
 * out. The nail coverage test stands apart: it measures a point against an outline that it keeps
 * between calls.
 */
#include "tools/contentgen/HandGeometry.h"

#include <algorithm>
#include <numbers>

namespace contentgen {

// Two hex digits become a fraction of 255: "#E9B999" gives 0.9137, 0.7255, 0.6 and alpha 1. A
// wrong length or a missing '#' makes the whole colour white.
Json ColorFromHex(const std::string& hex) {
    auto channel = [&](size_t at) -> double {
        if (hex.size() < at + 2) return 1.0;
        try {
            return Round(std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0, 1e-4);
        } catch (...) {
            // A pair that does not parse affects its own channel only: "#zz0000" becomes 1, 0, 0.
            return 1.0;
        }
    };
    if (hex.size() != 7 || hex[0] != '#') return Json::array({1, 1, 1, 1});
    return Json::array({channel(1), channel(3), channel(5), 1});
}

// Needs a scale for every height, at least one side and non-zero radii, and at least one height
// when a cap is asked for. Heights should ascend, as the normals and the cap directions rely on
// it.
void MeshBuilder::Tube(const std::vector<float>& heights, const std::vector<float>& scales,
                       float rx, float rz, int sides, Vector3 offset, bool capStart, bool capEnd) {
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    std::vector<int> previous;
    for (size_t r = 0; r < heights.size(); ++r) {
        std::vector<int> ring;
        for (int s = 0; s < sides; ++s) {
            const float a = twoPi * float(s) / float(sides);
            const float k = scales[r];
            const Vector3 p{rx * k * std::cos(a), heights[r], rz * k * std::sin(a)};
            // Ellipse normal; tapering rings lean it along the tube.
            Vector3 n{std::cos(a) / rx, 0, std::sin(a) / rz};
            // Inner rings take their slope from both neighbours. For the customer's arm the radius
            // grows by 0.01 over a height of 0.6, so the normal leans down by 0.01 / 0.6 of its
            // length. The check on dh avoids dividing by zero, and Add normalizes the result.
            if (r + 1 < heights.size() && r > 0) {
                const float dk = (scales[r + 1] - scales[r - 1]) * rx;
                const float dh = heights[r + 1] - heights[r - 1];
                if (dh > 0) n.y = -dk / dh * n.magnitude();
            } else if (r > 0 && scales[r] < 0.05f) {
                n = Vector3{0, 1, 0};
            }
            ring.push_back(Add(p + offset, n, {float(s) / float(sides), float(r)}));
        }
        if (!previous.empty())
            for (int s = 0; s < sides; ++s) {
                // The modulo closes the ring: with 8 sides, vertex 7 joins vertex 0. Winding comes
                // from the vertex normals, not from the order given here.
                const int s1 = (s + 1) % sides;
                Quad(previous[size_t(s)], previous[size_t(s1)], ring[size_t(s1)], ring[size_t(s)]);
            }
        previous = std::move(ring);
    }
    // The cap has its own copy of the ring, because sharing the side's vertices would blend the
    // flat normal with the side normals and soften the edge.
    auto cap = [&](size_t r, float dir) {
        const Vector3 n{0, dir, 0};
        const int centre = Add(Vector3{0, heights[r], 0} + offset, n);
        std::vector<int> ring;
        for (int s = 0; s < sides; ++s) {
            const float a = twoPi * float(s) / float(sides);
            ring.push_back(Add(
                Vector3{rx * scales[r] * std::cos(a), heights[r], rz * scales[r] * std::sin(a)} +
                    offset,
                n));
        }
        for (int s = 0; s < sides; ++s)
            Tri(centre, ring[size_t(s)], ring[size_t((s + 1) % sides)], n);
    };
    if (capStart) cap(0, -1);
    if (capEnd) cap(heights.size() - 1, 1);
}

std::string MeshBuilder::ToJson(const std::string& name) const {
    Json j;
    j["name"] = name;
    Json v = Json::array(), n = Json::array(), uv = Json::array();
    // The three arrays run in parallel, one entry of each per Add, so vertices must not be pushed
    // into one of them directly.
    for (size_t i = 0; i < positions.size(); ++i) {
        for (float c : {positions[i].x, positions[i].y, positions[i].z}) v.push_back(Round(c));
        for (float c : {normals[i].x, normals[i].y, normals[i].z}) n.push_back(Round(c, 1e-4));
        for (float c : {uvs[i].x, uvs[i].y}) uv.push_back(Round(c));
    }
    j["vertices"] = std::move(v);
    j["normals"] = std::move(n);
    j["uv"] = std::move(uv);
    j["submeshes"] = Json::array({indices});
    return j.dump() + "\n";
}

Node& Node::WithMesh(const std::string& mesh, const std::string& material, bool collider) {
    With("MeshFilter", {{"sharedMesh", mesh}});
    With("MeshRenderer", {{"sharedMaterials", Json::array({material})}});
    if (collider) With("MeshCollider", {{"sharedMesh", mesh}});
    return *this;
}

// Repeated calls append in order and never replace an earlier component of the same type.
Node& Node::With(const std::string& type, Json fields) {
    Json c;
    c["type"] = type;
    if (!fields.empty()) c["fields"] = std::move(fields);
    components.push_back(std::move(c));
    return *this;
}

// Only values that differ from the defaults are written, so an untouched node is just its name. A
// layer counts as unset when null, so layer 0 is still written. Children keep the order in which
// they were added.
Json Node::ToJson() const {
    Json j;
    j["name"] = name;
    if (!active) j["active"] = false;
    if (!tag.empty()) j["tag"] = tag;
    if (!layer.is_null()) j["layer"] = layer;
    if (position != Vector3{0, 0, 0}) j["position"] = Vec(position);
    if (rotation != Quaternion::identity) j["rotation"] = Quat(rotation);
    if (scale != Vector3{1, 1, 1}) j["scale"] = Vec(scale);
    if (!components.empty()) j["components"] = components;
    if (!children.empty()) {
        Json c = Json::array();
        for (const Node& n : children) c.push_back(n.ToJson());
        j["children"] = std::move(c);
    }
    return j;
}

float NailPlateCoverage(int shape, float u, float v, int size) {
    // Outlines are cached: masks ask for every texel.
    static std::vector<Vector2> outlines[6];
    // Slot 0 stays empty, since shapes outside 1 to 5 fall back to 1. The slots are filled without
    // a lock, so calls belong on one thread.
    const int s = shape < 1 || shape > 5 ? 1 : shape;
    if (outlines[s].empty()) outlines[s] = NailPlateOutline(s);
    const std::vector<Vector2>& outline = outlines[s];
    bool inside = false;
    float d2 = 1e9f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i];
        // Even-odd test: each edge crossed to the right of the point flips the flag. The first
        // condition also rules out level edges, so the division never meets a zero.
        if ((b.y > v) != (a.y > v) && u < (a.x - b.x) * (v - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
        const Vector2 ab = b - a, ap = Vector2{u, v} - a;
        // Clamping keeps the nearest point on the edge itself rather than on its extension; the
        // small floor covers an edge of no length.
        const float t = std::clamp(
            (ap.x * ab.x + ap.y * ab.y) / std::max(1e-12f, ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        const float dx = ap.x - t * ab.x, dy = ap.y - t * ab.y;
        d2 = std::min(d2, dx * dx + dy * dy);
    }
    const float d = (inside ? 1.0f : -1.0f) * std::sqrt(d2);
    // The distance becomes texels, and the outline itself scores 0.5. With size 64, a point 1/128
    // inside reaches 1 and one 1/128 outside reaches 0.
    return std::clamp(0.5f + d * float(size), 0.0f, 1.0f);
}

// Each key becomes one row, and the path names the joint below the object that holds the animator,
// such as "Body/Head".
Json EulerCurve(const std::string& path, const std::vector<std::vector<float>>& keys) {
    Json k = Json::array();
    for (const auto& key : keys) {
        Json row = Json::array();
        for (float v : key) row.push_back(Round(v, 1e-4));
        k.push_back(std::move(row));
    }
    return Json{{"path", path}, {"property", "localEulerAngles"}, {"keys", std::move(k)}};
}

}  // namespace contentgen

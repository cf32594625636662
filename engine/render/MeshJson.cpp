/*
 * Turns mesh JSON text into a Mesh and back. Parse hands the parsed document to Build, which reads
 * the flat arrays through Numbers and Indices; these throw ParseError at the first bad value, and
 * Parse turns that, or a library exception, into a message and a null result. Vertices are read
 * first because their count is what the later arrays and indices are checked against. Write puts
 * out the same keys, leaving out normals, uv, uv2 and colors when they are empty.
 */
#include "engine/render/MeshJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Thrown by the helpers and by Build, caught in Parse; the message reaches the caller's error
// string unchanged.
struct ParseError {
    std::string message;
};

// Flat number array of `stride`-sized groups; `count` (when not negative) is the required group
// count.
std::vector<float> Numbers(const json& doc, const char* key, size_t stride, long count) {
    const json& a = doc.at(key);
    if (!a.is_array()) throw ParseError{std::string("\"") + key + "\" is not an array"};
    // With stride 3, 12 numbers make 4 groups and 13 are refused.
    if (a.size() % stride != 0)
        throw ParseError{std::string("\"") + key + "\" length is not a multiple of " +
                         std::to_string(stride)};
    // A negative count skips this check; the vertices use that, since they set the count for the
    // rest.
    if (count >= 0 && a.size() / stride != size_t(count))
        throw ParseError{std::string("\"") + key + "\" has " + std::to_string(a.size() / stride) +
                         " entries for " + std::to_string(count) + " vertices"};
    std::vector<float> out;
    out.reserve(a.size());
    for (const json& v : a) {
        if (!v.is_number()) throw ParseError{std::string("\"") + key + "\" holds a non-number"};
        float f = v.get<float>();
        // Tested after the conversion because a number like 1e300 is finite as a double but
        // overflows a float.
        if (!std::isfinite(f))
            throw ParseError{std::string("\"") + key + "\" holds a non-finite number"};
        out.push_back(f);
    }
    return out;
}

// Relies on Numbers having checked the length, as leftover values would be dropped silently. Nine
// numbers become three vectors, the second from f[3], f[4] and f[5].
std::vector<Vector3> Vec3s(const std::vector<float>& f) {
    std::vector<Vector3> out(f.size() / 3);
    for (size_t i = 0; i < out.size(); ++i) out[i] = {f[3 * i], f[3 * i + 1], f[3 * i + 2]};
    return out;
}

std::vector<Vector2> Vec2s(const std::vector<float>& f) {
    std::vector<Vector2> out(f.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = {f[2 * i], f[2 * i + 1]};
    return out;
}

std::vector<int> Indices(const json& list, size_t vertexCount, size_t submesh) {
    const std::string where = "submesh " + std::to_string(submesh);
    if (!list.is_array()) throw ParseError{where + " is not an array"};
    if (list.size() % 3 != 0) throw ParseError{where + " is not a whole number of triangles"};
    std::vector<int> out;
    out.reserve(list.size());
    for (const json& v : list) {
        // 1.0 is stored as a floating-point value, so it is refused too, though it is whole.
        if (!v.is_number_integer()) throw ParseError{where + " holds a non-integer index"};
        long long i = v.get<long long>();
        // With 4 vertices, 0 to 3 pass; with none, any index is refused.
        if (i < 0 || size_t(i) >= vertexCount)
            throw ParseError{where + " index " + std::to_string(i) + " out of range"};
        out.push_back(int(i));
    }
    return out;
}

// Fills the mesh step by step and returns it only at the end, so a throw on the way drops the
// partly built mesh along with its shared_ptr.
std::shared_ptr<Mesh> Build(const json& doc) {
    if (!doc.is_object()) throw ParseError{"not a JSON object"};
    if (!doc.contains("vertices")) throw ParseError{"no \"vertices\""};
    // contains() comes first because operator[] with a missing key on a const json is undefined
    // behaviour, not an insertion.
    if (!doc.contains("submeshes") || !doc["submeshes"].is_array())
        throw ParseError{"no \"submeshes\" array"};

    auto mesh = std::make_shared<Mesh>();
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) throw ParseError{"\"name\" is not a string"};
        mesh->name = doc["name"].get<std::string>();
    }
    std::vector<Vector3> vertices = Vec3s(Numbers(doc, "vertices", 3, -1));
    // Taken before the move below empties the vector.
    const long n = long(vertices.size());
    mesh->SetVertices(std::move(vertices));
    if (doc.contains("uv")) mesh->SetUV(Vec2s(Numbers(doc, "uv", 2, n)));
    if (doc.contains("uv2")) mesh->SetUV2(Vec2s(Numbers(doc, "uv2", 2, n)));
    if (doc.contains("colors")) {
        std::vector<float> f = Numbers(doc, "colors", 4, n);
        std::vector<Color> colors(f.size() / 4);
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = {f[4 * i], f[4 * i + 1], f[4 * i + 2], f[4 * i + 3]};
        mesh->SetColors(std::move(colors));
    }
    const json& subs = doc["submeshes"];
    mesh->SetSubMeshCount(int(subs.size()));
    for (size_t s = 0; s < subs.size(); ++s)
        mesh->SetTriangles(Indices(subs[s], size_t(n), s), int(s), false);
    // Recalculated normals come from the faces, so this has to wait until the triangles are set.
    if (doc.contains("normals"))
        mesh->SetNormals(Vec3s(Numbers(doc, "normals", 3, n)));
    else
        mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    if (doc.contains("blendShapes")) {
        const json& shapes = doc["blendShapes"];
        if (!shapes.is_array()) throw ParseError{"\"blendShapes\" is not an array"};
        for (const json& shape : shapes) {
            if (!shape.is_object() || !shape.contains("name") || !shape["name"].is_string() ||
                !shape.contains("deltaVertices"))
                throw ParseError{"a blend shape needs \"name\" and \"deltaVertices\""};
            std::string shapeName = shape["name"].get<std::string>();
            // Looks among the shapes added so far, so the second of two equal names refuses the
            // whole mesh.
            if (shapeName.empty() || mesh->GetBlendShapeIndex(shapeName) >= 0)
                throw ParseError{"blend shape name \"" + shapeName + "\" is empty or repeated"};
            std::vector<Vector3> dv = Vec3s(Numbers(shape, "deltaVertices", 3, n));
            std::vector<Vector3> dn;
            // dn stays empty when the key is absent; when present it must cover all n vertices,
            // like deltaVertices.
            if (shape.contains("deltaNormals")) dn = Vec3s(Numbers(shape, "deltaNormals", 3, n));
            mesh->AddBlendShape(std::move(shapeName), std::move(dv), std::move(dn));
        }
    }
    return mesh;
}

template <class Doc>
void PutVec3s(Doc& doc, const char* key, const std::vector<Vector3>& v) {
    // A default Doc is null, so starting from array() makes an empty list come out as [] and not
    // as null.
    Doc a = Doc::array();
    for (const Vector3& p : v) a.push_back(p.x), a.push_back(p.y), a.push_back(p.z);
    doc[key] = std::move(a);
}

template <class Doc>
void PutVec2s(Doc& doc, const char* key, const std::vector<Vector2>& v) {
    Doc a = Doc::array();
    for (const Vector2& p : v) a.push_back(p.x), a.push_back(p.y);
    doc[key] = std::move(a);
}

}  // namespace

std::shared_ptr<Mesh> MeshJson::Parse(std::string_view text, std::string* error) {
    // The last two arguments mean no callback and no exceptions: bad syntax gives a discarded
    // value instead of a throw.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "malformed JSON";
        return nullptr;
    }
    try {
        return Build(doc);
    } catch (const ParseError& e) {
        if (error) *error = e.message;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    }
    // Build returns a mesh or throws, so this is reached only after one of the handlers.
    return nullptr;
}

std::string MeshJson::Write(const Mesh& mesh) {
    using Doc = nlohmann::ordered_json;
    // ordered_json keeps keys in insertion order, so the order of the statements below is the
    // order in the text.
    Doc doc;
    doc["name"] = mesh.name;
    PutVec3s(doc, "vertices", mesh.vertices());
    // An empty array would fail Parse's count check on a mesh with vertices; without the key,
    // Parse recalculates the normals.
    if (!mesh.normals().empty()) PutVec3s(doc, "normals", mesh.normals());
    if (!mesh.uv().empty()) PutVec2s(doc, "uv", mesh.uv());
    if (!mesh.uv2().empty()) PutVec2s(doc, "uv2", mesh.uv2());
    if (!mesh.colors().empty()) {
        Doc a = Doc::array();
        for (const Color& c : mesh.colors())
            a.push_back(c.r), a.push_back(c.g), a.push_back(c.b), a.push_back(c.a);
        doc["colors"] = std::move(a);
    }
    // Stays an array even with no submeshes, which Parse requires.
    Doc subs = Doc::array();
    for (int s = 0; s < mesh.subMeshCount(); ++s) subs.push_back(mesh.GetTriangles(s));
    doc["submeshes"] = std::move(subs);
    if (mesh.blendShapeCount() > 0) {
        Doc shapes = Doc::array();
        for (int i = 0; i < mesh.blendShapeCount(); ++i) {
            const BlendShape& b = *mesh.GetBlendShape(i);
            Doc shape;
            shape["name"] = b.name;
            PutVec3s(shape, "deltaVertices", b.deltaVertices);
            PutVec3s(shape, "deltaNormals", b.deltaNormals);
            shapes.push_back(std::move(shape));
        }
        doc["blendShapes"] = std::move(shapes);
    }
    return doc.dump();
}

}  // namespace engine

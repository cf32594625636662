#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

// The content format of meshes, "*.mesh.json" (written by the content generator):
//
//   {
//     "name": "jiapian001",                    optional; the mesh's name
//     "vertices": [x, y, z, x, y, z, ...],      required; flat, three numbers per vertex
//     "normals": [x, y, z, ...],                optional; recalculated from the faces when absent
//     "uv": [u, v, ...],                        optional; two numbers per vertex
//     "uv2": [u, v, ...],                       optional
//     "colors": [r, g, b, a, ...],              optional; four numbers in [0, 1] per vertex
//     "submeshes": [[i, j, k, ...], ...],       required; one index list per submesh, triangles
//                                               wound clockwise seen from the front
//     "blendShapes": [                          optional
//       {"name": "Press", "deltaVertices": [x, y, z, ...], "deltaNormals": [x, y, z, ...]}
//     ]                                         deltas per vertex; "deltaNormals" optional
//   }
//
// Every array length must fit the vertex count and every index must name a vertex; anything
// else is refused as a whole with a message (no half-loaded mesh).
class MeshJson {
public:
    // Null (and `error` set) for malformed input.
    static std::shared_ptr<Mesh> Parse(std::string_view text, std::string* error);
    static std::string Write(const Mesh& mesh);
};

}  // namespace engine

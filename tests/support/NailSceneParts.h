#pragma once

// Pieces the nail-scene fixtures build from: a plate mesh, solid textures and files written into
// a test's own content folder.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace lqtest {

// An n x n grid over [-half, half]^2 in the local x-y plane facing local -z, bulging towards -z
// by `bend` in the middle (z = -bend * (1 - (x / half)^2)); UV = grid position.
inline std::shared_ptr<engine::Mesh> PlateMesh(int n, float half, float bend = 0.0f) {
    auto m = std::make_shared<engine::Mesh>("Plate");
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = -half + 2 * half * float(i) / float(n);
            const float y = -half + 2 * half * float(j) / float(n);
            const float r = x / half;
            v.push_back({x, y, -bend * (1 - r * r)});
            uv.push_back({float(i) / float(n), float(j) / float(n)});
        }
    std::vector<int> t;
    auto id = [&](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            t.insert(t.end(), {id(i, j), id(i, j + 1), id(i + 1, j + 1)});
            t.insert(t.end(), {id(i, j), id(i + 1, j + 1), id(i + 1, j)});
        }
    m->SetVertices(v);
    m->SetUV(uv);
    m->SetTriangles(t);
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline std::shared_ptr<engine::Texture2D> SolidTexture(int w, int h, engine::Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->SetPixels32(std::vector<engine::Color32>(size_t(w) * size_t(h), c));
    t->Apply();
    return t;
}

// Writes `bytes` at `path` below `root`, making the folders on the way.
inline void WriteTestFile(const std::filesystem::path& root, const std::string& path,
                          const std::string& bytes) {
    const std::filesystem::path file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Writes `texture` as a PNG at `path` below `root`.
inline void WriteTestTexture(const std::filesystem::path& root, const std::string& path,
                             const engine::Texture2D& texture) {
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(texture);
    WriteTestFile(root, path, std::string(png.begin(), png.end()));
}

}  // namespace lqtest

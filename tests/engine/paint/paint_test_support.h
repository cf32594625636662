#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace painttest {

using namespace engine;

// A w x h quad in the x-y plane centred on the origin, facing -z, UVs over [0, 1].
inline std::shared_ptr<Mesh> Quad(float w, float h) {
    auto m = std::make_shared<Mesh>("Quad");
    m->SetVertices(
        {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetNormals(std::vector<Vector3>(4, Vector3::back));
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

// A curved plate: an n x n grid over [-1, 1]^2 bent along x (z = bend * x^2), UV = grid position.
// Each cell is split along its (i, j)-(i+1, j+1) diagonal.
struct Plate {
    int n;
    float bend;
    Vector3 At(int i, int j) const {
        float x = -1 + 2 * float(i) / float(n), y = -1 + 2 * float(j) / float(n);
        return {x, y, bend * x * x};
    }
    std::shared_ptr<Mesh> Build() const {
        auto m = std::make_shared<Mesh>("Plate");
        std::vector<Vector3> v;
        std::vector<Vector2> uv;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                v.push_back(At(i, j));
                uv.push_back({float(i) / float(n), float(j) / float(n)});
            }
        std::vector<int> t;
        auto id = [&](int i, int j) { return j * (n + 1) + i; };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                t.insert(t.end(), {id(i, j), id(i + 1, j), id(i + 1, j + 1)});
                t.insert(t.end(), {id(i, j), id(i + 1, j + 1), id(i, j + 1)});
            }
        m->SetVertices(v);
        m->SetUV(uv);
        m->SetTriangles(t);
        m->RecalculateNormals();
        return m;
    }
    // Local surface point at texture coordinates (u, v), as the triangles interpolate it.
    Vector3 Surface(float u, float v) const {
        float gu = u * float(n), gv = v * float(n);
        int i = std::min(n - 1, int(gu)), j = std::min(n - 1, int(gv));
        float fu = gu - float(i), fv = gv - float(j);
        Vector3 p00 = At(i, j), p10 = At(i + 1, j), p01 = At(i, j + 1), p11 = At(i + 1, j + 1);
        if (fu >= fv) return p00 + (p10 - p00) * fu + (p11 - p10) * fv;
        return p00 + (p01 - p00) * fv + (p11 - p01) * fu;
    }
};

inline std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(size_t(w) * size_t(h), c));
    t->Apply();
    return t;
}

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lifecycle::DestroyAll();
        SurfaceMap::ClearCache();
    }
    void TearDown() override {
        Lifecycle::DestroyAll();
        SurfaceMap::ClearCache();
    }

    // An object drawing `mesh` with a layer of w x h starting from `fill` (no source).
    PaintableTexture* Layer(std::shared_ptr<Mesh> mesh, int w, int h,
                            Color fill = Color{0, 0, 0, 0}, const char* name = "Layer") {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        auto* pt = go->AddComponent<PaintableTexture>();
        pt->width = w;
        pt->height = h;
        pt->SetColor(fill);
        EXPECT_TRUE(pt->Activate());
        return pt;
    }

    static std::vector<uint8_t> Bytes(PaintableTexture& pt) {
        auto px = std::as_const(*pt.current()).GetRawTextureData();
        return {px.begin(), px.end()};
    }
};

}  // namespace painttest

/*
 * Gives the raster tests a shared quad mesh, a material helper and a fixture with a ready camera
 * and render target. SetUp builds an empty scene, a test adds quads to it and renders, and Pixel()
 * reads the result back from the target. The world origin falls on the corner between pixels 7 and
 * 8, so a world coordinate plus 8 gives its pixel, with row 0 at the bottom. Tests that need a
 * second clean scene call SetUp again, which replaces the camera and the target.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color32.
// The casts matter because a stream would print uint8_t values as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace rastertest {

using namespace engine;

// A w x h quad in the x-y plane centred on the origin, facing a camera that looks down +z.
inline std::shared_ptr<Mesh> Quad(float w, float h) {
    auto m = std::make_shared<Mesh>("Quad");
    // Corners run bottom left, top left, top right, bottom right. The blend shape test relies on
    // indices 2 and 3 being the right edge.
    m->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetNormals(std::vector<Vector3>(4, Vector3::back));
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

inline std::shared_ptr<Material> Unlit(Color c, const char* shader = "Unlit/Texture") {
    auto m = std::make_shared<Material>(Shader::Find(shader));
    m->SetColor(c);
    return m;
}

// Small scenes drawn into a render texture by an orthographic camera at z = -10 whose view maps
// one world unit to one pixel, origin at the target's centre.
class SceneTest : public ::testing::Test {
protected:
    static constexpr int W = 16, H = 16;

    void SetUp() override {
        Lifecycle::DestroyAll();
        SortingLayer::ResetForTests();
        target = std::make_shared<RenderTexture>(W, H, 24);
        cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = true;
        // The size is half the view height, so 8 makes the view 16 units high for 16 rows.
        camera->orthographicSize = H / 2.0f;
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        camera->targetTexture = target;
    }
    void TearDown() override {
        Lifecycle::DestroyAll();
        // A test may have made its own target active, and that target goes away with the fixture.
        RenderTexture::active = nullptr;
        SortingLayer::ResetForTests();
    }

    MeshRenderer* AddQuad(const char* name, Vector3 pos, float w, float h,
                          std::shared_ptr<Material> mat) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Quad(w, h));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(mat));
        return r;
    }

    Color32 Pixel(int x, int y) const {
        const auto px = target->colorBuffer();
        const uint8_t* p = &px[(size_t(y) * W + x) * 4];
        return Color32{p[0], p[1], p[2], p[3]};
    }

    std::shared_ptr<RenderTexture> target;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};


}  // namespace rastertest

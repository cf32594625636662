#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ToolTestScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/PaperToolTypes.h"
#include "support/TestWorld.h"

namespace papertest {

using namespace engine;
using tooltest::FakeFreeModeView;
using tooltest::FakeProcessController;

// A w x h quad in the local x-y plane centred on the origin, facing -z, UVs 0..1; optionally with
// one blend shape.
inline std::shared_ptr<Mesh> Quad(float w, float h, bool withBlendShape = false) {
    auto m = std::make_shared<Mesh>("Quad");
    m->SetVertices(
        {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetNormals(std::vector<Vector3>(4, Vector3::back));
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    if (withBlendShape) m->AddBlendShape("Peel", std::vector<Vector3>(4, Vector3{0, 0, -0.5f}));
    return m;
}

inline std::shared_ptr<Texture2D> Image(int w, int h, const std::function<Color32(int, int)>& fn) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(fn(x, y));
    t->SetPixels32(px);
    t->Apply();
    return t;
}

inline Color32 Texel(const std::shared_ptr<Texture>& t, int x, int y) {
    return t->GetTexelView().At(x, y);
}

// The tools' nail scene plus a private content folder that each test fills with the images and
// templates its tool loads.
class PaperToolTest : public tooltest::ToolTestScene {
protected:
    void SetUp() override {
        ToolTestScene::SetUp();
        Screen::SetSize(kScreenW, kScreenH);  // other fixtures may leave another size
        RegisterPaperToolTypes();
        content_ = lqtest::FreshTestFolder("lq_paper");
        savedRoots_ = Resources::roots();
        UseContent({content_});
    }
    void TearDown() override {
        ToolTestScene::TearDown();
        UseContent(savedRoots_);
        Screen::SetSize(kScreenW, kScreenH);
        std::filesystem::remove_all(content_);
    }
    // Only this test's folder is searched; what was loaded before is dropped both ways.
    static void UseContent(std::vector<std::filesystem::path> roots) {
        Resources::UnloadAll();
        Resources::SetRoots(std::move(roots));
        ResourcesManager::Initalize();
    }

    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }

    void PutFile(const std::string& rel, const std::string& bytes) {
        const auto file = content_ / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void PutPng(const std::string& rel, const std::shared_ptr<Texture2D>& t) {
        auto bytes = t->EncodeToPNG();
        PutFile(rel, std::string(bytes.begin(), bytes.end()));
    }

    // A layer object under `parent` drawing `mesh` with a w x h paintable starting from `fill`.
    static GameObject* LayerObject(const std::string& name, Transform* parent,
                                   std::shared_ptr<Mesh> mesh, int w, int h, Color fill) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        auto* p = go->AddComponent<PaintableTexture>();
        p->width = w;
        p->height = h;
        p->SetColor(fill);
        return go;
    }

    // A gesture record of `finger` at screen point `pos`.
    static Gesture At(int finger, Vector2 pos, bool overUi = false) {
        Gesture g;
        g.fingerIndex = finger;
        g.position = pos;
        g.startPosition = pos;
        g.isOverGui = overUi;
        return g;
    }

    std::filesystem::path content_;
    std::vector<std::filesystem::path> savedRoots_;
};

}  // namespace papertest

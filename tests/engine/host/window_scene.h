#pragma once

// Small scenes for the host tests: an orthographic camera that maps one world unit to one pixel
// with the origin in the middle of the screen, and flat-coloured quads.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include <gtest/gtest.h>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Shader.h"

namespace hosttest {

using namespace engine;

inline Camera* AddPixelCamera(int screenHeight, Color clear) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = screenHeight / 2.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = clear;
    return camera;
}

// A w x h quad facing the camera, centred on `position`.
inline GameObject* AddQuad(const char* name, Vector3 position, float w, float h, Color color) {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices(
        {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
    material->SetColor(color);
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

inline std::string Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

// Pixel (x, y from the bottom) of a decoded RGB or RGBA image stored bottom row first.
inline std::string RgbAt(const PngImage& image, int x, int y) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * image.channels];
    return Rgb(p[0], p[1], p[2]);
}

inline bool ReadPng(const std::filesystem::path& file, PngImage& image, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return PngCodec::Decode(bytes, image, /*bottomFirst=*/true, /*forceAlpha=*/false, &error);
}

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lq-host-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A clean engine state per test, with the data folder in a fresh temporary folder.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Application::SetPersistentDataPath((temp.path() / "data").string());
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Lifecycle::DestroyAll();
        FrameStages::Clear();
        Application::ResetForTests();
        Screen::ResetForTests();
    }
    TempDir temp;
};

}  // namespace hosttest

#pragma once

// A small headless nail scene for the tool tests: a camera above the hand looking down, a finger
// bone with the nail plate (child 0: a curved square with UVs 0..1, mesh filter, renderer and
// mesh collider on layer 0) and the bare nail (child 1), fakes of the free-design screen and of a
// step controller, a brush rig (model with press and swipe blend shapes, brush point with a
// sphere collider) and scripted touches in screen pixels.
//
// Geometry: the camera at (0, 10, 0) looks straight down (orthographic, 1 world unit = 200 px on
// a 200 x 400 screen), screen x runs along world +x and screen y along world +z. The plate spans
// x and z in [-kPlateHalf, kPlateHalf] around the origin, bulging up by up to kPlateBend in its
// middle; texture u runs along +x and v along +z; its reversed forward axis points up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScript.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenManager.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/BrushToolTypes.h"
#include "support/NailSceneParts.h"
#include "support/TestWorld.h"

namespace tooltest {

using namespace engine;

// The free-design screen as the tools see it, counting the calls.
class FakeFreeModeView : public View, public IFreeModeView {
public:
    int showNext = 0, hideNextCount = 0, showUndo = 0, unloadBaseMap = 0;
    void ShowNext() override { ++showNext; }
    void hideNext() override { ++hideNextCount; }
    void ShowUndoBtn() override { ++showUndo; }
    void UnLoadBaseMapSelectWidget() override { ++unloadBaseMap; }
};

// A step controller, counting the calls.
class FakeProcessController : public Behaviour, public IPorcessController {
public:
    int currentFingerNumber = 0;
    bool freeMode = false;
    int finishSponge = 0, finishSvg = 0, finishModel = 0, finishFinger = 0, nakedNail = 0;
    int GetCurrentFingerNumber() const override { return currentFingerNumber; }
    bool IsFreeMode() const override { return freeMode; }
    void FinishModelAnimation() override { ++finishModel; }
    void FinishCurrentFingerAnimationAction() override { ++finishFinger; }
    void UpdateNakedNailObjectAction() override { ++nakedNail; }
    void FinishSpongePaintingAction() override { ++finishSponge; }
    void FinishSvgShapePaintingAction() override { ++finishSvg; }
};

// An n x n grid over [-half, half]^2 in the local x-y plane facing local -z, bulging towards -z
// by `bend` in the middle (z = -bend * (1 - (x / half)^2)); UV = grid position.
inline std::shared_ptr<Mesh> CurvedPlate(int n, float half, float bend) {
    return lqtest::PlateMesh(n, half, bend);
}

inline std::shared_ptr<Texture2D> SolidTexture(int w, int h, Color32 c) {
    return lqtest::SolidTexture(w, h, c);
}

// A brush template's objects: the tool root (inactive, so fields can be set before it wakes),
// the brush model (skinned, blend shape 0 press and 1 swipe) and the brush point with a sphere
// collider on the "Ignore Raycast" layer, so the camera's ray to it finds the plate.
struct BrushRig {
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    GameObject* point = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
};

class ToolTestScene : public ::testing::Test {
public:
    static constexpr int kScreenW = 200;
    static constexpr int kScreenH = 400;
    static constexpr float kPlateHalf = 0.3f;
    static constexpr float kPlateBend = 0.02f;

    void SetUp() override {
        host_ = &Host();
        Clean();
        lqtest::UseScreen(*host_, kScreenW, kScreenH);
        RegisterBrushToolTypes();
        // Each test reads the images it writes itself (PutTexture), never the game's content.
        contentRoot_ = lqtest::FreshTestFolder("lq_tools");
        Resources::SetRoots({contentRoot_});
        BuildScene();
    }
    void TearDown() override {
        Clean();
        std::error_code ec;
        std::filesystem::remove_all(contentRoot_, ec);
    }

    // Writes `texture` as a PNG at resource path `path` of the test's content root.
    void PutTexture(const std::string& path, const Texture2D& texture) {
        lqtest::WriteTestTexture(contentRoot_, path, texture);
    }
    // A w x h image whose texels are `fn(x, y)`.
    template <class F>
    static std::shared_ptr<Texture2D> MakeTexture(int w, int h, F fn) {
        auto t = std::make_shared<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, fn(x, y));
        t->Apply();
        return t;
    }

    void Clean() {
        lqtest::ResetSceneWorld(*host_);
        GameplayServices::ResetForTests();
    }

    // One host per test program (the engine's stages are set up once).
    static HeadlessHost& Host() { return lqtest::SceneHost(kScreenW, kScreenH); }

    void BuildScene() {
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 10, 0});
        camGo->transform()->SetEulerAngles({90, 0, 0});
        camera = camGo->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        camera->clearFlags = CameraClearFlags::SolidColor;
        // Nothing is drawn: the tests read textures, not the screen (and stay fast under
        // sanitizers).
        camera->cullingMask = 0;

        fingerBone = GameObject::Create("FingerBone");
        plateMesh = CurvedPlate(12, kPlateHalf, kPlateBend);
        nailPlate = GameObject::Create("NailPlate", fingerBone->transform());
        nailPlate->transform()->SetLocalEulerAngles({90, 0, 0});
        nailPlate->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        nailPlate->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        nailPlate->AddComponent<MeshCollider>()->SetSharedMesh(plateMesh);
        nakedNail = GameObject::Create("NakedNail", fingerBone->transform());
        nakedNail->transform()->SetLocalEulerAngles({90, 0, 0});
        nakedNail->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        nakedNail->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
    }

    // The world point on the plate's surface at texture coordinates (u, v) (between grid lines
    // the surface is flat, so this is exact to the bend's curvature over one cell).
    Vector3 PlatePoint(float u, float v) const {
        const float x = -kPlateHalf + 2 * kPlateHalf * u;
        const float r = x / kPlateHalf;
        const Vector3 local{x, -kPlateHalf + 2 * kPlateHalf * v, -kPlateBend * (1 - r * r)};
        return nailPlate->transform()->TransformPoint(local);
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector2 ScreenOfUv(float u, float v) const { return ScreenOf(PlatePoint(u, v)); }

    void Frames(int n) { host_->RunFrames(n); }

    // Plays a script from the next frame and runs until it is done, plus `extra` frames.
    void Play(const TouchScript& script, int extra = 1) {
        InputStage::Play(std::make_shared<TouchScript>(script));
        host_->RunFrames(script.lastFrame() + extra);
    }
    // Down, `steps` moves to `to`, up.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int finger = 0) {
        TouchScript s;
        s.Drag(1, finger, from, to, steps);
        Play(s);
    }
    void Tap(Vector2 at, int finger = 0) {
        TouchScript s;
        s.Tap(1, finger, at);
        Play(s);
    }

    // Touches inside `rect` (screen pixels) are over the UI from now on.
    void SetUiRect(Rect rect) {
        Gestures::SetUiQuery([rect](int, Vector2 p) {
            Gestures::UiHit hit;
            hit.overUi = rect.Contains(p);
            return hit;
        });
    }

    // Opens a fake "FreeModeView" on the view stack.
    FakeFreeModeView* OpenFreeModeView() {
        GameObject* go = GameObject::Create("FreeModeView");
        auto* v = go->AddComponent<FakeFreeModeView>();
        ViewController::viewPools.push_back(Ref<View>(v));
        return v;
    }
    FakeProcessController* MakeProcessController(int finger = 0, bool freeMode = false) {
        GameObject* go = GameObject::Create("PorcessController");
        auto* pc = go->AddComponent<FakeProcessController>();
        pc->currentFingerNumber = finger;
        pc->freeMode = freeMode;
        return pc;
    }

    // The brush objects, with the root inactive (activate it once the brush's fields are set).
    BrushRig MakeBrushRig(const char* name = "Brush") {
        BrushRig rig;
        rig.root = GameObject::Create(name);
        rig.root->SetActive(false);
        rig.root->transform()->SetPosition({0, 0.2f, 0});
        rig.model = GameObject::Create("BrushModel", rig.root->transform());
        auto mesh = std::make_shared<Mesh>("BrushModel");
        mesh->SetVertices({{-0.02f, 0, 0}, {-0.02f, 0.1f, 0}, {0.02f, 0.1f, 0}, {0.02f, 0, 0}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->AddBlendShape("press", std::vector<Vector3>(4, Vector3{0, -0.01f, 0}));
        mesh->AddBlendShape("swipe", std::vector<Vector3>(4, Vector3{0.01f, 0, 0}));
        rig.skin = rig.model->AddComponent<SkinnedMeshRenderer>();
        rig.skin->SetSharedMesh(mesh);
        rig.skin->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        rig.point = GameObject::Create("BrushPoint", rig.root->transform());
        rig.point->transform()->SetLocalPosition({0, -0.2f, 0});
        rig.point->SetLayer(2);
        rig.point->AddComponent<SphereCollider>()->radius = 0.01f;
        return rig;
    }

    // A paint layer laid on the plate: a child object drawing the plate's mesh with a w x h
    // paintable texture starting from `fill`.
    PaintableTexture* PlateLayer(const char* name, int w, int h, Color fill) {
        GameObject* go = GameObject::Create(name, nailPlate->transform());
        go->transform()->SetLocalPosition({0, 0, 0.00001f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        auto* pt = go->AddComponent<PaintableTexture>();
        pt->width = w;
        pt->height = h;
        pt->SetColor(fill);
        EXPECT_TRUE(pt->Activate());
        return pt;
    }

    // Colour of texel (u, v) of a layer's current content.
    static Color TexelAt(PaintableTexture& layer, float u, float v) {
        const auto& tex = layer.current();
        const int x = std::min(tex->width() - 1, int(u * float(tex->width())));
        const int y = std::min(tex->height() - 1, int(v * float(tex->height())));
        return tex->GetPixel(x, y);
    }

    std::filesystem::path contentRoot_;
    HeadlessHost* host_ = nullptr;
    Camera* camera = nullptr;
    GameObject* fingerBone = nullptr;
    GameObject* nailPlate = nullptr;
    GameObject* nakedNail = nullptr;
    std::shared_ptr<Mesh> plateMesh;
};

}  // namespace tooltest

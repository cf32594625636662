#pragma once

// The tools on the game's own hand stage: the generated "Prefab/Model/HandStage.prefab" with its
// camera, the hand posed on a finger's close-up anchor by its ModelController, the finger's nail
// plate from the plate templates on its bone (as the free-design step controller lays it), the
// real free-design screen, and the tools made from their templates as the step controllers make
// them. Touches go in at screen pixels (top-left origin, as a player's finger), and the rendered
// frame can be read back at the nail's place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ToolTestScene.h"
#include "engine/core/Template.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Canvas.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/WorkerPool.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/nail/ModelController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/gameplay/GameplayHooks.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/tools/BaseController.h"
#include "startup/GameComposition.h"
#include "state/Global.h"
#include "support/TestWorld.h"

namespace stagetest {

using namespace engine;

class HandStageFixture : public ::testing::Test {
public:
    // The game's portrait shape at a quarter of its reference size.
    static constexpr int kScreenW = 270;
    static constexpr int kScreenH = 480;

    void SetUp() override {
        host_ = &tooltest::ToolTestScene::Host();
        Clean();
        lqtest::UseScreen(*host_, kScreenW, kScreenH);
        data_ = lqtest::FreshTestFolder("lq_stage");
        Application::SetPersistentDataPath(data_.string());
        PlayerPrefs::DeleteAll();
        PreferenceStore::Global().DeleteAll();
        Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        ComposeGame();
        OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
        GameData::Instance().BindData(nullptr);
        Log::SetCaptureHook([this](const LogRecord& r) {
            if (r.level >= LogLevel::Error) errors.push_back(r.source + ": " + r.message);
        });
    }
    void TearDown() override {
        WorkerPool::WaitIdle();
        Log::SetCaptureHook(nullptr);
        Clean();
        PlayerPrefs::DeleteAll();
        PreferenceStore::Global().DeleteAll();
        Application::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    void Clean() {
        WorkerPool::WaitIdle();
        lqtest::ResetSceneWorld(*host_);
        OrvaneMainThreadDispatcher::ResetForTests();
        ProcessSingleton::ResetForTests();
        GameplayHooks::ResetForTests();
        GameplayServices::ResetForTests();
        Global::ResetForTests();
    }

    // The stage with the hand on finger `finger`'s close-up anchor and plate `plateNumber` on
    // that finger's nail.
    // With `plateNumber` 0 the finger keeps its untrimmed bare nail and gets no plate, as the
    // nail-fixing step finds it.
    void BuildStage(int finger, int plateNumber = 1) {
        auto tpl = Resources::Load<Template>("Prefab/Model/HandStage.prefab");
        ASSERT_TRUE(tpl);
        stage = Instantiate(tpl);
        model = stage->GetComponentInChildren<ModelController>();
        ASSERT_TRUE(model && model->modelObject);
        camera = Camera::main();
        ASSERT_TRUE(camera);
        fingerNumber = finger;
        plateNum = plateNumber;
        Frames(1);
        model->ResetHandMode();
        // Opened, as the game's start action leaves it.
        auto* animator = model->modelObject->GetComponent<Animator>();
        ASSERT_TRUE(animator);
        animator->SetFloat("OpenHandSpeed", -0.1f);
        animator->Play("OpenHand", 0, 0.0f);
        Frames(1);
        model->JumpFingerPos(finger);
        bone = Named(model->modelObject->transform(), "FingerBone" + std::to_string(finger));
        ASSERT_TRUE(bone);
        if (plateNumber == 0) return;
        // The trimmed bare nail under the plate, as after the fixing step.
        bone->GetChild(0)->gameObject()->SetActive(false);
        bone->GetChild(1)->gameObject()->SetActive(true);
        const std::string path =
            "Other/Prefabs/jiapian/jiapian00" + std::to_string(plateNumber) + ".prefab";
        auto plates = Resources::Load<Template>(path);
        ASSERT_TRUE(plates) << path;
        GameObject* set = InstantiateInactive(plates, model->modelObject->transform());
        set->transform()->SetLocalPosition({0, 0, 0});
        set->transform()->SetLocalEulerAngles({0, 0, 0});
        ASSERT_GT(set->transform()->childCount(), finger);
        plate = set->transform()->GetChild(finger)->gameObject();
        plate->transform()->SetParent(bone, true);
        // Where the plate's flight ends.
        plate->transform()->SetLocalPosition({0, 0, 0});
        plate->transform()->SetLocalRotation(Quaternion::identity);
        plate->SetActive(true);
        Object::DestroyImmediate(set);
        Frames(1);
    }

    // The free-design screen, as the step controller opens it.
    FreeModeView* OpenFreeModeView() {
        ViewController::ShowView("FreeModeView", false);
        Frames(1);
        return ViewController::GetView<FreeModeView>("FreeModeView");
    }

    // A tool from its template, handed the plate as the step controllers hand it (inactive:
    // the caller activates it).
    GameObject* MakeTool(const std::string& path) {
        auto tpl = Resources::Load<Template>(path);
        EXPECT_TRUE(tpl) << path;
        if (!tpl) return nullptr;
        GameObject* go = InstantiateInactive(tpl);
        if (auto* bc = go->GetComponent<BaseController>()) {
            bc->nailPlateObject = Ref<GameObject>(plate);
            bc->nailPlateNum = plateNum;
        }
        return go;
    }

    static Transform* Named(Transform* t, const std::string& name) {
        if (!t) return nullptr;
        if (t->gameObject()->name == name) return t;
        for (int i = 0; i < t->childCount(); ++i)
            if (Transform* f = Named(t->GetChild(i), name)) return f;
        return nullptr;
    }

    // The plate's world-space box and points on it by fractions of that box (u across the
    // screen's x, v along the nail, up the screen).
    // `paintSurface`, when set, stands for the plate (the sponge is dabbed off the nail).
    Bounds PlateBounds() const {
        return (paintSurface ? paintSurface : plate->GetComponent<Renderer>())->bounds();
    }
    Vector3 PlatePoint(float u, float v) const {
        const Bounds b = PlateBounds();
        return {b.min().x + u * b.size().x, b.max().y, b.min().z + v * b.size().z};
    }
    // Screen pixel (top-left origin) of a world point.
    Vector2 Pixel(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, float(kScreenH) - s.y};
    }
    Vector2 PlatePixel(float u, float v) const { return Pixel(PlatePoint(u, v)); }

    // Touches as a player gives them, at pixels from the top-left corner.
    static Vector2 Flip(Vector2 p) { return {p.x, float(kScreenH) - p.y}; }
    void Down(Vector2 at, int finger = 1) {
        Input::FeedTouchDown(finger, Flip(at));
        Frames(1);
    }
    void Move(Vector2 to, int finger = 1) {
        Input::FeedTouchMove(finger, Flip(to));
        Frames(1);
    }
    void Up(Vector2 at, int finger = 1) {
        Input::FeedTouchUp(finger, Flip(at));
        Frames(1);
    }
    // A stroke through `points`, `steps` moves between each two.
    void Stroke(const std::vector<Vector2>& points, int steps = 6) {
        if (points.empty()) return;
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            for (int s = 1; s <= steps; ++s) {
                const float t = float(s) / float(steps);
                Move(points[i - 1] + (points[i] - points[i - 1]) * t);
            }
        Up(points.back());
    }
    // Steers a brush that follows the finger so that its painting point `tip` passes over the
    // plate points `path` (u, v), as a player steers the brush they see: the touch starts on the
    // tool and goes where the tool must go.
    void Steer(Transform* tool, Transform* tip, const std::vector<Vector2>& path, int steps = 6) {
        ASSERT_TRUE(tool && tip && !path.empty());
        const Vector3 offset = tool->position() - tip->position();
        std::vector<Vector2> points{Pixel(tool->position())};
        for (Vector2 uv : path) points.push_back(Pixel(PlatePoint(uv.x, uv.y) + offset));
        Stroke(points, steps);
    }
    // Up and down the plate in `columns` strokes from side to side.
    static std::vector<Vector2> Columns(int columns, float v0 = 0.05f, float v1 = 0.95f) {
        std::vector<Vector2> path;
        for (int c = 0; c < columns; ++c) {
            const float u = (float(c) + 0.5f) / float(columns);
            path.push_back({u, c % 2 ? v1 : v0});
            path.push_back({u, c % 2 ? v0 : v1});
        }
        return path;
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            WorkerPool::WaitIdle();
            host_->RunFrame();
        }
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }

    // Renders one frame of the stage alone: the screens' canvases are left out, so what lies over
    // the nail is the tools' own doing.
    void StageFrame() {
        std::vector<Canvas*> hidden;
        for (Canvas* c : FindObjectsOfType<Canvas>())
            if (c->enabled()) {
                c->SetEnabled(false);
                hidden.push_back(c);
            }
        Frames(1);
        for (Canvas* c : hidden) c->SetEnabled(true);
    }

    // The rendered colour at a pixel (top-left origin) of the last frame.
    Color32 PixelAt(Vector2 p) {
        RenderTexture& screen = host_->backBuffer();
        const int x = std::clamp(int(p.x), 0, screen.width() - 1);
        const int y = std::clamp(int(p.y), 0, screen.height() - 1);
        // The back buffer's row 0 is the bottom.
        const uint8_t* px =
            &screen.colorBuffer()[(size_t(screen.height() - 1 - y) * size_t(screen.width()) +
                                   size_t(x)) *
                                  4];
        return {px[0], px[1], px[2], px[3]};
    }
    static float Distance(Color32 a, Color32 b) {
        const float dr = float(a.r) - float(b.r), dg = float(a.g) - float(b.g),
                    db = float(a.b) - float(b.b);
        return std::sqrt(dr * dr + dg * dg + db * db);
    }

    // A picture for people, when LQ_STAGE_SHOT names a folder.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("LQ_STAGE_SHOT")) {
            std::filesystem::create_directories(dir);
            host_->WriteScreenshot(std::filesystem::path(dir) / (name + ".png"));
        }
    }

    HeadlessHost* host_ = nullptr;
    std::filesystem::path data_;
    std::vector<std::string> errors;
    GameObject* stage = nullptr;
    ModelController* model = nullptr;
    Camera* camera = nullptr;
    Transform* bone = nullptr;
    GameObject* plate = nullptr;
    Renderer* paintSurface = nullptr;
    int fingerNumber = 4;
    int plateNum = 1;
};

}  // namespace stagetest

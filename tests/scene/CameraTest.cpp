#include <filesystem>
#include <fstream>
#include <memory>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/nail/CameraAdjust.h"
#include "game/nail/CameraAuto.h"
#include "game/nail/CameraControl.h"
#include "game/nail/CaptureManager.h"

using namespace engine;

namespace {

using CameraTest = scenetest::SceneTest;

TEST_F(CameraTest, TallScreensWidenThePerspectiveView) {
    struct Case {
        int w, h;
        double factor;
    };
    const Case cases[] = {
        {1080, 2400, 2500.0 / 2436.0},  // round(1125 * 2400 / 1080) = 2500
        {1080, 1920, 1.0},              // not taller than the reference
        {1125, 2436, 1.0},
        {1000, 2600, 2925.0 / 2436.0},  // 2925 exactly
        {800, 2290, 3220.0 / 2436.0},   // 3220.3125 rounds down
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CameraAdjust::FieldOfViewFactor(c.w, c.h), c.factor, 1e-9) << c.w << "x" << c.h;
    }
    // Halves go to the even neighbour: 1125 * 9 / 2 = 5062.5 -> 5062, 1125 * 11 / 2 = 6187.5 ->
    // 6188.
    EXPECT_NEAR(CameraAdjust::FieldOfViewFactor(2, 9), 5062.0 / 2436.0, 1e-9);
    EXPECT_NEAR(CameraAdjust::FieldOfViewFactor(2, 11), 6188.0 / 2436.0, 1e-9);  // 6187.5

    // On a camera, when it starts: the test screen is 180 x 360 (ratio 2, not taller).
    GameObject* go = GameObject::Create("Perspective");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 40;
    go->AddComponent<CameraAdjust>();
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraTest, OrthographicSizeFollowsTheAspect) {
    struct Case {
        float aspect, size;
    };
    for (const Case& c :
         {Case{0.75f, 757.5f}, Case{0.4f, 1166.10225f}, Case{CameraAuto::kReferenceAspect, 5.0f}}) {
        GameObject* go = GameObject::Create("Ortho");
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->SetAspect(c.aspect);
        go->AddComponent<CameraAuto>();  // wakes now
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f) << c.aspect;
    }
}

TEST_F(CameraTest, ShakeJoltsTheLocalZThereAndBack) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetLocalPosition({1, 2, 0.5f});
    go->AddComponent<Camera>();
    auto* control = go->AddComponent<CameraControl>();
    EXPECT_EQ(CameraControl::Instance(), control);
    Frames(1);
    EXPECT_TRUE(scenetest::Near(control->cameraOriginalPostion, {1, 2, 0.5f}));

    control->CameraShake();
    Frames(1);  // 1/60 s of the 0.02 s way to -0.04, linear
    EXPECT_NEAR(go->transform()->localPosition().z, 0.5f + (-0.04f - 0.5f) * (1.0f / 60) / 0.02f,
                1e-3f);
    Frames(2);  // past 0.04 s: back where it started
    EXPECT_TRUE(scenetest::Near(go->transform()->localPosition(), {1, 2, 0.5f}));

    // A second shake during one runs beside it.
    control->CameraShake();
    control->CameraShake();
    EXPECT_EQ(Tw::DOKill(go->transform()), 2);
}

// A red square in the middle of a blue screen, drawn by a pixel camera.
class CaptureTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        camera = scenetest::AddPixelCamera(Color{0, 0, 1, 1});
        auto mesh = std::make_shared<Mesh>("Quad");
        mesh->SetVertices({{-20, -20, 0}, {-20, 20, 0}, {20, 20, 0}, {20, -20, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
        material->SetColor(Color{1, 0, 0, 1});
        GameObject* quad = GameObject::Create("Quad");
        quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    Camera* camera = nullptr;
};

TEST_F(CaptureTest, CaptureRectReadsTheDrawnFrame) {
    std::shared_ptr<Texture2D> got;
    int calls = 0;
    // The rectangle's corner sits on the square's lower-left corner; sizes are truncated.
    CaptureManager::Instance()->CaptureRect(Rect{70, 160, 40.9f, 20.5f},
                                            [&](std::shared_ptr<Texture2D> t) {
                                                got = std::move(t);
                                                ++calls;
                                            });
    EXPECT_EQ(calls, 0);  // after the frame has been drawn
    Frames(1);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width(), 40);
    EXPECT_EQ(got->height(), 20);
    EXPECT_EQ(got->format(), TextureFormat::RGB24);
    EXPECT_EQ(got->GetPixels32()[0], (Color32{255, 0, 0, 255}));  // inside the square

    CaptureManager::Instance()->CaptureRect(
        Rect{0, 0, 10, 10}, [&](std::shared_ptr<Texture2D> t) { got = std::move(t); });
    Frames(1);
    EXPECT_EQ(got->GetPixels32()[0], (Color32{0, 0, 255, 255}));  // the screen's corner

    // A rectangle less than a pixel wide gives no texture, and says so.
    calls = 0;
    CaptureManager::Instance()->CaptureRect(Rect{5, 5, 0.5f, 10},
                                            [&](std::shared_ptr<Texture2D> t) {
                                                got = std::move(t);
                                                ++calls;
                                            });
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    EXPECT_TRUE(Logged("empty rectangle"));
}

TEST_F(CaptureTest, RenderTextureIsWrittenAsPngAndTheActiveTargetComesBack) {
    auto rt = std::make_shared<RenderTexture>(64, 32, 24);
    camera->targetTexture = rt;
    camera->Render();
    RenderTexture other(4, 4, 0);
    RenderTexture::active = &other;

    const std::string file = (data_ / "capture.png").string();
    CaptureManager::Instance()->SaveRenderTextureToPNG(rt, file);
    EXPECT_EQ(RenderTexture::active, &other);
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    PngImage image;
    std::string error;
    ASSERT_TRUE(PngCodec::Decode(bytes, image, true, false, &error)) << error;
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    ASSERT_EQ(image.channels, 3);
    // The camera's view is 360 units tall drawn into 32 rows: the square sits in the middle.
    auto at = [&](int x, int y) {
        const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 3];
        return Color32{p[0], p[1], p[2], 255};
    };
    EXPECT_EQ(at(32, 16), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(2, 2), (Color32{0, 0, 255, 255}));

    // A file that cannot be written raises, and the active target still comes back.
    EXPECT_THROW(CaptureManager::Instance()->SaveRenderTextureToPNG(
                     rt, (data_ / "missing" / "folder" / "x.png").string()),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(RenderTexture::active, &other);
    RenderTexture::active = nullptr;
}

}  // namespace

// The engine as the hosts start it: every layer registered, the frame stages in place, and a
// small scene run end to end headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "window_scene.h"

using namespace engine;
using namespace hosttest;
namespace fs = std::filesystem;

namespace {

// The tests write their files under the base fixture's temp folder.
class EngineSetupTest : public hosttest::HostFixture {};

}  // namespace

TEST_F(EngineSetupTest, RegistersEveryLayerAndAddsEachStageOnce) {
    SetUpEngine();
    // The second call is the point of the test: hosts may set the engine up again in the same
    // process, and a stage added twice would do its work twice per frame.
    SetUpEngine();
    struct Stage {
        FramePhase phase;
        const char* name;
    };
    const Stage stages[] = {
        {FramePhase::BeginFrame, "WebRequest"}, {FramePhase::BeginFrame, "Resources"},
        {FramePhase::BeginFrame, "Audio"},      {FramePhase::Input, "Input"},
        {FramePhase::FixedStep, "Physics"},     {FramePhase::Update, "Animator"},
        {FramePhase::Tweens, "Tweens"},         {FramePhase::Render, "Render"}};
    for (const Stage& s : stages) {
        const std::vector<std::string> names = FrameStages::Names(s.phase);
        // Exactly one, so both a missing stage and a doubled one fail. The count compares text,
        // since the elements are std::string.
        EXPECT_EQ(std::count(names.begin(), names.end(), s.name), 1) << s.name;
    }
    // Types are looked up by name here, so a type that was not registered comes back as null.
    for (const char* type :
         {"Transform", "Camera", "MeshRenderer", "SpriteRenderer", "Animator", "BoxCollider",
          "Rigidbody", "AudioSource", "Canvas", "Button", "PaintableTexture", "ChangeCounter"})
        EXPECT_NE(TypeRegistry::Find(type), nullptr) << type;
    // Loaders are keyed by the C++ asset type and not by a name or file extension.
    for (std::type_index asset : {std::type_index(typeid(Texture2D)), std::type_index(typeid(Mesh)),
                                  std::type_index(typeid(AudioClip))})
        EXPECT_TRUE(Resources::HasLoader(asset)) << asset.name();
    EXPECT_TRUE(JavaBridge::HasClass("android.os.Vibrator"));
}

TEST_F(EngineSetupTest, HeadlessRunMovesAQuadByTweenAndScreenshotsIt) {
    HeadlessHost::Options o;
    o.width = 32;
    o.height = 64;
    HeadlessHost host(o);
    // No call to SetUpEngine is made here: constructing the host has to install its own back
    // buffer and tween manager as the current ones.
    ASSERT_EQ(Graphics::GetBackBuffer(), &host.backBuffer());
    ASSERT_EQ(TweenManager::Current(), &host.session().tweens());
    // The camera height equals the screen height, so one world unit covers one pixel, with the
    // world origin at the centre of the screen, pixel (16, 32).
    AddPixelCamera(64, Color::black);
    // World (-8, -16) is pixel (16 - 8, 32 - 16) = (8, 16), so the 8 x 8 quad starts over x 4..11,
    // y 12..19, clear of where it ends.
    GameObject* quad = AddQuad("Mover", {-8, -16, 0}, 8, 8, Color::blue);
    Tw::DOMove(quad->transform(), {8, 16, 0}, 0.5f);

    host.RunFrames(40);  // two thirds of a second
    // An exact comparison: the 0.5 s tween is over by now and must land on its target without
    // rounding error.
    EXPECT_EQ(quad->transform()->position(), (Vector3{8, 16, 0}));
    const fs::path file = temp.path() / "end.png";
    ASSERT_TRUE(host.WriteScreenshot(file));
    PngImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(file, image, error)) << error;
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 64);
    // The quad now covers x 20..27, y 44..51; where it started is background again.
    EXPECT_EQ(RgbAt(image, 24, 48), "0,0,255");
    // RgbAt counts y from the bottom, so this is the centre of the quad's starting place.
    EXPECT_EQ(RgbAt(image, 8, 16), "0,0,0");
}

TEST_F(EngineSetupTest, PreferencesAreSavedOnPauseAndQuit) {
    HeadlessHost host;
    PlayerPrefs::SetInt("level", 3);
    PreferenceStore::Global().SetString("design", "stripes");
    host.SetPaused(true);
    // Reloading replaces the values in memory with the stored ones, so the checks below pass only
    // if pausing wrote them out.
    PlayerPrefs::Reload();
    PreferenceStore::Global().Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PreferenceStore::Global().GetString("design"), "stripes");

    host.SetPaused(false);
    // A value different from the one saved on pause, so that earlier save cannot satisfy the final
    // check.
    PlayerPrefs::SetInt("level", 4);
    host.Shutdown();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

TEST_F(EngineSetupTest, SettingsGiveTheContentRootsAndApplicationFacts) {
    fs::create_directories(temp.path() / "content");
    EngineSettings s;
    s.contentDir = temp.path() / "content";
    // This folder is not created: it has to be left out of the roots with a warning and must not
    // stop the setup.
    s.generatedContentDir = temp.path() / "missing";
    s.version = "2.5.0";
    s.identifier = "com.example.test";
    // Capturing starts before the settings are applied, because the warning is logged during that
    // call.
    LogCapture capture;
    ApplyEngineSettings(s);
    EXPECT_EQ(Resources::roots(), (std::vector<fs::path>{temp.path() / "content"}));
    EXPECT_TRUE(capture.Contains("missing", LogLevel::Warning));
    EXPECT_EQ(Application::streamingAssetsPath(), (temp.path() / "content").string());
    EXPECT_EQ(Application::version(), "2.5.0");
    EXPECT_EQ(Application::identifier(), "com.example.test");
    // The roots point into the temp folder, so they are not left behind for later tests.
    Resources::ResetForTests();
}

TEST_F(EngineSetupTest, TouchesReachTheUiAndOverlayCanvasesAreDrawn) {
    HeadlessHost::Options o;
    o.width = 40;
    o.height = 80;
    HeadlessHost host(o);
    AddPixelCamera(80, Color::black);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // A 20 x 20 yellow button in the middle of the top half: pixels 10..29, 50..69.
    GameObject* go = GameObject::Create("Button");
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({20, 20});
    // The canvas centre is pixel (20, 40), so an offset of 20 up puts the button's centre at (20,
    // 60), with 10 pixels to each side.
    rect->SetAnchoredPosition({0, 20});
    go->AddComponent<Image>()->SetColor(Color::yellow);
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    host.RunFrames(1);
    // Drawn before any touch: a pressed button's tint fades back over a few frames.
    const fs::path file = temp.path() / "ui.png";
    ASSERT_TRUE(host.WriteScreenshot(file));
    PngImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(file, image, error)) << error;
    // Color::yellow is slightly orange, hence 235 and 4 where pure yellow would have 255 and 0.
    EXPECT_EQ(RgbAt(image, 20, 60), "255,235,4");
    EXPECT_EQ(RgbAt(image, 20, 20), "0,0,0");

    // The press and the release go into separate frames, so the UI sees the button held before it
    // is let go.
    Input::FeedTouchDown(1, {20, 60});
    host.RunFrames(1);
    Input::FeedTouchUp(1, {20, 60});
    // The click counts once the finger is up over the button that was pressed.
    host.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    Input::FeedTouchDown(2, {20, 10});  // below the button
    host.RunFrames(1);
    Input::FeedTouchUp(2, {20, 10});
    host.RunFrames(2);
    // Still 1: a tap on the empty part of the canvas must not reach the button.
    EXPECT_EQ(clicks, 1);
    Input::ResetForTests();
}

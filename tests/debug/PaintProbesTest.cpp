/*
 * Runs the debug components around painting on a shared headless host and checks what they leave
 * behind: log lines, an image file, or the state of the scene objects they drive. The fixture
 * captures the log and points the persistent data path at a temporary folder named after the test,
 * so dumped files stay apart. Components that read their references on start-up are added to an
 * inactive object, wired, and only then activated. The sponge test depends on timing, so its key
 * presses and waits are counted in frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "debug/DebugToolTypes.h"
#include "debug/HandZoom.h"
#include "debug/PaintContactLogger.h"
#include "debug/PaintTextureDump.h"
#include "debug/SpongeCamera.h"
#include "debug/SpongeDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"
#include "game/tools/FourColorGradient.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

namespace {

class PaintProbesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Lifecycle::DestroyAll();
        engine::Input::ResetForTests();
        RegisterDebugToolTypes();
        host_ = &Host();
        dir_ = fs::temp_directory_path() /
               ("lq-probes-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, so that a file found later was written by this
        // test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        engine::Lifecycle::DestroyAll();
        // A test may have taken the write permission away from this folder. Without giving it back
        // first, the files inside could not be deleted.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    // Rounds to whole frames at 60 per second: 0.3 s gives 18 frames, 0.5 s gives 30.
    void Seconds(float s) { host_->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Takes two frames, one with the key down and one with it up, so that a second call counts as
    // a new press. Both frames belong to the timeline of the sponge test.
    void PressSpace() {
        engine::Input::FeedKey(engine::KeyCode::Space, true);
        host_->RunFrame();
        engine::Input::FeedKey(engine::KeyCode::Space, false);
        host_->RunFrame();
    }
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    fs::path dir_;
    engine::LogCapture log_;
};

TEST_F(PaintProbesTest, ContactLoggerWritesOneLinePerEventWithItsPrefix) {
    auto* logger = GameObject::Create("Nail")->AddComponent<PaintContactLogger>();
    GameObject* brush = GameObject::Create("Brush");
    // The callbacks are called directly, without physics. The expected lines follow this order of
    // calls, which is why the prefix " bbb " of the trigger exit comes last.
    logger->OnTriggerEnter(*brush);
    logger->OnCollisionEnter(*brush);
    logger->OnCollisionExit(*brush);
    logger->OnTriggerExit(*brush);
    std::vector<std::string> lines;
    // Keeps only the records marked for the console, since the comparison below wants the complete
    // list and would fail on any other message.
    for (const auto& r : log_.Records())
        if (r.console) lines.push_back(r.message);
    const std::vector<std::string> expected = {
        " aaa   Brush       Nail", " cccc   Brush       Nail", " ddd   Brush       Nail",
        " bbb   Brush       Nail"};
    EXPECT_EQ(lines, expected);
}

TEST_F(PaintProbesTest, HandZoomLogsTheOffsetFromTheFirstToTheFourthPlate) {
    GameObject* a = GameObject::Create("plate0");
    GameObject* d = GameObject::Create("plate3");
    a->transform()->SetPosition({1, 1, 1});
    d->transform()->SetPosition({1.5f, 3, 0});
    d->transform()->SetEulerAngles({0, 30, 0});
    GameObject* hand = GameObject::Create("Hand");
    // The object stays inactive until both plates are set, because activating it lets the
    // component start and use them.
    hand->SetActive(false);
    hand->transform()->SetPosition({10, 0, 0});
    auto* zoom = hand->AddComponent<HandZoom>();
    zoom->jiapiansObject = engine::Ref<GameObject>(a);
    zoom->jiapiansObject3 = engine::Ref<GameObject>(d);
    hand->SetActive(true);
    host_->RunFrame();
    // The logged position is the hand's own plus the step from the first plate to the fourth: (10,
    // 0, 0) plus (0.5, 2, -1) gives (10.5, 2, -1).
    EXPECT_TRUE(log_.Contains("position = (10.50, 2.00, -1.00)"));
    EXPECT_TRUE(log_.Contains("eulerAngles =(0.00, 30.00, 0.00)"));
}

TEST_F(PaintProbesTest, TextureDumpWritesThePaintedTextureAndLogsWhenItCannot) {
    GameObject* go = GameObject::Create("Layer");
    auto* painted = go->AddComponent<engine::PaintableTexture>();
    // Different width and height make swapped sides in the written file show up. Both are set,
    // like the colour, before Activate creates the texture.
    painted->width = 8;
    painted->height = 4;
    painted->SetColor(engine::Color{1, 0, 0, 1});
    ASSERT_TRUE(painted->Activate());
    auto* dump = go->AddComponent<PaintTextureDump>();
    dump->ExportTex();
    // The 1 by 1 size is only a start; loading the image replaces it with the size stored in the
    // file.
    engine::Texture2D read(1, 1);
    std::ifstream in(PaintTextureDump::DumpFile(), std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(read.LoadImage(png));
    EXPECT_EQ(read.width(), 8);
    EXPECT_EQ(read.height(), 4);

    fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::remove(PaintTextureDump::DumpFile());
    log_.Clear();
    dump->ExportTex();
    if (!fs::exists(PaintTextureDump::DumpFile())) {  // root may write anyway
        EXPECT_TRUE(log_.Contains("cannot write", engine::LogLevel::Error));
    }
    // This object has no PaintableTexture beside the dump component, so the export has nothing to
    // write and reports an error.
    auto* bare = GameObject::Create("Bare")->AddComponent<PaintTextureDump>();
    bare->ExportTex();
    EXPECT_TRUE(log_.Contains("no painted texture", engine::LogLevel::Error));
}

TEST_F(PaintProbesTest, TwoQuickSpacePressesRunTwoStamps) {
    GameObject* demoGo = GameObject::Create("SpongeDemo");
    demoGo->SetActive(false);
    auto* demo = demoGo->AddComponent<SpongeDemo>();
    GameObject* sponge = GameObject::Create("Sponge");
    GameObject* light = GameObject::Create("Light");
    GameObject* shadow = GameObject::Create("Shadow");
    // Light, shadow and fade all start switched off, so finding them on later proves that a stamp
    // did it.
    light->SetActive(false);
    shadow->SetActive(false);
    GameObject* cameraGo = GameObject::Create("SpongeCamera");
    // The camera starts away from the origin because the test ends by checking that it was moved
    // there.
    cameraGo->transform()->SetPosition({0, 5, -3});
    auto* fade = GameObject::Create("Fade")->AddComponent<engine::GradualFade>();
    fade->SetEnabled(false);
    auto* gradient = GameObject::Create("Gradient")->AddComponent<FourColorGradient>();
    demo->m_Sponge = engine::Ref<engine::Transform>(sponge->transform());
    demo->m_LightPT = engine::Ref<GameObject>(light);
    demo->m_ShadowPT = engine::Ref<GameObject>(shadow);
    demo->m_SpongeCamera = engine::Ref<SpongeCamera>(cameraGo->AddComponent<SpongeCamera>());
    demo->m_GradualFade = engine::Ref<engine::GradualFade>(fade);
    demo->m_FourColorGradient = engine::Ref<FourColorGradient>(gradient);
    demoGo->SetActive(true);
    host_->RunFrame();

    // The first press is followed by 18, 2 and 30 frames, which puts the check about 0.87 s after
    // it but only about 0.53 s after the second press. The bake falls between those two times, so
    // one has happened.
    PressSpace();
    Seconds(0.3f);
    PressSpace();
    Seconds(0.5f);  // the first stamp has reached the finger, the second not yet
    EXPECT_EQ(gradient->bakes(), 1);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_TRUE(fade->enabled());
    // 24 more frames bring the second press to about 0.93 s, past its own bake. A count of 2 shows
    // that a press during a running stamp is not lost.
    Seconds(0.4f);
    EXPECT_EQ(gradient->bakes(), 2);
    EXPECT_NEAR(cameraGo->transform()->position().magnitude(), 0, 1e-4f);
    const Vector3 angles = sponge->transform()->localEulerAngles();
    EXPECT_NEAR(angles.x, 20, 0.05f);
    EXPECT_NEAR(angles.z, 180, 0.05f);
}

}  // namespace

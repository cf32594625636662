// The guided design from the launch, as a player reaches it: START, the thumb cut and filed, the
// free-design screen's book, a slot and Next, then "RAINBOW2" finger by finger with the process
// buttons, the photo, a pose, Post and the finish screen's coins, back to the lobby.

#include <cstdlib>
#include <fstream>

#include "GameRun.h"
#include "data/UserData.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "events/QorEventSettings.h"
#include "foundation/ui/ViewController.h"
#include "freemode/FreeModeView.h"
#include "freemode/PorcessControllerFreeMode.h"
#include "gameplay/ProcessSingleton.h"
#include "process/PorcessController.h"
#include "screens/FreeModeFinishView.h"
#include "screens/MainProxy.h"
#include "screens/NailBookView.h"
#include "tools/NailController.h"

using namespace e2e;
using Big = BigStepModel::FreeModeStepEnum;
using Sub = SubStepModel::SubStepEnum;

namespace {

class GuidedDesignFlowTest : public GameRun {
protected:
    // The test's own event key (the player's data folder is where the game looks for it);
    // what a start without one does is the clean-start tests' business.
    void PrepareData(const std::filesystem::path& data) override {
        std::ofstream(data / "event_settings.json") << R"({"event_key": "E2eTestKey012345"})";
        ::setenv("LACQUERLY_EVENT_SETTINGS", (data / "event_settings.json").c_str(), 1);
        QorEventSystem::QorEventSettings::Reload();
    }
    void SetUp() override {
        GameRun::SetUp();
        base_ = engine::Time::frameCount() - 1;  // one frame has run since the launch scene
    }
    void TearDown() override {
        // LQ_WRITE_TOUCHES=FILE writes the run's touches as a touch script (to renew the
        // scripts under tests/e2e/scripts after a change of the flow).
        if (const char* out = std::getenv("LQ_WRITE_TOUCHES")) {
            std::ofstream f(out);
            f << "# The nail book to the finish of \"RAINBOW2\": written by "
                 "GuidedDesignFlowTest.\n";
            for (const std::string& line : script_) f << line << "\n";
        }
        GameRun::TearDown();
        ::unsetenv("LACQUERLY_EVENT_SETTINGS");
        QorEventSystem::QorEventSettings::Reload();
    }
    // Touches as the player gives them, kept as script lines.
    void Record(const char* kind, engine::Vector2 p) {
        script_.push_back(std::to_string(engine::Time::frameCount() - base_) + " " + kind + " 1 " +
                          std::to_string(int(p.x + 0.5f)) + " " + std::to_string(int(p.y + 0.5f)));
    }
    // A screenshot of the coming frame in the written script (the replay checks it).
    void Shot(const char* file) {
        script_.push_back(std::to_string(engine::Time::frameCount() - base_) + " shot " + file);
    }
    void Press(engine::Vector2 p) {
        Record("down", p);
        Down(p);
    }
    void Release(engine::Vector2 p) {
        Record("up", p);
        Up(p);
    }
    void Stroke(engine::Vector2 p) {
        Record("move", p);
        Move(p);
    }
    // Brushes back and forth over the current nail plate, as a player paints it.
    void PaintNail(PorcessController* g) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam && g->nailPlateObject);
        const engine::Vector3 s =
            cam->WorldToScreenPoint(g->nailPlateObject->transform()->position());
        const engine::Vector2 at{s.x, float(kHeight) - s.y};
        Press({at.x - 30, at.y - 40});
        for (int i = 0; i <= 16; ++i)
            Stroke({at.x + ((i % 2) ? 30.0f : -30.0f), at.y - 40 + i * 5.0f});
        Release({at.x + 30, at.y + 40});
        Frames(10);
    }
    void Touch(engine::Vector2 p) {
        Press(p);
        Release(p);
        Frames(2);
    }
    // Touches the named control once it can take touches, after a short settle so a replay of
    // the touches has some slack.
    bool TouchControl(const std::string& name, int waitFrames = 600) {
        engine::GameObject* go = nullptr;
        if (!RunUntil([&] { return (go = Active(name)) && Touchable(go); }, waitFrames)) {
            ADD_FAILURE() << "control '" << name << "' never became touchable";
            return false;
        }
        Frames(20);
        if (!(go = Active(name)) || !Touchable(go)) {
            ADD_FAILURE() << "control '" << name << "' went away";
            return false;
        }
        Touch(ScreenMiddle(go));
        return true;
    }

    PorcessController* Guided() {
        engine::GameObject* go =
            MainProxy::Instance ? MainProxy::Instance->PorcessController.Get() : nullptr;
        return go ? go->GetComponent<PorcessController>() : nullptr;
    }
    // Cuts and files the nail of the free-design game's first finger, up to the plate choice.
    void FixThumb() {
        auto* c = ProcessSingleton::Instance().FreeMode();
        ASSERT_TRUE(c);
        ASSERT_TRUE(RunUntil(
            [&] { return c->bigStepType == PorcessControllerFreeMode::Big::FreeModeFixNail; },
            60 * 5));
        if (ViewController::GetView<View>("FixFingerGuide")) Touch(Middle());
        Seconds(1.0f);
        auto* nails = c->fixNailController->GetComponent<NailController>();
        for (int i = 0; i < 6 && !nails->afterNailObject; ++i) {
            Touch(Middle());
            Seconds(1.3f);
        }
        ASSERT_TRUE(nails->afterNailObject);
        Seconds(1.0f);
        Press(Middle());
        const bool filed = RunUntil(
            [&] {
                return c->bigStepType == PorcessControllerFreeMode::Big::FreeModeSelectNailPlate;
            },
            60 * 20);
        Release(Middle());
        ASSERT_TRUE(filed);
    }
    // One guided finger from its current step to the finger-done animation's end.
    void PlayFinger(PorcessController* g, bool fixFirst) {
        if (fixFirst) {
            ASSERT_TRUE(RunUntil([&] { return g->bigStepType == Big::FreeModeFixNail; }, 60 * 5));
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        }
        ASSERT_TRUE(
            RunUntil([&] { return g->currentDrawComponent == Sub::FreeModeBaseMap; }, 60 * 3));
        Seconds(0.5f);
        PaintNail(g);
        if (g->currentDrawComponent == Sub::FreeModeBaseMap)  // not painted to the end
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        ASSERT_TRUE(RunUntil([&] { return g->currentDrawComponent == Sub::FreeModeSvgShape; }, 60));
        Seconds(0.5f);
        for (int zone = 0; zone < 8 && g->currentDrawComponent == Sub::FreeModeSvgShape; ++zone) {
            PaintNail(g);
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        }
        ASSERT_TRUE(
            RunUntil([&] { return g->bigStepType == Big::FreeModeDrawDecoration; }, 60 * 2));
        ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
    }

    int base_ = 0;
    std::vector<std::string> script_;
};

TEST_F(GuidedDesignFlowTest, NailBookToTheFinishOfRainbow2) {
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 20));
    WatchErrors();
    ASSERT_TRUE(TouchControl("MainView/StartBtn"));
    FixThumb();
    ASSERT_TRUE(TouchControl("FreeModeView/BtnOpenBook"));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<NailBookView>("NailBookView"); }, 60));
    Frames(30);
    Shot("guided-book.png");
    ASSERT_TRUE(TouchControl("Set/Slot1"));
    ASSERT_TRUE(TouchControl("NailBookView/NextBtn"));

    PorcessController* g = Guided();
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->gameObject()->activeInHierarchy());
    EXPECT_EQ(g->productData.Name, "RAINBOW2");
    ASSERT_TRUE(RunUntil([&] { return g->currentDrawComponent == Sub::FreeModeBaseMap; }, 60 * 3));
    Frames(30);
    Shot("guided-thumb-polish.png");
    PlayFinger(g, false);
    ASSERT_TRUE(TouchControl("ProcessCanvas/NextButton", 60 * 5));
    for (int finger = 1; finger < 5; ++finger) {
        SCOPED_TRACE(finger);
        PlayFinger(g, true);
        if (finger < 4) ASSERT_TRUE(TouchControl("FreeModeView/NextFingerBtn", 60 * 5));
    }
    // The photo, a pose, Post; the finish screen's plain claim.
    ASSERT_TRUE(TouchControl("FreeModeView/ScreenShotBtn", 60 * 5));
    ASSERT_TRUE(TouchControl("PoseSelectWidget/Scroll/Viewport/Content/Entry", 60 * 5));
    ASSERT_TRUE(TouchControl("FreeModeView/PostBtn", 60 * 2));
    const int coins = UserData::Instance().CoinsCount();
    ASSERT_TRUE(
        RunUntil([] { return ViewController::GetView<View>("FreeModeFinishView"); }, 60 * 12));
    Frames(60);
    Shot("guided-finish.png");
    ASSERT_TRUE(TouchControl("FreeModeFinishView/NormalBtn", 60 * 12));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 5));
    Frames(60);
    Shot("guided-lobby.png");
    Frames(1);
    EXPECT_GT(UserData::Instance().CoinsCount(), coins);
    EXPECT_FALSE(g->gameObject()->activeInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

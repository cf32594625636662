// The guided design from the launch, as a player reaches it: START, the thumb cut and filed, the
// free-design screen's book, a slot and Next, then "RAINBOW2" finger by finger with the process
// buttons, the photo, a pose, Post and the finish screen's coins tripled by a watched video, back
// to the lobby.

#include "ScriptedRun.h"
#include "game/data/UserData.h"
#include "engine/plugins/AdNetwork.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/PorcessController.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/NailBookView.h"

using namespace e2e;
using Big = BigStepModel::FreeModeStepEnum;
using Sub = SubStepModel::SubStepEnum;

namespace {

class GuidedDesignFlowTest : public ScriptedRun {
protected:
    std::string ScriptTitle() const override {
        return "The nail book to the finish of \"RAINBOW2\": written by GuidedDesignFlowTest.";
    }
    PorcessController* Guided() {
        engine::GameObject* go =
            MainProxy::Instance ? MainProxy::Instance->PorcessController.Get() : nullptr;
        return go ? go->GetComponent<PorcessController>() : nullptr;
    }
    // One guided finger from its current step to the finger-done animation's end.
    void PlayFinger(PorcessController* g, bool fixFirst) {
        if (fixFirst) {
            // An interstitial may come first (the ad policy's interval and odds).
            ASSERT_TRUE(RunUntil([&] { return g->bigStepType == Big::FreeModeFixNail; }, 60 * 15));
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        }
        ASSERT_TRUE(
            RunUntil([&] { return g->currentDrawComponent == Sub::FreeModeBaseMap; }, 60 * 3));
        Seconds(0.5f);
        PaintNail(g->nailPlateObject.Get());
        if (g->currentDrawComponent == Sub::FreeModeBaseMap) {  // not painted to the end
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        }
        ASSERT_TRUE(RunUntil([&] { return g->currentDrawComponent == Sub::FreeModeSvgShape; }, 60));
        Seconds(0.5f);
        for (int zone = 0; zone < 8 && g->currentDrawComponent == Sub::FreeModeSvgShape; ++zone) {
            PaintNail(g->nailPlateObject.Get());
            ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
        }
        ASSERT_TRUE(
            RunUntil([&] { return g->bigStepType == Big::FreeModeDrawDecoration; }, 60 * 2));
        if (g->currentFingerNumber == 4) {
            Frames(30);
            Shot("guided-thumb-painted.png");
            const engine::Vector2 nail = ScreenOf(g->nailPlateObject->transform()->position());
            Mark("nail", nail);
            Mark("skin", {nail.x, nail.y + 190});
        }
        ASSERT_TRUE(TouchControl("ProcessCanvas/GameNextButton"));
    }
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
        if (finger < 4) {
            ASSERT_TRUE(TouchControl("FreeModeView/NextFingerBtn", 60 * 10));
        }
    }
    // The photo, a pose, Post; the finish screen's video claim.
    ASSERT_TRUE(TouchControl("FreeModeView/ScreenShotBtn", 60 * 5));
    ASSERT_TRUE(TouchControl("PoseSelectWidget/Scroll/Viewport/Content/Entry", 60 * 5));
    ASSERT_TRUE(TouchControl("FreeModeView/PostBtn", 60 * 2));
    const int coins = UserData::Instance().CoinsCount();
    ASSERT_TRUE(
        RunUntil([] { return ViewController::GetView<View>("FreeModeFinishView"); }, 60 * 12));
    Frames(60);
    Shot("guided-finish.png");
    auto* finish = ViewController::GetView<FreeModeFinishView>("FreeModeFinishView");
    ASSERT_TRUE(finish);
    const int tripled = finish->baseRewardCount * 3;
    ASSERT_TRUE(TouchControl("FreeModeFinishView/AdBtn", 60 * 12));
    ASSERT_TRUE(RunUntil([] { return engine::AdNetwork::IsAdShowing(); }, 30));
    Frames(60);
    Shot("guided-video.png");
    ASSERT_TRUE(RunUntil([] { return !engine::AdNetwork::IsAdShowing(); }, 60 * 8));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 5));
    Frames(60);
    Shot("guided-lobby.png");
    Frames(1);
    EXPECT_EQ(UserData::Instance().CoinsCount(), coins + tripled);
    EXPECT_FALSE(g->gameObject()->activeInHierarchy());
    // The ads of the way: interstitials after finished fingers and after Post, and the video.
    int interstitials = 0, videos = 0;
    for (const std::string& call : engine::AdNetwork::Calls()) {
        interstitials += call.rfind("ShowInterstitial", 0) == 0;
        videos += call.rfind("ShowRewardedAd", 0) == 0;
    }
    EXPECT_GE(interstitials, 2);
    EXPECT_EQ(videos, 1);
    // A new free design after the guided one starts at the thumb's fixing again.
    ASSERT_TRUE(TouchControl("MainView/StartBtn", 60 * 10));
    auto* free = ProcessSingleton::Instance().FreeMode();
    ASSERT_TRUE(free);
    ASSERT_TRUE(RunUntil(
        [&] { return free->bigStepType == PorcessControllerFreeMode::Big::FreeModeFixNail; },
        60 * 5));
    EXPECT_EQ(free->currentFingerNumber, 4);
    EXPECT_TRUE(ProcessSingleton::Instance().isFreeModel);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

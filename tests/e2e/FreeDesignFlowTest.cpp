// The free-design game from the launch, as a player reaches it: the lobby's START, the hand with
// the thumb first, clipping and filing by touch, then the free-design screen.

#include "GameRun.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ViewController.h"
#include "freemode/FreeModeView.h"
#include "freemode/PorcessControllerFreeMode.h"
#include "gameplay/ProcessSingleton.h"
#include "screens/LobbyProxy.h"
#include "screens/MainProxy.h"
#include "tools/NailController.h"

using namespace e2e;
using Big = PorcessControllerFreeMode::Big;
using S = FreeModeView::FreeModeStep;

namespace {

class FreeDesignFlowTest : public GameRun {
protected:
    // From the launch to the lobby's main menu with its start button shown.
    void ReachLobby() {
        ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 20))
            << "the launch never opened the main menu";
        ASSERT_TRUE(MainProxy::Instance) << "the manicure scene root was not preloaded";
        ASSERT_TRUE(LobbyProxy::Instance) << "the lobby root was not preloaded";
        WatchErrors();
    }
    PorcessControllerFreeMode* Controller() { return ProcessSingleton::Instance().FreeMode(); }
};

TEST_F(FreeDesignFlowTest, LaunchShowsTheLobbyWithTheHandHidden) {
    ReachLobby();
    MainProxy* main = MainProxy::Instance.Get();
    ASSERT_TRUE(main->MainCamera);
    EXPECT_FALSE(main->MainCamera->enabled()) << "the hand's camera draws over the lobby";
    EXPECT_TRUE(LobbyProxy::Instance->gameObject()->activeInHierarchy());
    // The scene root's fixed objects are set in the scene.
    EXPECT_TRUE(main->PorcessController);
    EXPECT_TRUE(main->PorcessControllerFreeMode);
    EXPECT_TRUE(main->FakeBG);
    ASSERT_TRUE(Controller()) << "the free-design step controller did not register";
    EXPECT_EQ(Controller()->fingerBones.size(), 5u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FreeDesignFlowTest, StartTouchedOpensTheHandAtTheThumbAndItsNailIsCutAndFiled) {
    ReachLobby();
    ASSERT_TRUE(TapControl("MainView/StartBtn"));
    PorcessControllerFreeMode* c = Controller();
    ASSERT_TRUE(c);
    EXPECT_TRUE(RunUntil([] { return !ViewController::GetView<View>("MainView"); }, 60));
    EXPECT_FALSE(LobbyProxy::Instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(MainProxy::Instance->MainCamera->enabled());

    // The hand opens and turns to the thumb; the fixing tools come.
    ASSERT_TRUE(RunUntil([&] { return c->bigStepType == Big::FreeModeFixNail; }, 60 * 5));
    EXPECT_EQ(c->currentFingerNumber, 4);
    ASSERT_TRUE(c->fixNailController);
    auto* nails = c->fixNailController->GetComponent<NailController>();
    ASSERT_TRUE(nails);
    // The fixing guide is in the way the first time: a touch lets it go.
    if (ViewController::GetView<View>("FixFingerGuide")) Tap(Middle());
    Seconds(1.0f);

    // Taps cut the free edge point by point.
    for (int i = 0; i < 6 && !nails->afterNailObject; ++i) {
        Tap(Middle());
        Seconds(1.3f);
    }
    ASSERT_TRUE(nails->afterNailObject) << "the clipper's taps did not cut the thumb's nail";
    Seconds(1.0f);

    // Holding the filer files it; then the free-design screen offers the plates.
    Down(Middle());
    const bool filed =
        RunUntil([&] { return c->bigStepType == Big::FreeModeSelectNailPlate; }, 60 * 20);
    Up(Middle());
    ASSERT_TRUE(filed) << "holding the filer never finished the nail";
    auto* screen = ViewController::GetView<FreeModeView>("FreeModeView");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Step, S::选甲片形状);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

// The free-design game from the launch, as a player reaches it: the lobby's START, the hand with
// the thumb first, clipping and filing by touch, then the free-design screen.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ScriptedRun.h"
#include "game/data/UserData.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/screens/CommonSelectWidget.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/tools/NailController.h"

using namespace e2e;
using Big = PorcessControllerFreeMode::Big;
using S = FreeModeView::FreeModeStep;

// The middle of the current finger's nail in its close-up, at 540 x 1080.
constexpr int kNailX = 270, kNailY = 480;

namespace {

class FreeDesignFlowTest : public ScriptedRun {
protected:
    std::string ScriptTitle() const override {
        return "From the launch, a whole free-design hand by touch: written by FreeDesignFlowTest.";
    }
    // From the launch to the lobby's main menu with its start button shown.
    void ReachLobby() {
        ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 20))
            << "the launch never opened the main menu";
        ASSERT_TRUE(MainProxy::Instance) << "the manicure scene root was not preloaded";
        ASSERT_TRUE(LobbyProxy::Instance) << "the lobby root was not preloaded";
        WatchErrors();
    }
    PorcessControllerFreeMode* Controller() { return ProcessSingleton::Instance().FreeMode(); }
    FreeModeView* Screen() { return ViewController::GetView<FreeModeView>("FreeModeView"); }

    // From the lobby's START through clipping and filing the current finger by touch, to the
    // free-design screen's plate picker.
    void StartAndFixTheThumb() {
        // A replayed launch may take a little longer to reach the menu than this one.
        ASSERT_TRUE(RunUntil([] { return Active("MainView/StartBtn"); }, 60 * 20));
        Seconds(5.0f);
        ASSERT_TRUE(TouchControl("MainView/StartBtn"));
        FixTheNail();
    }
    void FixTheNail() {
        PorcessControllerFreeMode* c = Controller();
        ASSERT_TRUE(c);
        ASSERT_TRUE(RunUntil([&] { return c->bigStepType == Big::FreeModeFixNail; }, 60 * 6));
        ASSERT_TRUE(c->fixNailController);
        auto* nails = c->fixNailController->GetComponent<NailController>();
        ASSERT_TRUE(nails);
        // The fixing guide is in the way the first time: a touch lets it go.
        if (ViewController::GetView<View>("FixFingerGuide")) Touch(Middle());
        Seconds(1.0f);
        for (int i = 0; i < 6 && !nails->afterNailObject; ++i) {
            Touch(Middle());
            Seconds(1.3f);
        }
        ASSERT_TRUE(nails->afterNailObject) << "the clipper's taps did not cut the nail";
        Seconds(1.0f);
        Press(Middle());
        const bool filed =
            RunUntil([&] { return c->bigStepType == Big::FreeModeSelectNailPlate; }, 60 * 20);
        Release(Middle());
        ASSERT_TRUE(filed) << "holding the filer never finished the nail";
        ASSERT_TRUE(Screen());
    }
    // The index-th item of the picker list open on the screen.
    static engine::GameObject* PickerItem(int index) {
        for (CommonSelectWidget* w : engine::FindObjectsOfType<CommonSelectWidget>(false)) {
            engine::Transform* content = w->transform()->Find("Scroll/Viewport/Content");
            if (!content || !w->gameObject()->activeInHierarchy()) continue;
            int seen = 0;
            for (int i = 0; i < content->childCount(); ++i) {
                engine::GameObject* item = content->GetChild(i)->gameObject();
                if (!item->activeInHierarchy()) continue;
                if (seen++ == index) return item;
            }
        }
        return nullptr;
    }
    bool TapPickerItem(int index) {
        engine::GameObject* item = nullptr;
        if (!RunUntil([&] { return (item = PickerItem(index)) != nullptr; }, 120)) {
            ADD_FAILURE() << "no picker item " << index << " on the screen";
            return false;
        }
        Touch(ScreenMiddle(item));
        return true;
    }
    // The brushes follow the finger's moves from where they rest, so one long slow stroke from
    // the nail's middle up to its tip, then row by row down to its base, until `done`.
    bool PaintUntil(const std::function<bool()>& done, int passes = 4) {
        const float left = 200, right = 340, top = 260, bottom = 640, mid = 270;
        for (int p = 0; p < passes && !done(); ++p) {
            engine::Vector2 at{mid, 480};
            Press(at);
            Frames(4);
            auto go = [&](engine::Vector2 to) {
                const engine::Vector2 d = to - at;
                const int steps = std::max(1, int(std::max(std::abs(d.x), std::abs(d.y)) / 8));
                for (int k = 1; k <= steps; ++k) Stroke(at + d * (float(k) / float(steps)));
                at = to;
            };
            go({mid, top});
            bool toRight = false;
            go({left, top});
            for (float y = top; y <= bottom && !done(); y += 24) {
                go({left, y});
                toRight = !toRight;
                go({toRight ? right : left, y});
            }
            Release(at);
            Frames(2);
        }
        return done();
    }
    // The current finger from the plate picker to its end (the screen at the next-finger step):
    // a plate, a painted polish, a paper-mask pattern and a decoration.
    void DesignTheFinger() {
        PorcessControllerFreeMode* c = Controller();
        FreeModeView* v = Screen();
        ASSERT_TRUE(c && v);
        const int finger = c->currentFingerNumber;
        SCOPED_TRACE("finger " + std::to_string(finger));
        ASSERT_TRUE(TapPickerItem(0));
        ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 120)) << "no Next after the plate";
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
        ASSERT_TRUE(RunUntil([&] { return v->Step == S::选底色类型; }, 60));
        ASSERT_TRUE(TapPickerItem(0));
        ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 60));
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
        ASSERT_TRUE(RunUntil([&] { return v->Step == S::选底色 && c->baseMapController; }, 60));
        Frames(30);
        const std::string shot = "hand-finger" + std::to_string(finger);
        Shot((shot + "-bare.png").c_str());  // for the replay's pixel checks
        Frames(1);
        const std::array<int, 3> bare = PixelAt(kNailX, kNailY);
        ASSERT_TRUE(PaintUntil([&] { return v->nextBtnIsShow; })) << "the polish brought no Next";
        Frames(1);
        Shot((shot + "-polish.png").c_str());
        Frames(1);
        EXPECT_GT(Distance(PixelAt(kNailX, kNailY), bare), 60) << "the nail shows no polish";
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
        ASSERT_TRUE(TouchControl("ChooseOptionView/Panel/PaperMask"));
        ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择Mask形状; }, 120));
        ASSERT_TRUE(TapPickerItem(0));
        ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 60));
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
        ASSERT_TRUE(RunUntil([&] { return v->Step == S::选模式颜色; }, 60));
        Frames(30);
        ASSERT_TRUE(PaintUntil([&] { return v->nextBtnIsShow; })) << "the stencil brought no Next";
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
        ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择Decoration图案; }, 60 * 4));
        ASSERT_TRUE(TapListItem("SelectDecorationWidget/ItemWidget/Scroll/Viewport/Content", 0));
        Frames(30);
        ASSERT_TRUE(TouchControl("FreeModeView/NextBtn2"));
        // The next-finger step, or after the last finger the photo button.
        ASSERT_TRUE(RunUntil(
            [&] { return v->Step == S::下一个手指 || Active("FreeModeView/ScreenShotBtn"); },
            60 * 6));
        ASSERT_TRUE(
            RunUntil([&] { return UserData::Instance().GetFingerData(finger).has_value(); }, 120));
        // The finger's save runs on workers; a replay gives it time before going on.
        Seconds(3.0f);
    }

    // The index-th shown item of the list at that path ("Widget/.../Content").
    static engine::GameObject* ListItem(const std::string& content, int index) {
        engine::GameObject* list = Active(content);
        if (!list) return nullptr;
        int seen = 0;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            engine::GameObject* item = list->transform()->GetChild(i)->gameObject();
            if (item->activeInHierarchy() && seen++ == index) return item;
        }
        return nullptr;
    }
    bool TapListItem(const std::string& content, int index) {
        engine::GameObject* item = nullptr;
        if (!RunUntil([&] { return (item = ListItem(content, index)) != nullptr; }, 120)) {
            ADD_FAILURE() << "no item " << index << " in " << content;
            return false;
        }
        Touch(ScreenMiddle(item));
        return true;
    }
    // A screenshot for a person to look at (LQ_E2E_SHOTS names the folder).
    void Snap(const char* name) {
        if (const char* dir = std::getenv("LQ_E2E_SHOTS"))
            host_->WriteScreenshot(std::string(dir) + "/" + name + ".png");
    }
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
    StartAndFixTheThumb();
    EXPECT_FALSE(ViewController::GetView<View>("MainView"));
    EXPECT_FALSE(LobbyProxy::Instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(MainProxy::Instance->MainCamera->enabled());
    EXPECT_EQ(Controller()->currentFingerNumber, 4);
    EXPECT_EQ(Screen()->Step, S::选甲片形状);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FreeDesignFlowTest, TheThumbIsDesignedByTouchFromPlateToDecoration) {
    ReachLobby();
    StartAndFixTheThumb();
    PorcessControllerFreeMode* c = Controller();
    FreeModeView* v = Screen();
    ASSERT_TRUE(TapPickerItem(0));
    ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 120)) << "no Next after the plate";
    ASSERT_TRUE(c->nailPlateObject);
    Snap("plate");
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选底色类型; }, 60));
    Snap("basekind");
    // A polish ("pt"), its first colour, then strokes over the nail until Next comes.
    ASSERT_TRUE(TapPickerItem(0));
    ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 60)) << "no Next after the kind";
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选底色 && c->baseMapController; }, 60));
    Frames(30);
    Snap("colour");
    const std::array<int, 3> plate = PixelAt(270, 480), skin = PixelAt(270, 760);
    const auto banner = PixelAt(270, 1060);  // the yellow banner at the bottom
    EXPECT_TRUE(banner[0] > 200 && banner[1] > 180 && banner[2] < 140) << "rows upside down";
    ASSERT_TRUE(PaintUntil([&] { return v->nextBtnIsShow; })) << "painting never brought Next";
    Snap("painted");
    // The nail's middle shows the polish now: neither the bare plate nor the skin.
    EXPECT_GT(Distance(PixelAt(270, 480), plate), 60);
    EXPECT_GT(Distance(PixelAt(270, 480), skin), 60);
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选模式类型; }, 60));
    EXPECT_TRUE(GameContoller::freeModeGame().BaseMap) << "the polish layer was not kept";
    Snap("pattern");

    // A paper mask: its first sheet, its first colour, painted through the stencil.
    ASSERT_TRUE(TouchControl("ChooseOptionView/Panel/PaperMask"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择Mask形状; }, 120));
    ASSERT_TRUE(TapPickerItem(0));
    ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 60)) << "no Next after the mask";
    Snap("mask");
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选模式颜色; }, 60));
    Frames(30);
    ASSERT_TRUE(PaintUntil([&] { return v->nextBtnIsShow; })) << "the stencil never brought Next";
    Snap("stencil");
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择Decoration图案; }, 60 * 4));
    EXPECT_TRUE(GameContoller::freeModeGame().MaskMap) << "the pattern layer was not kept";

    // A decoration: its first kind's first item lands on the nail; Next ends the finger.
    ASSERT_TRUE(TapListItem("SelectDecorationWidget/ItemWidget/Scroll/Viewport/Content", 0));
    Frames(30);
    Snap("decoration");
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn2"));
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::下一个手指; }, 60 * 6))
        << "the thumb never ended";
    ASSERT_TRUE(RunUntil([] { return UserData::Instance().GetFingerData(4).has_value(); }, 120));
    EXPECT_FALSE(UserData::Instance().GetFingerData(4)->Decorations.empty());
    EXPECT_TRUE(std::filesystem::exists(data_ / "Fingers" / "4.png"));
    Snap("thumbdone");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Script (a) of the issue: from the launch, a whole free-design hand by touch, then the pose, the
// photo, the finish screen's coins and the picture in the gallery.
TEST_F(FreeDesignFlowTest, AWholeHandByTouchFromTheLaunchToThePictureInTheGallery) {
    ReachLobby();
    StartAndFixTheThumb();
    const int coinsBefore = UserData::Instance().CoinsCount();
    for (int finger : {4, 3, 2, 1, 0}) {
        SCOPED_TRACE(finger);
        ASSERT_EQ(Controller()->currentFingerNumber, finger);
        if (finger != 4) FixTheNail();
        DesignTheFinger();
        if (HasFatalFailure()) return;
        Snap(("finger" + std::to_string(finger)).c_str());
        EXPECT_TRUE(std::filesystem::exists(data_ / "Fingers" / (std::to_string(finger) + ".png")));
        if (finger == 0) break;
        // Next finger (an interstitial may come first; it closes by itself).
        ASSERT_TRUE(TouchControl("FreeModeView/NextFingerBtn"));
        ASSERT_TRUE(
            RunUntil([&] { return Controller()->currentFingerNumber == finger - 1; }, 60 * 12));
    }
    // The photo, the first pose, the post.
    ASSERT_TRUE(TouchControl("FreeModeView/ScreenShotBtn"));
    ASSERT_TRUE(RunUntil([&] { return Screen() && Screen()->Step == S::选择姿势; }, 60 * 6));
    ASSERT_TRUE(TouchControl("FreeModeView/PostBtn", 60 * 3));
    Snap("posted");
    // The finish screen: its coins claimed, then the lobby again.
    ASSERT_TRUE(
        RunUntil([] { return ViewController::GetView<View>("FreeModeFinishView"); }, 60 * 12))
        << "no finish screen after the post";
    ASSERT_TRUE(TouchControl("FreeModeFinishView/NormalBtn", 60 * 6));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 12));
    EXPECT_GT(UserData::Instance().CoinsCount(), coinsBefore);
    // Every finger record is cleared; the gallery holds the picture.
    for (int f = 0; f < 5; ++f) EXPECT_FALSE(UserData::Instance().GetFingerData(f)) << f;
    ASSERT_TRUE(TouchControl("MainView/ArtworkBtn"));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("ArtWorkView"); }, 120))
        << "the artworks button did not open the gallery";
    Frames(30);
    Snap("gallery");
    Shot("hand-gallery.png");
    Frames(1);
    int pictures = 0;
    for (const auto& e : std::filesystem::directory_iterator(data_ / "FingerFinishImages"))
        pictures += e.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

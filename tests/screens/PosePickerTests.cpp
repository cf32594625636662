/*
 * Drives the free-design pickers, the pose preview, the photo flash and the capture rig on the
 * headless host and checks their state after measured stretches of frame time. The fixture
 * prepares five finger textures, two poses and a minimal view. Widgets shown through
 * FreeModeWidgets land under that view, where they are looked up by object name. Picker callbacks
 * append to a list on the fixture, so one comparison covers both which entries were chosen and in
 * what order.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/CommonSelectWidget.h"
#include "game/play/screens/FreeModeWidgets.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/PoseMaskItem.h"
#include "game/play/screens/PoseSelectWidget.h"
#include "game/play/screens/PoserWidget.h"
#include "game/play/screens/ScreenShotProxy.h"

using namespace engine;

namespace screenstest {
namespace {

class PosePickerTest : public ScreensTest {
protected:
    void SetUp() override {
        // The base set-up runs first: it clears the world and sets the resource roots that Write
        // and ShowView below depend on.
        ScreensTest::SetUp();
        // Every finger of the free-design game has its picture.
        auto& pictures = GameContoller::freeModeGame().FingersTex;
        // assign drops whatever the shared game object held before, so there are exactly five
        // slots to fill.
        pictures.assign(5, nullptr);
        for (auto& t : pictures) t = std::make_shared<Texture2D>(8, 16);
        // A stand-in free-design screen for the widgets.
        Write("Prefab/UI/View/FreeModeView.prefab",
              R"({"root": {"name": "FreeModeView", "components": [{"type": "RectTransform"},
                  {"type": "Canvas"}, {"type": "View"}]}})");
        // The template has to be on disk before this call, because the view is built from it.
        ViewController::ShowView("FreeModeView");
        for (const char* name : {"pose01", "pose02"}) {
            auto p = std::make_shared<GameData::Pose>();
            p->Name = name;
            // The size is read before push_back, so pose01 gets order 1 and pose02 gets order 2.
            p->Order = int(poses.size()) + 1;
            poses.push_back(p);
        }
    }
    void TearDown() override {
        // The textures hang on a game object shared by the whole program, not on this fixture, so
        // they are released by hand.
        GameContoller::freeModeGame().FingersTex.clear();
        ScreensTest::TearDown();
    }
    // Needs the view to be on screen, as it is after SetUp. A widget that is not under it gives
    // null.
    static GameObject* Widget(const std::string& name) {
        Transform* t = GameObject::Find("FreeModeView")->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    std::vector<FreeModeWidgets::ResPtr> poses;
    std::vector<std::string> chosen;
};

// The pose list flies in untouchable, picks the first pose by itself, and the preview follows
// every choice: popped in the first time, replaced at full size later, losing the background.
TEST_F(PosePickerTest, PoseListFliesInAndThePreviewFollowsEachChoice) {
    // With true as the last argument the picker chooses its first entry during this call, which is
    // why pose01 is expected below before a single frame has run.
    FreeModeWidgets::ShowPicker(
        "PoseSelectWidget", "Poses", poses,
        [this](FreeModeWidgets::ResPtr r) { chosen.push_back(r->Name); }, true);
    GameObject* listObject = Widget("PoseSelectWidget");
    ASSERT_NE(listObject, nullptr);
    auto* list = listObject->GetComponent<PoseSelectWidget>();
    EXPECT_EQ(chosen, std::vector<std::string>{"pose01"});
    EXPECT_FALSE(list->CanvasGroup->interactable);
    auto* poser = Widget("PoserWidget")->GetComponent<PoserWidget>();
    ASSERT_NE(poser, nullptr);
    PoseMaskItem* first = poser->poseMaskItem.Get();
    ASSERT_NE(first, nullptr);
    // No frame has passed yet, so this is the starting scale of the pop-in.
    EXPECT_NEAR(first->transform()->localScale().x, 0.43f, 1e-3f);
    // 0.35 s is 21 frames of 1/60 s, enough for the pop-in to reach full size.
    Advance(0.35f);
    EXPECT_NEAR(first->transform()->localScale().x, 1.0f, 1e-3f);
    ASSERT_NE(first->pose.Get(), nullptr);

    // Two entries: the last starts at 0.3 + 0.1 s and lands 0.5 s later.
    Advance(0.4f);
    // 0.35 + 0.4 = 0.75 s have passed, short of the landing at 0.9 s, so the list still refuses
    // input.
    EXPECT_FALSE(list->CanvasGroup->interactable);
    Advance(0.3f);
    // At 1.05 s the last entry has landed and the list accepts input.
    EXPECT_TRUE(list->CanvasGroup->interactable);

    auto bg = std::make_shared<GameData::PoseBackgroud>();
    bg->Name = "bg01";
    // The background is set before the second choice, so the last check of this test can tell that
    // it is not carried over.
    poser->ChangeBackground(bg);
    Transform* content = list->Content.Get();
    ASSERT_EQ(content->childCount(), 2);
    // Child 1 is the entry of pose02. Pressing its button takes the same route as a player's
    // choice.
    content->GetChild(1)->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(chosen, (std::vector<std::string>{"pose01", "pose02"}));
    PoseMaskItem* second = poser->poseMaskItem.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // No frame runs between the press and this check, so a replacement that popped in again would
    // still be small here.
    EXPECT_NEAR(second->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(second->bg->sprite(), nullptr);
}

// Leaving the pose list during its fly-in stops it where it is; the plain pickers fill and hide
// by name.
TEST_F(PosePickerTest, FlyInStopsWhenHiddenAndPickersUnloadByName) {
    // No callback and no automatic choice: this call must leave the chosen list empty for the
    // check on m0 further down.
    FreeModeWidgets::ShowPicker("PoseSelectWidget", "Poses", poses, nullptr, false);
    auto* list = Widget("PoseSelectWidget")->GetComponent<PoseSelectWidget>();
    // At 0.5 s the second entry, which starts at 0.4 s and lands at 0.9 s, is in mid-flight.
    Advance(0.5f);
    FreeModeWidgets::SetWidgetLoaded("PoseSelectWidget", false);
    // The anchored position belongs to RectTransform, so the plain child transform is cast first.
    auto* item = dynamic_cast<RectTransform*>(list->Content->GetChild(1));
    ASSERT_NE(item, nullptr);
    const float x = item->anchoredPosition().x;
    // This reaches 1.1 s, past the planned landing at 0.9 s, so a fly-in still running would have
    // moved the entry.
    Advance(0.6f);
    // Exact equality is meant: not even one more step of the movement may have been applied.
    EXPECT_EQ(item->anchoredPosition().x, x);
    // Input is enabled at the end of the fly-in, which was cut short here.
    EXPECT_FALSE(list->CanvasGroup->interactable);

    std::vector<FreeModeWidgets::ResPtr> items;
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_shared<GameData::PaperMask>();
        m->Name = "m" + std::to_string(i);
        items.push_back(m);
    }
    FreeModeWidgets::ShowPicker(
        "SquareSelectWidget", "Masks", items,
        [this](FreeModeWidgets::ResPtr r) { chosen.push_back(r->Name); }, true);
    GameObject* squares = Widget("SquareSelectWidget");
    ASSERT_NE(squares, nullptr);
    EXPECT_TRUE(squares->activeSelf());
    EXPECT_EQ(chosen, std::vector<std::string>{"m0"});
    EXPECT_EQ(squares->GetComponent<CommonSelectWidget>()->ScrollRect->content->childCount(), 3);
    FreeModeWidgets::UnloadPicker("SquareSelectWidget");
    // The object is read after unloading, so hiding a picker has to leave it in place and
    // inactive.
    EXPECT_FALSE(squares->activeSelf());
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// The photo moment: the flash shows, switches the main camera off and goes away by itself.
TEST_F(PosePickerTest, PhotoFlashRunsAndUnloads) {
    GameObject* main = GameObject::Create("Main");
    auto* proxy = main->AddComponent<MainProxy>();
    GameObject* camObject = GameObject::Create("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    // The proxy must know its camera before the flash is loaded, since that is the camera the
    // flash switches off.
    proxy->MainCamera = Ref<Camera>(camera);
    FreeModeWidgets::SetWidgetLoaded("ScreenShotWidget", true);
    GameObject* flash = Widget("ScreenShotWidget");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf());
    Advance(0.7f);
    EXPECT_FALSE(flash->activeSelf());
    // The camera stays off after the flash has gone; the flash does not turn it back on.
    EXPECT_FALSE(camera->enabled());
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// A finger picture from the capture rig: 512 x 1024, transparent where nothing is drawn.
TEST_F(PosePickerTest, CaptureRigTakesATransparentFingerPicture) {
    auto tpl = Resources::Load<Template>("Prefab/Object/ScreenShotProxy.prefab");
    ASSERT_NE(tpl, nullptr);
    // Instantiating the template is what makes the rig's shared instance available to the next
    // check.
    ASSERT_NE(Instantiate(tpl), nullptr);
    ASSERT_TRUE(ScreenShotProxy::Instance);
    auto picture = ScreenShotProxy::Instance->GetDecorationTex(2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 1024);
    // The sample is the exact centre, half of 512 by half of 1024, and its alpha must be zero
    // without any tolerance.
    EXPECT_EQ(picture->GetPixel(256, 512).a, 0.0f);
}

}  // namespace
}  // namespace screenstest

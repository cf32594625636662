// The ads as the screens use them, through the ad policy, the wrappers and the ad-network
// stand-in with its full-screen ad screen: the finish screen's tripled reward and a picker
// entry's rewarded unlock (straight, or through the unlock dialog), pressed at screen places.

#include <algorithm>
#include <map>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ui/ViewController.h"
#include "game/data/GameDataTypes.h"
#include "game/data/UserData.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/PoseSelectWidget.h"
#include "game/play/screens/ScreensHooks.h"
#include "game/play/screens/ScreensTypes.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/Banner.h"
#include "state/GameConfig.h"

namespace {

using engine::AdNetwork;
using engine::GameObject;

class InGameAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        ViewController::ResetForTests();
        ScreensHooks::ResetForTests();
        GameData::Instance().ResetForTests();
        engine::PreferenceStore::Global().DeleteAll();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        engine::Resources::UnloadAll();
        RegisterFoundationTypes();
        RegisterGameDataTypes();
        RegisterNailSceneTypes();
        RegisterScreensTypes();
        RegisterAdsTypes();
        engine::SortingLayer::Add("UI");
        GameData::Instance().BindData(nullptr);
        AdNetwork::SetShowsOverlay(true);
        AdNetwork::SetShowDuration(2.0f);
        // The process canvas's button hub in the free design, with its step controller (waiting
        // inactive: only the finish screen's claim is asked of it).
        CanvasScript* hub = CanvasScript::Instance();
        hub->isFreeMode = true;
        GameObject* free = GameObject::Create("PorcessControllerFreeMode");
        free->SetActive(false);
        free->AddComponent<PorcessControllerFreeMode>();
        hub->processControllerFreeMode = free;
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // As the start-up does: the policy wired when the stand-in reports itself ready.
        AdNetwork::OnSdkInitializedEvent().Subscribe([] { AdsPlayController::Instance().Init(); });
        AdNetwork::InitializeSdk();
        Run(1.2f);  // initialised, both ads loaded
    }
    void TearDown() override {
        GameContoller::freeModeGame().baseResList.clear();
        engine::Input::ResetForTests();
        ViewController::ResetForTests();
        ScreensHooks::ResetForTests();
        GameData::Instance().ResetForTests();
        AdsTest::TearDown();
    }

    // Real frames for `seconds` (the stand-in's clock moves with them).
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    void Tap(GameObject* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->activeInHierarchy()) << control->name;
        auto* rect = control->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control->name;
        const auto c = rect->GetWorldCorners();
        const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        engine::Input::FeedTouchDown(3, at);
        Frames(1);
        engine::Input::FeedTouchUp(3, at);
        Frames(2);
    }
    static GameObject* Find(GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

// The video button plays a rewarded video on the ad screen; watched to its end it grants three
// times the base amount, and the game goes on as after a claim.
TEST_F(InGameAdsTest, FinishScreenVideoShowsTheAdScreenAndTriplesTheReward) {
    UserData::Instance().SetCoinsCount(10);
    ViewController::ShowView("FreeModeFinishView");
    auto* v = ViewController::GetView<FreeModeFinishView>("FreeModeFinishView");
    ASSERT_NE(v, nullptr);
    Run(0.6f);
    ASSERT_TRUE(v->AdBtn->activeInHierarchy());
    const int base = v->baseRewardCount;
    Tap(v->AdBtn.Get());
    EXPECT_TRUE(AdNetwork::IsAdShowing());
    EXPECT_NE(GameObject::Find("AdNetworkAdScreen"), nullptr);
    // The ad's dark cover is drawn over the finish screen's canvas, in the window's middle.
    Frames(1);
    engine::RenderTexture& screen = host_->backBuffer();
    const auto px = screen.colorBuffer().subspan(
        (size_t(screen.height() / 2) * size_t(screen.width()) + size_t(screen.width() / 2)) * 4, 4);
    EXPECT_LT(int(px[0]), 60);
    EXPECT_LT(int(px[1]), 60);
    Run(2.5f);
    EXPECT_FALSE(AdNetwork::IsAdShowing());
    Run(2.2f);  // the coins fly, the balance rises, the screen closes
    EXPECT_EQ(UserData::Instance().CoinsCount(), 10 + 3 * base);
    // The claim ended the free-design game: back in the lobby's menu.
    EXPECT_NE(ViewController::GetView<View>("MainView"), nullptr);
    EXPECT_EQ(ViewController::GetView<FreeModeFinishView>("FreeModeFinishView"), nullptr);
}

// A locked pose is unlocked by a watched video: at once, or after the unlock dialog's button
// when the prompt switch is on. A video closed early, or the dialog closed, unlocks nothing.
TEST_F(InGameAdsTest, PickerEntryUnlocksThroughTheVideoWithOrWithoutTheDialog) {
    struct Case {
        const char* name;
        bool prompt;
        bool closeEarly;
        bool unlocked;
        bool closeDialog = false;
    };
    for (const Case& k : {Case{"straight", false, false, true}, Case{"dialog", true, false, true},
                          Case{"closed early", false, true, false},
                          Case{"dialog closed", true, false, false, true}}) {
        SCOPED_TRACE(k.name);
        QorSwitcherConfig config;
        config.showRewardedPrompt = k.prompt;
        Global::SetRemoteConfig(config);
        auto locked = std::make_shared<GameData::Pose>();
        locked->Name = std::string("locked_") + k.name;
        locked->State = "ad";
        std::vector<std::shared_ptr<GameData::BaseRes>> items{locked};
        auto tpl =
            engine::Resources::Load<engine::Template>("Prefab/UI/Widget/PoseSelectWidget.prefab");
        ASSERT_TRUE(tpl);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        GameObject* widget = engine::Instantiate(tpl, canvas->transform());
        widget->SetActive(true);
        auto* list = widget->GetComponent<PoseSelectWidget>();
        std::vector<std::string> picked;
        list->SetSelectData(
            "Poses", &items,
            [&](const std::shared_ptr<GameData::BaseRes>& r) { picked.push_back(r->Name); }, false);
        Run(1.5f);  // the entries fly in
        ASSERT_GT(list->Content->childCount(), 0);
        auto* entry = list->Content->GetChild(0)->GetComponent<CommonSelectItem>();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->AD->activeSelf());
        Tap(entry->gameObject());
        if (k.prompt) {
            EXPECT_FALSE(AdNetwork::IsAdShowing());
            GameObject* form = GameObject::Find("UnlockItemForm");
            ASSERT_NE(form, nullptr);
            Tap(Find(form, k.closeDialog ? "Panel/ButtonGroup3/CloseButton"
                                         : "Panel/ButtonGroup3/ConfirmButton"));
        }
        ASSERT_EQ(AdNetwork::IsAdShowing(), !k.closeDialog);
        Run(0.5f);
        if (k.closeEarly) AdNetwork::CloseAd();
        Run(2.5f);
        // The unlock lasts for the entry and the current step's list of video unlocks.
        const auto& unlocked = GameContoller::freeModeGame().baseResList;
        EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), locked), k.unlocked ? 1 : 0);
        EXPECT_EQ(entry->AD->activeSelf(), !k.unlocked);
        EXPECT_EQ(picked,
                  k.unlocked ? std::vector<std::string>{locked->Name} : std::vector<std::string>{});
        engine::Object::Destroy(canvas);
        Run(1.5f);  // the ad reloads
    }
}

}  // namespace

namespace {

// The main screen places the banner placeholder and shows it with the banner: at once when the
// banner has loaded before the screen opens, or as soon as it loads later.
TEST_F(InGameAdsTest, MainScreenPlacesTheBannerPlaceholder) {
    for (bool loadedBefore : {true, false}) {
        SCOPED_TRACE(loadedBefore ? "loaded before" : "loaded later");
        Global::SetIsBannerActive(loadedBefore);
        ViewController::ShowView("MainView");
        Frames(2);
        Banner* b = Banner::Instance();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gameObject()->activeSelf(), loadedBefore);
        EXPECT_FLOAT_EQ(b->banner->rectTransform()->sizeDelta().y, GameConfig::BannerHeight());
        if (!loadedBefore) {
            Global::SetIsBannerActive(true);
            EXPECT_TRUE(b->gameObject()->activeSelf());
        }
        EXPECT_TRUE(AdNetwork::IsBannerCreated(kBannerUnit));
        ViewController::CloseView(ViewController::GetView<View>("MainView")->gameObject());
        Frames(2);
    }
}

}  // namespace

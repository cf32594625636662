// The guided game as a player plays it: the nail book's slot and Next pressed at their places on
// the screen, then the design "RAINBOW2" with the game's own tool, plate and view templates,
// stepped through with the button hub's Next buttons, to the finish screen's claim and the lobby.

#include "ProcessTestScene.h"

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataTypes.h"
#include "game/nail/ModelController.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/play/screens/BookPageItem.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/NailBookView.h"
#include "game/play/screens/PageSetItem.h"
#include "game/play/screens/ScreensHooks.h"
#include "game/play/screens/ScreensTypes.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"
#include "game/tools/SvgShapeDrawController.h"
#include "services/ads/AdsTypes.h"
#include "startup/GameComposition.h"

namespace processtest {
namespace {

using Big = BigStepModel::FreeModeStepEnum;
using Sub = SubStepModel::SubStepEnum;

class GuidedGameTest : public ProcessTestScene {
protected:
    void SetUp() override {
        ProcessTestScene::SetUp();
        RegisterGameTypes();
        // The game's content first; the scene's own stand-ins only where it has none.
        Resources::SetRoots({LQ_GENERATED_CONTENT_DIR, LQ_CONTENT_DIR, root_});
        Resources::UnloadAll();
        // The game's hand stage (camera, hand, anchors, hand controller) in place of the scene's
        // stand-in bones.
        auto stageTpl = Resources::Load<Template>("Prefab/Model/HandStage.prefab");
        ASSERT_TRUE(stageTpl);
        GameObject* stage = Instantiate(stageTpl);
        model = stage->GetComponentInChildren<ModelController>();
        ASSERT_TRUE(model && model->modelObject);
        // The lobby the finished design goes back to.
        ASSERT_TRUE(Instantiate(Resources::Load<Template>("Prefab/Object/Lobby.prefab")));
        model->processController = ctrl->gameObject();
        model->mainCanvas = canvas->gameObject();
        canvas->modelController = model->gameObject();
        ctrl->handModel = model->modelObject;
        ctrl->modelController = model->gameObject();
        ctrl->fingerBones.clear();
        bones.clear();
        for (int f = 0; f < 5; ++f) {
            Transform* bone =
                Named(model->modelObject->transform(), "FingerBone" + std::to_string(f));
            ASSERT_TRUE(bone) << f;
            bones.push_back(bone->gameObject());
            ctrl->fingerBones.emplace_back(bone->gameObject());
        }
        InstallGameplayServices();
        GameData::Instance().BindData(nullptr);
        UserData::Instance().PassFixFingerGuide();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();

        // The main root holds the guided controller, inactive until the book starts it.
        GameObject* mainRoot = GameObject::Create("Main");
        mainRoot->AddComponent<MainProxy>()->PorcessController = ctrl->gameObject();
        // The process canvas with the hub's game Next and next-finger buttons.
        GameObject* ui = GameObject::Create("ProcessCanvas");
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>()->sortingOrder = 50;
        ui->AddComponent<GraphicRaycaster>();
        gameNext =
            HubButton(ui, "GameNextBtn", {60, 30}, [this] { canvas->GameNextButtonAction(); });
        nextFinger =
            HubButton(ui, "NextFingerBtn", {-60, 30}, [this] { canvas->NextButtonAction(); });
        canvas->gameNextButton = gameNext;
        canvas->nextButton = nextFinger;
    }
    void TearDown() override {
        Input::ResetForTests();
        ScreensHooks::ResetForTests();
        ProcessTestScene::TearDown();
    }

    GameObject* HubButton(GameObject* ui, const char* name, Vector2 at, std::function<void()> f) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetParent(ui->transform(), false);
        rect->SetAnchorMin({0.5f, 0});
        rect->SetAnchorMax({0.5f, 0});
        rect->SetSizeDelta({50, 30});
        rect->SetAnchoredPosition(at);
        go->AddComponent<Image>();
        go->AddComponent<Button>()->onClick.AddListener(std::move(f));
        go->SetActive(false);
        return go;
    }

    // Presses the control at the middle of its rectangle on the screen, as a finger would.
    void Tap(GameObject* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->activeInHierarchy()) << control->name;
        auto* rect = control->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr) << control->name;
        const auto c = rect->GetWorldCorners();
        const Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < 200 && at.y < 400) << control->name;
        Input::FeedTouchDown(7, at);
        host_->RunFrame();
        Input::FeedTouchUp(7, at);
        host_->RunFrames(2);
    }

    // Runs frames until `done` or the frame budget is used up.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) host_->RunFrame();
        return done();
    }

    static Transform* Named(Transform* t, const std::string& name) {
        if (!t) return nullptr;
        if (t->gameObject()->name == name) return t;
        for (int i = 0; i < t->childCount(); ++i)
            if (Transform* f = Named(t->GetChild(i), name)) return f;
        return nullptr;
    }

    ModelController* model = nullptr;
    GameObject* gameNext = nullptr;
    GameObject* nextFinger = nullptr;
};

TEST_F(GuidedGameTest, NailBookToTheFinishScreenOfRainbow2) {
    canvas->isFreeMode = true;  // the free design ran before the book opened
    ViewController::ShowView("NailBookView");
    host_->RunFrame();
    auto* book = ViewController::GetView<NailBookView>("NailBookView");
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->NextBtn->activeSelf());
    auto* page = book->currentPage->GetComponent<BookPageItem>();
    auto* set = page->GridContent->GetChild(0)->gameObject()->GetComponent<PageSetItem>();
    ASSERT_FALSE(set->activeItems.empty());
    Tap(set->activeItems[1]->gameObject());
    ASSERT_TRUE(book->NextBtn->activeSelf());
    Tap(book->NextBtn.Get());

    // The book closes and the guided controller wakes with the design, thumb first, no fixing.
    EXPECT_EQ(ViewController::GetView<NailBookView>("NailBookView"), nullptr);
    ASSERT_TRUE(ctrl->gameObject()->activeSelf());
    EXPECT_FALSE(canvas->isFreeMode);
    EXPECT_EQ(ctrl->productData.Name, "RAINBOW2");
    EXPECT_EQ(ctrl->nailPlateNumber, 4);
    EXPECT_EQ(ctrl->currentFingerNumber, 4);
    ASSERT_TRUE(ctrl->nailPlateObject);
    EXPECT_EQ(ctrl->nailPlateObject->transform()->parent(), bones[4]->transform());
    EXPECT_TRUE(gameNext->activeSelf());

    // Base colour: the design's polish on the base-map tool.
    ASSERT_TRUE(RunUntil([&] { return ctrl->currentDrawComponent == Sub::FreeModeBaseMap; }, 60));
    auto* baseMap = ctrl->baseMapController->GetComponent<BaseMapController>();
    ASSERT_NE(baseMap, nullptr);
    EXPECT_EQ(baseMap->baseMapTypeName, "pt");
    EXPECT_EQ(baseMap->baseMapNumName, "pt01");
    EXPECT_EQ(baseMap->nailPlateNum, 4);
    Tap(gameNext);

    // Pattern: the wave shape, one Next per zone, each zone in the design's next colour.
    ASSERT_EQ(ctrl->bigStepType, Big::FreeModeDrawPattern);
    ASSERT_EQ(ctrl->currentDrawComponent, Sub::FreeModeSvgShape);
    auto* svg = ctrl->svgShapeDrawController->GetComponent<SvgShapeDrawController>();
    ASSERT_NE(svg, nullptr);
    EXPECT_TRUE(svg->isProductMode);
    EXPECT_EQ(svg->svgNameString, "wave");
    host_->RunFrames(30);  // the shape is read, the tool comes, then its first colour
    ASSERT_GT(svg->totalStep, 1);
    for (int zone = 0; zone < svg->totalStep && ctrl->currentDrawComponent == Sub::FreeModeSvgShape;
         ++zone)
        Tap(gameNext);
    ASSERT_TRUE(RunUntil([&] { return ctrl->bigStepType == Big::FreeModeDrawDecoration; }, 120));
    EXPECT_FALSE(ctrl->svgShapeDrawController->activeSelf());  // parked
    ASSERT_TRUE(ctrl->NieZiProxy);

    // Decorations end with Next; with no free-design screen the hub offers the next finger.
    Tap(gameNext);
    ASSERT_TRUE(RunUntil([&] { return nextFinger->activeSelf(); }, 300));
    EXPECT_FALSE(gameNext->activeSelf());
    EXPECT_EQ(pool->transform()->childCount(), 0);
    Tap(nextFinger);
    EXPECT_FALSE(nextFinger->activeSelf());
    EXPECT_EQ(ctrl->fingerSortIndex, 1);
    EXPECT_EQ(ctrl->currentFingerNumber, 3);
    // The hand turns to the index finger, then its design is read.
    ASSERT_TRUE(RunUntil([&] { return ctrl->bigStepType == Big::FreeModeFixNail; }, 300));
    // The later fingers read the controller's own design and begin with the nail fixing.
    EXPECT_EQ(ctrl->productData.Name, "RAINBOW1");
    EXPECT_EQ(ctrl->bigStepType, Big::FreeModeFixNail);
    EXPECT_TRUE(gameNext->activeSelf());
    // Next ends the fixing; the plate comes with the free-design screen over the hand.
    Tap(gameNext);
    ASSERT_TRUE(RunUntil([&] { return ctrl->bigStepType == Big::FreeModeDrawBaseColor; }, 120));
    EXPECT_EQ(ctrl->currentDrawComponent, Sub::FreeModeSponge);  // RAINBOW1's sponge
    EXPECT_NE(ViewController::GetView<View>("FreeModeView"), nullptr);
    ViewController::CloseView(ViewController::GetView<View>("FreeModeView")->gameObject());
    host_->RunFrame();

    // The last finger without the free-design screen goes to the finish screen's reward.
    const int coins = UserData::Instance().CoinsCount();
    ctrl->fingerSortIndex = 4;
    ctrl->FinishCurrentFingerAnimationAction();
    host_->RunFrame();
    auto* finish = ViewController::GetView<FreeModeFinishView>("FreeModeFinishView");
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(RunUntil([&] { return finish->NormalBtn->activeInHierarchy(); }, 300));
    const int reward = finish->baseRewardCount;
    EXPECT_GE(reward, 120);
    Tap(finish->NormalBtn.Get());
    ASSERT_TRUE(RunUntil(
        [&] { return !ViewController::GetView<FreeModeFinishView>("FreeModeFinishView"); }, 300));
    host_->RunFrames(2);
    EXPECT_EQ(UserData::Instance().CoinsCount(), coins + reward);
    // The claim ends the guided game: the controller sleeps, the router is the free design's.
    EXPECT_FALSE(ctrl->gameObject()->activeSelf());
    EXPECT_TRUE(ProcessSingleton::Instance().isFreeModel);
    EXPECT_NE(ViewController::GetView<View>("MainView"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace processtest

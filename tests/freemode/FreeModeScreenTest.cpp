// The free-design screen as it ships, on the hand stage: its template, the pickers' templates and
// the chooser, pressed only by touches at the controls' places on the screen. Each control must
// run its operation; a finger is taken from the plate to the next-finger button this way.

#include <filesystem>

#include "../gameplay/FlowFixture.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/host/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTypes.h"
#include "game/data/GameDataTypes.h"
#include "game/nail/ModelController.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/decor/DecorationData.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/DecorationWidget.h"
#include "game/play/decor/StickerData.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/decor/StickerWidget.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/ContentScrollView.h"
#include "game/play/process/PorcessController.h"
#include "game/play/process/ProcessTypes.h"
#include "game/play/screens/ChooseOptionView.h"
#include "game/play/screens/ScreensTypes.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"
#include "services/ads/AdsSettings.h"
#include "startup/GameComposition.h"
#include "state/Global.h"

using namespace flowtest;
using S = FreeModeView::FreeModeStep;
using Big = PorcessControllerFreeMode::Big;

namespace {

engine::Transform* Named(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* f = Named(t->GetChild(i), name)) return f;
    return nullptr;
}

}  // namespace

class FreeModeScreenTest : public FlowTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        FlowTest::SetUp();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        RegisterGameTypes();
        InstallGameplayServices();
        GameData::Instance().BindData(nullptr);
        UserData::Instance().PassFixFingerGuide();
        UserData::Instance().PassGraffitiGuide();
        Global::SkipCutNail = true;
        // The ad network stands outside the game: every interstitial asked for counts as shown.
        AdsSettings::skipAdSource = [] { return true; };
        // Portrait, at half the reference canvas.
        host_->session().Resize(kWidth, kHeight);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        AdsSettings::skipAdSource = {};
        Global::ResetForTests();
        FlowTest::TearDown();
        host_->session().Resize(180, 360);
    }

    // The hand stage, the free-design step controller and the process canvas's button hub.
    void BuildStage() {
        auto tpl = engine::Resources::Load<engine::Template>("Prefab/Model/HandStage.prefab");
        ASSERT_TRUE(tpl);
        engine::GameObject* stage = engine::Instantiate(tpl);
        auto* model = stage->GetComponentInChildren<ModelController>();
        ASSERT_TRUE(model && model->modelObject);
        engine::GameObject* root = engine::GameObject::Create("Main");
        engine::GameObject* pool = engine::GameObject::Create("Pool", root->transform());
        controller = root->AddComponent<PorcessControllerFreeMode>();
        controller->handModel = model->modelObject;
        controller->modelController = model->gameObject();
        controller->objectPool = pool;
        for (int f = 0; f < 5; ++f) {
            engine::Transform* bone =
                Named(model->modelObject->transform(), "FingerBone" + std::to_string(f));
            ASSERT_TRUE(bone) << f;
            controller->fingerBones.push_back(bone->gameObject());
        }
        model->processControllerFreeMode = root;
        auto* hub = root->AddComponent<CanvasScript>();
        hub->processControllerFreeMode = root;
        hub->modelController = model->gameObject();
        engine::GameObject* steps =
            engine::GameObject::Create("ContentScrollview", root->transform());
        steps->AddComponent<ContentScrollView>()->Content =
            engine::GameObject::Create("Content", steps->transform());
        hub->contentScrollview = steps;
    }

    // Starts the free design and waits for the plate picker of the thumb.
    FreeModeView* StartToPlate() {
        GameContoller::freeModeGame().Start();
        if (!RunUntil([&] { return controller->bigStepType == Big::FreeModeSelectNailPlate; }, 240))
            return nullptr;
        Frames(2);
        return View();
    }

    FreeModeView* View() { return ViewController::GetView<FreeModeView>("FreeModeView"); }
    engine::GameObject* On(const std::string& name) {
        FreeModeView* v = View();
        engine::Transform* t = v ? Named(v->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The first entry a picker shows (the first child of its list's content).
    engine::GameObject* Entry(const std::string& picker, const std::string& list, int i = 0) {
        engine::GameObject* p = On(picker);
        engine::Transform* l = p ? Named(p->transform(), list) : nullptr;
        engine::Transform* content = l ? Named(l, "Content") : nullptr;
        if (!content || content->childCount() <= i) return nullptr;
        return content->GetChild(i)->gameObject();
    }

    // Where a control shows on the screen: the middle of its rect (overlay canvases lay their
    // rects out in screen pixels), as top-left based pixels a player would name.
    static engine::Vector2 ScreenOf(engine::GameObject* go, engine::Vector2 at = {0.5f, 0.5f}) {
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        if (!rt) return {};
        const auto c = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        return {c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y};
    }
    // A tap at the control's place: the touch goes through the event system like a finger.
    void Tap(engine::GameObject* go, engine::Vector2 at = {0.5f, 0.5f}) {
        ASSERT_TRUE(go);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is not shown";
        const engine::Vector2 p = ScreenOf(go, at);
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, kWidth);
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.y, kHeight);
        engine::Input::FeedTouchDown(1, p);
        Frames(1);
        engine::Input::FeedTouchUp(1, p);
        Frames(1);
    }
    // The colour drawn at a screen point (bottom-left based) in the last frame.
    engine::Color32 Pixel(float x, float y) {
        engine::RenderTexture& rt = host_->backBuffer();
        const int px = std::clamp(int(x), 0, rt.width() - 1);
        const int py = std::clamp(int(y), 0, rt.height() - 1);
        const auto buffer = rt.colorBuffer();
        const size_t i = (size_t(py) * rt.width() + px) * 4;
        return {buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3]};
    }
    std::string Shot(const std::string& name) {
        const auto dir = std::filesystem::path(::testing::TempDir()) / "freemode-screen";
        std::filesystem::create_directories(dir);
        const auto file = dir / (name + ".png");
        host_->WriteScreenshot(file);
        return file.string();
    }

    // By touches from the launch of the free design to the pattern chooser of the thumb, over
    // a plate and a polish (the brush's own tests paint it; here it reports the nail painted).
    void PlayToPatternKind(FreeModeView*& out) {
        BuildStage();
        Frames(1);
        FreeModeView* v = StartToPlate();
        ASSERT_TRUE(v);
        Tap(Entry("CommonSelectWidget", "Scroll"));
        ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 120));
        Frames(40);
        Tap(On("NextBtn"));
        ASSERT_EQ(v->Step, S::选底色类型);

        // The polish kind: its entry is the one whose kind paints a plain base map.
        int polish = -1;
        const auto& kinds = GameData::SortByOrder(GameData::Instance().BaseMapTypes());
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i]->PaintMode == 3 && polish < 0) polish = int(i);
        ASSERT_GE(polish, 0);
        Tap(Entry("CommonSelectWidget", "Scroll", polish));
        ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 5));
        Frames(40);
        Tap(On("NextBtn"));
        ASSERT_EQ(v->Step, S::选底色);
        ASSERT_TRUE(controller->baseMapController);  // the first colour was taken by itself
        // The brush reports a painted nail (its own tests paint it).
        v->ShowNext();
        Frames(40);
        Tap(On("NextBtn"));
        ASSERT_EQ(v->Step, S::选模式类型);
        Frames(2);
        out = v;
    }

    PorcessControllerFreeMode* controller = nullptr;
};

// The controls of a step: each touch reaches its operation (Next, back, book, slider).
TEST_F(FreeModeScreenTest, TouchesOnTheControlsRunTheirOperations) {
    BuildStage();
    Frames(1);
    FreeModeView* v = StartToPlate();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Step, S::选甲片形状);
    Shot("plate");

    // A plate from the picker flies onto the thumb; its landing brings Next.
    Tap(Entry("CommonSelectWidget", "Scroll"));
    ASSERT_TRUE(RunUntil([&] { return v->nextBtnIsShow; }, 120));
    EXPECT_TRUE(controller->nailPlateObject);
    Frames(40);  // the slide
    Tap(On("NextBtn"));
    EXPECT_EQ(v->Step, S::选底色类型);
    EXPECT_EQ(controller->bigStepType, Big::FreeModeDrawBaseColor);

    struct Case {
        const char* control;
        std::function<void()> prepare;
        std::function<bool()> ran;
    } cases[] = {
        {"LastStepBtn", [] {}, [&] { return v->Step == S::选甲片形状; }},
        {"BtnOpenBook", [] {},
         [] { return ViewController::GetView<::View>("NailBookView") != nullptr; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.control);
        c.prepare();
        Tap(On(c.control));
        Frames(2);
        EXPECT_TRUE(c.ran());
    }
    if (auto* book = ViewController::GetView<::View>("NailBookView"))
        ViewController::CloseView(book->gameObject(), 0);
    Frames(2);

    // The size slider: a touch along its track sets the value, its text shows two decimals.
    v->ShowSlider();
    Frames(1);
    auto* slider = v->slider->GetComponent<engine::Slider>();
    auto* text = v->SliderValueText->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(slider && text);
    const struct {
        float along;
        float value;
    } stops[] = {{0.0f, 0.3f}, {1.0f, 2.0f}, {0.5f, 1.15f}};
    for (const auto& s : stops) {
        SCOPED_TRACE(s.along);
        // The track runs between the handle's half widths at both ends.
        engine::GameObject* area = On("Handle Slide Area");
        ASSERT_TRUE(area);
        Tap(area, {s.along, 0.5f});
        EXPECT_NEAR(slider->value(), s.value, 0.03f);
        EXPECT_EQ(text->text(), FreeModeView::FormatF2(slider->value()));
        EXPECT_EQ(v->sliderValue, slider->value());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One finger from the plate to the next-finger button by touches: polish, the pattern chooser,
// a sticker placed and kept, a decoration placed and cleared, then the badge and the next finger.
TEST_F(FreeModeScreenTest, AFingerByTouchesFromThePlateToTheNextFinger) {
    FreeModeView* v = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToPatternKind(v));
    // The chooser opens over the screen; its sticker button starts the sticker step.
    auto* chooser = ViewController::GetView<ChooseOptionView>("ChooseOptionView");
    ASSERT_TRUE(chooser);
    Shot("chooser");
    EXPECT_FALSE(chooser->StickerAd->activeSelf());
    Tap(Named(chooser->transform(), "Sticker")->gameObject());
    Frames(2);
    ASSERT_EQ(v->Step, S::选择Sticker图案);
    EXPECT_FALSE(ViewController::GetView<ChooseOptionView>("ChooseOptionView"));

    // A sticker from the picker: the second Next comes and the sticker sits in its frame.
    ASSERT_TRUE(On("SelectStickerWidget"));
    ASSERT_TRUE(On("SelectStickerWidget")->activeInHierarchy());
    EXPECT_FALSE(v->nextBtnIsShow2);
    Tap(Entry("SelectStickerWidget", "ItemWidget"));
    EXPECT_TRUE(v->nextBtnIsShow2);
    ASSERT_TRUE(StickerProxy::Instance);
    EXPECT_EQ(StickerProxy::Instance->Datas.size(), 1u);
    ASSERT_TRUE(StickerWidget::Instance);
    EXPECT_TRUE(StickerWidget::Instance->IsShown());
    EXPECT_TRUE(On("StickerWidget")->activeInHierarchy());
    // The frame sits over the nail; its close button removes the sticker, a new one comes back.
    Frames(2);
    const engine::Vector2 framePlace = ScreenOf(On("StickerWidget"));
    EXPECT_NEAR(framePlace.x, StickerWidget::Instance->framePos.x, 1.0f);
    EXPECT_NEAR(framePlace.y, StickerWidget::Instance->framePos.y, 1.0f);
    Tap(Named(On("StickerWidget")->transform(), "Close")->gameObject());
    EXPECT_TRUE(StickerProxy::Instance->Datas.empty());
    EXPECT_FALSE(StickerWidget::Instance->IsShown());
    Frames(20);  // the pick's cool-down after a removal
    Tap(Entry("SelectStickerWidget", "ItemWidget", 1));
    EXPECT_EQ(StickerProxy::Instance->Datas.size(), 1u);
    EXPECT_TRUE(StickerWidget::Instance->IsShown());
    // A drag of the frame along the nail moves the sticker with it.
    Frames(2);
    const engine::Vector3 placedAt = StickerProxy::Instance->CurrentData->LastHitPos;
    const engine::Vector2 from = ScreenOf(On("StickerWidget"));
    engine::Input::FeedTouchDown(1, from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        engine::Input::FeedTouchMove(1, from + engine::Vector2{0, -3.0f * float(i)});
        Frames(1);
    }
    engine::Input::FeedTouchUp(1, from + engine::Vector2{0, -24});
    Frames(2);
    ASSERT_EQ(StickerProxy::Instance->Datas.size(), 1u) << "the drag took the sticker off the nail";
    EXPECT_GT((StickerProxy::Instance->CurrentData->LastHitPos - placedAt).magnitude(), 1e-3f);
    // It follows from where the drag began, past the event system's drag threshold.
    EXPECT_LT(ScreenOf(On("StickerWidget")).y, from.y - 8);
    Frames(40);
    // The sticker shows on the nail while it is being placed.
    const engine::Vector3 stickerOnScreen =
        engine::Camera::main()->WorldToScreenPoint(StickerProxy::Instance->CurrentData->LastHitPos);
    const engine::Color32 sticker = Pixel(stickerOnScreen.x, stickerOnScreen.y);
    EXPECT_TRUE(sticker.r > 180 && sticker.g > 150 && sticker.b < 120)
        << "no sticker at its place: " << int(sticker.r) << "," << int(sticker.g) << ","
        << int(sticker.b);
    Shot("sticker");
    Tap(On("NextBtn2"));
    Frames(3);
    EXPECT_FALSE(StickerProxy::Instance);  // painted for good
    ASSERT_EQ(v->Step, S::选择Decoration图案);
    EXPECT_EQ(controller->bigStepType, Big::FreeModeDrawDecoration);

    // A decoration, then the clear button that its choice shows.
    ASSERT_TRUE(On("SelectDecorationWidget"));
    EXPECT_FALSE(On("ClearDecorationBtn")->activeSelf());
    Tap(Entry("SelectDecorationWidget", "ItemWidget"));
    ASSERT_TRUE(DecorationProxy::Instance);
    EXPECT_TRUE(On("ClearDecorationBtn")->activeSelf());
    Frames(2);
    // The decoration lies on the nail where the frame is, drawn over the polish.
    DecorationData* deco = DecorationProxy::Instance->CurrentData;
    ASSERT_TRUE(deco);
    EXPECT_GT(deco->LastHitPos.magnitude(), 1e-4f) << "the decoration never reached the nail";
    const engine::Vector3 decoOnScreen =
        engine::Camera::main()->WorldToScreenPoint(deco->Decal->transform()->position());
    EXPECT_NEAR(decoOnScreen.x, DecorationWidget::Instance->framePos.x, 8.0f);
    EXPECT_NEAR(decoOnScreen.y, DecorationWidget::Instance->framePos.y, 8.0f);
    const engine::Color32 pearl = Pixel(decoOnScreen.x, decoOnScreen.y);
    EXPECT_GT(pearl.g, 200) << "no pale pearl at the decoration's place";
    Shot("decoration");
    Tap(On("ClearDecorationBtn"));
    EXPECT_EQ(GameContoller::freeModeGame().ClearAllDecorationCount, 1);
    Tap(Entry("SelectDecorationWidget", "ItemWidget", 1));
    Frames(40);
    Tap(On("NextBtn2"));

    // The finger is done: confetti, the badge and the next-finger button.
    ASSERT_TRUE(RunUntil([&] { return v->NextFingerBtn->activeSelf(); }, 600));
    EXPECT_TRUE(v->FingerComplete->activeSelf());
    auto* badge = v->FingerImage->GetComponent<engine::Image>();
    ASSERT_TRUE(badge && badge->sprite());
    EXPECT_EQ(badge->sprite(), GameData::GetCheckpointIcon("finger6"));
    Shot("finger-done");
    const int before = controller->currentFingerNumber;
    Tap(On("NextFingerBtn"));
    ASSERT_TRUE(RunUntil([&] { return controller->currentFingerNumber != before; }, 300));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// In the guided game the screen's Next and next-finger presses go through the button hub to the
// guided step controller; the free-design one gets none of them.
TEST_F(FreeModeScreenTest, GuidedGameSendsNextAndNextFingerToTheGuidedController) {
    engine::GameObject* root = engine::GameObject::Create("Main");
    engine::GameObject* guidedObject = engine::GameObject::Create("Guided", root->transform());
    engine::GameObject* freeObject = engine::GameObject::Create("Free", root->transform());
    auto* guided = guidedObject->AddComponent<PorcessController>();
    auto* free = freeObject->AddComponent<PorcessControllerFreeMode>();
    for (int f = 0; f < 5; ++f)
        guided->fingerBones.push_back(
            engine::GameObject::Create("Finger" + std::to_string(f), guidedObject->transform()));
    auto* hub = root->AddComponent<CanvasScript>();
    hub->processController = guidedObject;
    hub->processControllerFreeMode = freeObject;
    hub->isFreeMode = false;
    ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
    Frames(2);
    ProcessSingleton::Instance().isFreeModel = false;  // as the guided game's start sets it
    FreeModeView* v = View();
    ASSERT_TRUE(v);

    guided->bigStepType = PorcessController::StepEnum::FreeModeSelectNailPlate;
    v->ShowNext();
    Frames(40);
    Tap(On("NextBtn"));
    EXPECT_NE(guided->bigStepType, PorcessController::StepEnum::FreeModeSelectNailPlate);
    EXPECT_FALSE(v->nextBtnIsShow);

    v->ShowNextFingerBtn(2);
    Frames(2);
    const int guidedIndex = guided->fingerSortIndex, freeIndex = free->fingerSortIndex;
    Tap(On("NextFingerBtn"));
    Frames(2);
    EXPECT_EQ(guided->fingerSortIndex, guidedIndex + 1);
    EXPECT_EQ(free->fingerSortIndex, freeIndex);
    EXPECT_FALSE(View());  // the screen closed itself
}

// The graffiti step: the slider shows the chosen graffiti's size, a touch along it changes the
// stamp size, a touch on the nail brings Undo, whose touch undoes the last stamp.
TEST_F(FreeModeScreenTest, GraffitiSizeSliderAndUndoByTouch) {
    FreeModeView* v = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayToPatternKind(v));
    auto* chooser = ViewController::GetView<ChooseOptionView>("ChooseOptionView");
    ASSERT_TRUE(chooser);
    Tap(Named(chooser->transform(), "Graffiti")->gameObject());
    ASSERT_EQ(v->Step, S::选择Graffiti图案);
    ASSERT_TRUE(RunUntil([&] { return v->slider->activeInHierarchy(); }, 120))
        << "the size slider never came";
    ASSERT_TRUE(controller->graffitiController);
    auto* graffiti = controller->graffitiController->GetComponent<GraffitiController>();
    ASSERT_TRUE(graffiti);
    const auto first = GameData::SortByOrder(GameData::Instance().Graffitis()).front();
    auto* text = v->SliderValueText->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(text->text(), FreeModeView::FormatF2(first->Width));
    Frames(2);
    Shot("graffiti");

    Tap(On("Handle Slide Area"), {1.0f, 0.5f});
    EXPECT_EQ(text->text(), "2.00");
    EXPECT_FLOAT_EQ(graffiti->currentWidth, 2.0f);

    // A stamp on the nail, then Undo.
    const engine::Vector3 nail = engine::Camera::main()->WorldToScreenPoint(
        controller->nailPlateObject->transform()->position());
    engine::Input::FeedTouchDown(1, {nail.x, nail.y});
    Frames(3);
    engine::Input::FeedTouchUp(1, {nail.x, nail.y});
    Frames(3);
    ASSERT_TRUE(v->UndoBtn->activeSelf());
    EXPECT_EQ(graffiti->everyTouchList.size(), 1u);
    Tap(On("UndoBtn"));
    EXPECT_EQ(graffiti->revoke_num, 1);
    EXPECT_TRUE(graffiti->everyTouchList.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The end of the design by touches: the photo button, then the pose picker with its post button,
// whose touch opens the finish screen and logs the finished game.
TEST_F(FreeModeScreenTest, PhotoThenPoseThenPostByTouch) {
    BuildStage();
    Frames(1);
    FreeModeView* v = StartToPlate();
    ASSERT_TRUE(v);
    v->ShowScreenShotBtn();
    Frames(2);
    EXPECT_TRUE(v->FingerComplete->activeSelf());
    EXPECT_EQ(v->FingerImage->GetComponent<engine::Image>()->sprite(),
              GameData::GetCheckpointIcon("finger1"));
    Shot("photo-button");
    Tap(On("ScreenShotBtn"));
    EXPECT_FALSE(v->ScreenShotBtn->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择姿势; }, 600))
        << "the photo never went on to the pose";
    ASSERT_TRUE(RunUntil([&] { return v->PostBtn->activeSelf(); }, 120));
    Frames(30);
    Shot("pose");
    Tap(On("PostBtn"));
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<::View>("FreeModeFinishView"); }, 300))
        << "the post never opened the finish screen";
    Frames(2);
    EXPECT_EQ(Count("FinishGame"), 1);
    EXPECT_EQ(Count("SelectPose"), 1);
}

// The slider's text: two decimals as the "F2" format writes a float (7 significant digits, then
// halves away from zero).
TEST(FreeModeViewFormat, SliderTextIsF2) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "0.50"},
                 {1.0f, "1.00"},
                 {2.0f, "2.00"},
                 {0.3f, "0.30"},
                 {1.15f, "1.15"},
                 {0.125f, "0.13"},
                 {1.005f, "1.01"},
                 {0.004f, "0.00"},
                 {0.005f, "0.01"},
                 {12.345f, "12.35"},
                 {0.0f, "0.00"},
                 {-0.5f, "-0.50"},
                 {-0.001f, "0.00"},
                 {1234567.0f, "1234567.00"},
                 {1e20f, "100000000000000000000.00"},
                 {-2.5e7f, "-25000000.00"}};
    for (const auto& c : cases) EXPECT_EQ(FreeModeView::FormatF2(c.value), c.text) << c.value;
}

// The screen template's table of controls: each binds the operation of its role, every operation
// exists on its component, and each control is large enough for a finger and on the canvas.
TEST_F(FreeModeScreenTest, TemplateBindsEachControlToItsOperation) {
    auto tpl = engine::Resources::Load<engine::Template>("Prefab/UI/View/FreeModeView.prefab");
    ASSERT_TRUE(tpl);
    engine::GameObject* screen = engine::InstantiateInactive(tpl);
    ASSERT_TRUE(screen);
    const struct {
        const char* control;
        const char* component;
        const char* operation;
    } table[] = {
        {"NextBtn", "FreeModeView", "OnBtnNext"},
        {"NextBtn2", "FreeModeView", "OnBtnNext"},
        {"UndoBtn", "FreeModeView", "GraffitiUndoBtnAction"},
        {"LastStepBtn", "FreeModeView", "LastStepAction"},
        {"NextFingerBtn", "FreeModeView", "OnBtnNextFinger"},
        {"ClearDecorationBtn", "FreeModeView", "OnBtnClearDecorations"},
        {"ScreenShotBtn", "FreeModeView", "OnBtnScreenShot"},
        {"PostBtn", "FreeModeView", "OnBtnPost"},
        {"BtnOpenBook", "FreeModeView", "OnBtnShowBook"},
        {"slider", "FreeModeView", "SliderIsChanged"},
        {"StickerWidget/Close", "StickerWidget", "OnBtnClose"},
        {"DecorationWidget/Close", "DecorationWidget", "OnBtnClose"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.control);
        engine::Transform* t = screen->transform()->Find(row.control);
        ASSERT_TRUE(t);
        const engine::PersistentCallList* calls = nullptr;
        if (auto* b = t->gameObject()->GetComponent<engine::Button>())
            calls = &b->onClick.persistent;
        else if (auto* s = t->gameObject()->GetComponent<engine::Slider>())
            calls = &s->onValueChanged.persistent;
        ASSERT_TRUE(calls) << "not a button or slider";
        ASSERT_EQ(calls->calls.size(), 1u);
        const engine::PersistentCall& call = calls->calls[0];
        EXPECT_EQ(call.component, row.component);
        EXPECT_EQ(call.operation, row.operation);
        const engine::TypeInfo* type = engine::TypeRegistry::Find(call.component);
        ASSERT_TRUE(type);
        EXPECT_TRUE(type->FindOperation(call.operation)) << "no such operation";
        ASSERT_TRUE(call.target);
        EXPECT_TRUE(call.target->GetComponent<engine::Behaviour>());
        // At least 120 x 80 canvas units (about 7 x 5 mm on a phone) and inside 1080 x 1920.
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        ASSERT_TRUE(rt);
        if (std::string(row.control).find('/') == std::string::npos) {
            EXPECT_GE(rt->sizeDelta().x, 120.0f);
            EXPECT_GE(rt->sizeDelta().y, 80.0f);
            EXPECT_LE(std::abs(rt->anchoredPosition().x), 1080.0f);
            EXPECT_LE(std::abs(rt->anchoredPosition().y), 1920.0f);
        }
    }
    // The view's own references are all set.
    auto* v = screen->GetComponent<FreeModeView>();
    ASSERT_TRUE(v);
    for (const auto* ref :
         {&v->NextBtn, &v->NextBtn2, &v->UndoBtn, &v->LastStepBtn, &v->NextFingerBtn,
          &v->ClearDecorationBtn, &v->ScreenShotBtn, &v->PostBtn, &v->slider, &v->SliderValueText,
          &v->ConfettiBlastRainbow, &v->FingerComplete, &v->FingerImage, &v->BtnOpenBook})
        EXPECT_TRUE(*ref);
    EXPECT_TRUE(v->BannerRect);
    for (const char* picker :
         {"CommonSelectWidget", "BaseMapSelectWidget", "SpongeSelectWidget", "SquareSelectWidget",
          "SelectStickerWidget", "SelectDecorationWidget"})
        EXPECT_TRUE(v->BannerRect->Find(picker)) << picker;
    engine::Object::DestroyImmediate(screen);
}

// The first free-design finger on the real hand stage, driven by touches as a player would:
// the clipper's taps, holding the filer, the plate choice and the base-map tool on the plate.

#include <filesystem>

#include "../gameplay/FlowFixture.h"
#include "game/data/GameDataTypes.h"
#include "game/play/decor/DecorTypes.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/FoundationTypes.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/ContentScrollView.h"
#include "game/play/process/ProcessTypes.h"
#include "game/nail/ModelController.h"
#include "game/play/screens/ScreensTypes.h"
#include "startup/GameComposition.h"
#include "state/Global.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/NailController.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"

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

float TipOf(const engine::GameObject* nail) {
    auto* filter = nail->GetComponent<engine::MeshFilter>();
    float tip = -1e9f;
    if (filter && filter->sharedMesh())
        for (const engine::Vector3& v : filter->sharedMesh()->vertices()) tip = std::max(tip, v.y);
    return tip;
}

}  // namespace

class FirstFingerTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        ComposeGame();  // as the game's start-up
        GameData::Instance().BindData(nullptr);
        // The bottom pickers are the screens' part: here they hand back what the test picks.
        GameplayHooks::ShowPicker =
            [this](const std::string&, const std::string& title,
                   const std::vector<std::shared_ptr<GameData::BaseRes>>& items,
                   GameplayHooks::PickCallback cb, bool autoFirst) {
                pickerTitle = title;
                pickerItems = items;
                pick = cb;
                if (autoFirst && !items.empty()) cb(items.front());
            };
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        Global::ResetForTests();
        FlowTest::TearDown();
    }

    // The hand stage with a free-design step controller on its hand, as the game scene has it.
    void BuildStage() {
        auto tpl = engine::Resources::Load<engine::Template>("Prefab/Model/HandStage.prefab");
        ASSERT_TRUE(tpl);
        stage = engine::Instantiate(tpl);
        model = stage->GetComponentInChildren<ModelController>();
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
        // The process canvas's button hub takes the screen's presses, as in the game scene.
        auto* hub = root->AddComponent<CanvasScript>();
        hub->processControllerFreeMode = root;
        hub->modelController = model->gameObject();
        engine::GameObject* steps =
            engine::GameObject::Create("ContentScrollview", root->transform());
        steps->AddComponent<ContentScrollView>()->Content =
            engine::GameObject::Create("Content", steps->transform());
        hub->contentScrollview = steps;
    }

    void Down(engine::Vector2 at) {
        engine::Input::FeedTouchDown(1, at);
        Frames(1);
    }
    void Up(engine::Vector2 at) {
        engine::Input::FeedTouchUp(1, at);
        Frames(1);
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    engine::Vector2 Middle() const {
        return {float(host_->backBuffer().width()) / 2, float(host_->backBuffer().height()) / 2};
    }
    // Where a world point shows on the screen.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    FreeModeView* View() { return ViewController::GetView<FreeModeView>("FreeModeView"); }

    engine::GameObject* stage = nullptr;
    ModelController* model = nullptr;
    PorcessControllerFreeMode* controller = nullptr;
    std::string pickerTitle;
    std::vector<std::shared_ptr<GameData::BaseRes>> pickerItems;
    GameplayHooks::PickCallback pick;
};

TEST_F(FirstFingerTest, ThumbIsCutFiledAndGetsAPlateAndItsBaseMapTool) {
    UserData::Instance().PassFixFingerGuide();  // the guide's own tests cover it
    BuildStage();
    Frames(1);
    ASSERT_EQ(controller->currentFingerNumber, 4);
    engine::GameObject* bone = controller->FingerBone(4);
    engine::GameObject* untrimmed = bone->transform()->GetChild(0)->gameObject();
    const float uncutTip = TipOf(untrimmed);

    // Start: the hand opens and turns to the thumb, then the fixing tools come.
    GameContoller::freeModeGame().Start();
    ASSERT_TRUE(RunUntil([&] { return controller->bigStepType == Big::FreeModeFixNail; }, 180));
    ASSERT_TRUE(controller->fixNailController);
    auto* nails = controller->fixNailController->GetComponent<NailController>();
    ASSERT_TRUE(nails);
    EXPECT_EQ(nails->fingerObject.Get(), untrimmed);
    EXPECT_TRUE(untrimmed->activeInHierarchy());
    Seconds(1.0f);  // the clipper comes to its first point

    // Three taps, one at each cutting point, take the free edge off.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Down(Middle());
        Up(Middle());
        Seconds(1.3f);
    }
    ASSERT_TRUE(nails->afterNailObject) << "the clipper did not hand over a cut nail";
    engine::GameObject* cut = nails->afterNailObject.Get();
    EXPECT_NE(cut, untrimmed);
    EXPECT_FALSE(untrimmed->activeSelf());
    EXPECT_LT(TipOf(cut), uncutTip - 1e-3f);  // shorter than before
    auto* filed = cut->GetComponent<engine::PaintableTexture>();
    ASSERT_TRUE(filed) << "the cut nail cannot be filed";
    Seconds(1.0f);  // the clipper leaves, the filer comes

    // Holding the filer files the nail until the step is done; then the plates are offered.
    Down(Middle());
    const bool filedDone =
        RunUntil([&] { return controller->bigStepType == Big::FreeModeSelectNailPlate; }, 60 * 20);
    Up(Middle());
    ASSERT_TRUE(filedDone) << "holding the filer never finished the nail";
    EXPECT_TRUE(filed->painted());
    EXPECT_FALSE(controller->fixNailController);
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Step, S::选甲片形状);
    ASSERT_EQ(pickerTitle, "Choose a nail shape");

    // The first plate flies onto the thumb and the Next button comes.
    ASSERT_FALSE(pickerItems.empty());
    pick(pickerItems.front());
    Frames(70);
    EXPECT_TRUE(v->nextBtnIsShow);
    ASSERT_TRUE(controller->nailPlateObject);
    engine::GameObject* plate = controller->nailPlateObject.Get();
    EXPECT_EQ(plate->transform()->parent(), bone->transform());
    EXPECT_TRUE(plate->activeInHierarchy());
    // It lands on the nail, at its bone, though the hand was still turning while it flew.
    const engine::Vector3 rest = plate->transform()->localPosition();
    EXPECT_NEAR(rest.x, 0, 2e-3f);
    EXPECT_NEAR(rest.y, 0, 2e-3f);
    EXPECT_NEAR(rest.z, 0, 2e-3f);
    // A polish base map: its tool lies on the plate.
    v->OnBtnNext();
    Frames(2);
    ASSERT_EQ(pickerTitle, "Choose polish texture");
    std::shared_ptr<GameData::BaseRes> polish;
    for (const auto& i : pickerItems)
        if (std::dynamic_pointer_cast<GameData::BaseMapType>(i)->PaintMode == 3) polish = i;
    ASSERT_TRUE(polish);
    pick(polish);
    v->OnBtnNext();  // the first colour is taken, which brings the base-map tool
    Frames(2);
    EXPECT_EQ(v->Step, S::选底色);
    ASSERT_TRUE(controller->baseMapController);
    engine::Transform* layerT = Named(bone->transform(), "BrushDrawColor");
    ASSERT_TRUE(layerT) << "the base-map layers are not under the finger";
    engine::Transform* colorT = layerT->Find("Color");
    ASSERT_TRUE(colorT);
    auto* color = colorT->gameObject()->GetComponent<engine::PaintableTexture>();
    ASSERT_TRUE(color);
    EXPECT_FALSE(color->painted());

    // The flow stops here for now: strokes over the plate do not reach the colour layer yet.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FirstFingerTest, LauncherSwitchSkipsCuttingAndShowsTheTrimmedNail) {
    Global::SkipCutNail = true;  // as the launcher's template sets it
    BuildStage();
    Frames(1);
    engine::GameObject* bone = controller->FingerBone(4);
    GameContoller::freeModeGame().Start();
    ASSERT_TRUE(
        RunUntil([&] { return controller->bigStepType == Big::FreeModeSelectNailPlate; }, 180));
    EXPECT_FALSE(controller->fixNailController);
    EXPECT_FALSE(bone->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(bone->transform()->GetChild(1)->gameObject()->activeSelf());
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->Step, S::选甲片形状);
}

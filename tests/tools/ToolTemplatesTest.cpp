// The tool templates of the content as the step controllers use them: instantiated, given the
// plate, driven through a short step with the generated images.
#include <gtest/gtest.h>

#include "ToolTestScene.h"
#include "engine/core/Template.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintSphere.h"
#include "game/tools/BaseMapBrushTool.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/HaiMianBushTool.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/LightOilController.h"
#include "game/tools/SolidColorBrushController.h"
#include "game/tools/SpongeController.h"
#include "game/tools/SpongeFreeModeController.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"
#include "game/tools/ThumbnailBrushController.h"
#include "game/tools/nailBrushTool.h"

namespace tooltest {
namespace {

// Shares one way of making a tool from its template. Each test finishes its own set-up on the
// returned object and then activates it.
class ToolTemplatesTest : public ToolTestScene {
public:
    void SetUp() override {
        ToolTestScene::SetUp();
        Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    }
    // Sets only what the controllers have in common, through their base class, so one helper
    // serves every template. Activation is left to the caller, which may first choose a base map
    // or attach a step controller. Returns null when the template does not load.
    GameObject* Make(const char* path, int plateNum) {
        auto tpl = Resources::Load<Template>(path);
        EXPECT_TRUE(tpl) << path;
        if (!tpl) return nullptr;
        GameObject* go = Instantiate(tpl);
        auto* ctrl = go->GetComponent<BaseController>();
        EXPECT_TRUE(ctrl);
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->nailPlateNum = plateNum;
        return go;
    }
};

TEST_F(ToolTemplatesTest, BaseMapTemplatePaintsTheChosenBaseMap) {
    GameObject* go = Make(BaseMapController::kPrefab, 3);
    ASSERT_TRUE(go);
    auto* ctrl = go->GetComponent<BaseMapController>();
    ctrl->DrawColorWithName("pt", "pt01");  // before the start, as the guided game does
    go->SetActive(true);
    Frames(2);
    // The layers are looked up under the finger bone, not under the tool, because the controller
    // moves them there when it starts.
    GameObject* group = fingerBone->transform()->Find("BrushDrawColor")->gameObject();
    for (const char* name : {"Color", "Shadow", "Highlight"})
        ASSERT_TRUE(group->transform()->Find(name)) << name;
    auto* color = group->transform()->Find("Color")->gameObject()->GetComponent<PaintableTexture>();
    // The base map chosen before activation must not be lost: by now it has become the layer's
    // source.
    EXPECT_TRUE(color->source() != nullptr);
    ChangeCounter* counter = ctrl->changeCounter.Get();
    ASSERT_TRUE(counter && counter->maskTexture && counter->texture);
    EXPECT_EQ(counter->Ratio(), 0.0f);
    auto* brush = ctrl->brushTool->GetComponent<BaseMapBrushTool>();
    ASSERT_TRUE(brush);
    EXPECT_TRUE(brush->m_Enabled);
    // A few strokes across the nail raise the counter.
    for (float v : {0.3f, 0.5f, 0.7f}) {
        // The tool keeps its offset from the finger, so it is put over the start of each stroke.
        // Otherwise the second and third strokes would begin from where the previous one left it.
        brush->transform()->SetPosition(PlatePoint(0.1f, v) + Vector3{0, 0.3f, 0});
        TouchScript s;
        s.Down(1, 0, ScreenOfUv(0.1f, v));
        // Ten moves of 0.08 take u from 0.1 to 0.9, which is where the finger lifts.
        for (int i = 1; i <= 10; ++i) s.Move(4 + i, 0, ScreenOfUv(0.1f + 0.08f * float(i), v));
        s.Up(15, 0, ScreenOfUv(0.9f, v));
        Play(s);
    }
    EXPECT_GT(counter->Ratio(), 0.2f);
    ctrl->FinishBaseMapAction();
    EXPECT_FALSE(brush->m_Enabled);
}

TEST_F(ToolTemplatesTest, SpongeTemplateRunsAStep) {
    GameObject* go = Make(SpongeFreeModeController::kPrefab, 2);
    ASSERT_TRUE(go);
    auto* ctrl = go->GetComponent<SpongeFreeModeController>();
    int finished = 0;
    GameplayServices::FinishSpongeColorAction = [&] { ++finished; };
    go->SetActive(true);
    // 80 frames at 60 a second are about 1.33 s, long enough for the gradient component to show
    // the brush and bring it home.
    Frames(80);
    GameObject* layers = fingerBone->transform()->Find("SponeDrawColor")->gameObject();
    for (const char* name : {"BaseGradientColor", "Shadow", "Highlight"})
        ASSERT_TRUE(layers->transform()->Find(name)) << name;
    ctrl->UpdateSpongePartCount(true, 2);
    Frames(1);
    ctrl->ShowTool();
    // The brush stays disabled until a colour is chosen, so this has to come before the strokes.
    ctrl->UpdateSpongeSelectColor(Color{1, 0, 0, 1});
    auto* brush = ctrl->spongeBrush->GetComponent<HaiMianFreeModeBushTool>();
    ASSERT_TRUE(brush && brush->changeCounter);
    EXPECT_TRUE(brush->m_Enabled);
    for (float u : {0.2f, 0.5f, 0.8f}) {
        // The strokes stay above v = 0.5, the side that belongs to band 0 in a vertical split of
        // two.
        brush->transform()->SetPosition(PlatePoint(u, 0.55f) + Vector3{0, 0.3f, 0});
        Drag(ScreenOfUv(u, 0.55f), ScreenOfUv(u, 0.95f), 8);
    }
    EXPECT_GT(brush->changeCounter->Ratio(), 0.1f);
    // Past the last band the stamp starts (its end is covered by the sponge's own tests).
    auto* gradient = ctrl->spongeGradientCtrl->GetComponent<SpongeFreeModeGradientCtrl>();
    // With two bands, the first call moves on to band 1 and the second goes past the last band,
    // which bakes the gradient and starts the stamp.
    gradient->SpongeNextAction();
    ctrl->UpdateSpongeSelectColor(Color{0, 0, 1, 1});
    gradient->SpongeNextAction();
    Frames(2);
    EXPECT_FALSE(brush->spongeTipObject->activeSelf());
    // Two frames into the stamp the step must not have reported its end yet.
    EXPECT_EQ(finished, 0);
}

// Runs the same short start for each guided template, then lets a check of its own look at what
// the level data set up.
TEST_F(ToolTemplatesTest, GuidedDesignTemplatesLayOutTheirLevelData) {
    struct Case {
        const char* path;
        const char* drawColor;  // where the layers end up (under the plate or the finger's bone)
        bool underBone;
        // A plain function pointer, so the lambdas below cannot capture anything and must reach
        // all they check from the root.
        void (*check)(GameObject& root);
    };
    const Case cases[] = {
        {"Other/Prefabs/Controller/SolidColorBrushController.prefab", "SolidDrawColor", false,
         [](GameObject& root) {
             auto* c = root.GetComponent<SolidColorBrushController>();
             auto* brush = c->brushTool->GetComponent<nailBrushTool>();
             // The colour sits on the second of the sphere's PaintSphere components. 0xE8 / 255 is
             // about 0.910, and the tolerance is finer than one 8-bit step of about 0.004.
             EXPECT_NEAR(brush->brushSphere->GetComponents<PaintSphere>()[1]->color.r,
                         0xE8 / 255.0f, 1e-3f);
         }},
        {"Other/Prefabs/Controller/ThumbnailBrushController.prefab", "ThumbnailDrawColor", false,
         [](GameObject& root) {
             auto* c = root.GetComponent<ThumbnailBrushController>();
             EXPECT_TRUE(c->brushTool->activeSelf());
             auto* counter = c->brushTool->GetComponent<ChangeCounter>();
             EXPECT_GT(counter->Total(), 0);
             // The mask has cells to count, and the step does not start out already complete.
             EXPECT_LT(counter->Count(), counter->Total());
         }},
        {"Other/Prefabs/Controller/SpongeController.prefab", "SponeDrawColor", true,
         [](GameObject& root) {
             auto* c = root.GetComponent<SpongeController>();
             auto* brush = c->spongeBrush->GetComponent<HaiMianBushTool>();
             EXPECT_EQ(brush->colorCount, 2);
             EXPECT_TRUE(brush->changeCounter->paintableTexture());
         }},
        {"Other/Prefabs/Controller/LightOilController.prefab", "LightOilDrawColor", false,
         [](GameObject& root) {
             auto* c = root.GetComponent<LightOilController>();
             EXPECT_TRUE(c->brushTool->activeSelf());
             auto* fade = c->lightOilDrawColor->transform()
                              ->GetChild(1)
                              ->gameObject()
                              ->GetComponent<GradualFade>();
             // The fade sits on the second layer and must have its blend texture after the first
             // few frames.
             EXPECT_TRUE(fade->blendTexture != nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // gtest has already called SetUp once, so each case tears that scene down and builds a new
        // one. The last scene is left for gtest's own TearDown.
        TearDown();
        SetUp();
        FakeProcessController* pc = MakeProcessController(1);
        // Opened before the template is loaded, so warnings from loading and instantiating count
        // as well as those from the frames.
        LogCapture log;
        GameObject* go = Make(c.path, 2);
        ASSERT_TRUE(go);
        // Attached before activation, so the controller can already find it when it starts.
        go->GetComponent<BaseController>()->processController = Ref<GameObject>(pc->gameObject());
        go->SetActive(true);
        Frames(3);
        Transform* parent = c.underBone ? fingerBone->transform() : nailPlate->transform();
        ASSERT_TRUE(parent->Find(c.drawColor)) << c.drawColor;
        c.check(*go);
        // Any record at warning level or above fails the case, for example one about a level image
        // that cannot be found.
        for (const LogRecord& r : log.Records())
            EXPECT_LT(int(r.level), int(LogLevel::Warning)) << r.source << ": " << r.message;
    }
}

}  // namespace
}  // namespace tooltest

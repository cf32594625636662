// The base-map step: texture look-up by type, number and plate, the layers laid on the nail,
// painting with the decal while pressed, and the Next button or the guided game's next step.
#include "game/tools/BaseMapController.h"

#include <gtest/gtest.h>

#include "ToolTestScene.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/PaintDecal.h"
#include "game/tools/BaseMapBrushTool.h"

namespace tooltest {
namespace {

// Ends in a slash because the tests join it directly with a relative name and ".png", so
// "bling/03" becomes "Other/ZavuZirs/BaseMapImage/bling/03.png".
constexpr const char* kRoot = "Other/ZavuZirs/BaseMapImage/";

// The using-declaration makes the completion check public, so a test can run it once at an exact
// painted share instead of dragging a finger.
class TestableBaseMapBrush : public BaseMapBrushTool {
public:
    using BaseMapBrushTool::SetChangeCounterAction;
};

// Set-up does not build the step: each test calls Build itself, after it has put the texture files
// in place that the step should find on start.
class BaseMapTest : public ToolTestScene {
public:
    // Makes one square layer of `size` texels a side. Neither the filter nor the collider gets a
    // mesh here; the step has to hand over the plate's mesh, which
    // LayersTakeTheFirstImageThatLoads checks on the collider.
    PaintableTexture* AddLayer(GameObject* group, const char* name, int size) {
        GameObject* l = GameObject::Create(name, group->transform());
        l->AddComponent<MeshFilter>();
        l->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Texture")));
        l->AddComponent<MeshCollider>();
        auto* pt = l->AddComponent<PaintableTexture>();
        pt->width = pt->height = size;
        return pt;
    }

    // The template, built in code; `choose` runs before activation, as the guided game does.
    void Build(int plateNum, void (*choose)(BaseMapController&) = nullptr) {
        root = GameObject::Create("BaseMapController");
        // The root stays inactive while components are added and references are set, so the
        // components wake with everything wired when it is activated at the end of Build.
        root->SetActive(false);
        ctrl = root->AddComponent<BaseMapController>();
        counter = root->AddComponent<ChangeCounter>();
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->nailPlateNum = plateNum;
        ctrl->changeCounter = Ref<ChangeCounter>(counter);
        GameObject* group = GameObject::Create("BrushDrawColor", root->transform());
        color = AddLayer(group, "Color", 16);
        shadow = AddLayer(group, "Shadow", 16);
        highlight = AddLayer(group, "Highlight", 16);
        // The layer is 10 x 10 so that one texel is exactly one percent, which PaintPercent relies
        // on. Another size here needs a change there.
        paint = AddLayer(group, "PaintColor", 10);
        paint->gameObject()->AddComponent<GradualFade>()->SetEnabled(false);
        paintHighlight = AddLayer(group, "PaintHighlight", 16);
        paintHighlight->gameObject()->AddComponent<GradualFade>()->SetEnabled(false);
        ctrl->brushDrawColor = Ref<GameObject>(group);
        ctrl->baseColorObject = Ref<GameObject>(color->gameObject());
        ctrl->baseShadowObject = Ref<GameObject>(shadow->gameObject());
        ctrl->baseHighlightObject = Ref<GameObject>(highlight->gameObject());
        ctrl->paintColorObject = Ref<GameObject>(paint->gameObject());
        ctrl->paintHighlightObject = Ref<GameObject>(paintHighlight->gameObject());
        counter->SetPaintableTexture(paint);
        // Zero steps keep the count at the layer's own 10 x 10 texels. A coarser count could not
        // tell 90 from 91 percent.
        counter->SetDownsampleSteps(0);

        rig = MakeBrushRig("BaseMapBrush");
        rig.root->transform()->SetParent(root->transform(), true);
        // This sets only the rig's own flag. Its parent is still inactive, so the brush parts
        // added below wake together with the root.
        rig.root->SetActive(true);
        brush = rig.root->AddComponent<TestableBaseMapBrush>();
        brush->brushObject = Ref<GameObject>(rig.model);
        brush->brushHeadObject = Ref<GameObject>(rig.model);
        brush->changeCounter = Ref<ChangeCounter>(counter);
        ctrl->brushHeadMeshRenderer = Ref<SkinnedMeshRenderer>(rig.skin);
        GameObject* decalGo = GameObject::Create("BrushSphere", rig.point->transform());
        decalGo->transform()->SetEulerAngles({90, 0, 0});  // stamps straight down
        decal = decalGo->AddComponent<PaintDecal>();
        decal->texture = SolidTexture(8, 8, {255, 255, 255, 255});
        decal->color = Color{1, 0, 1, 1};
        decal->radius = 0.15f;
        decalGo->AddComponent<HitNearby>();
        // Starts off because the brush itself has to switch the decal on during a press; the tap
        // test expects it still off afterwards.
        decalGo->SetActive(false);
        brush->brushSphere = Ref<GameObject>(decalGo);
        ctrl->brushTool = Ref<GameObject>(rig.root);
        if (choose) choose(*ctrl);
        root->SetActive(true);
        // Lets the start code run before a test reads the layers or sends touches.
        Frames(2);
    }

    // Marks `percent` of the 10 x 10 paint layer as painted.
    void PaintPercent(int percent) {
        // Fills row by row: 91 sets rows 0 to 8 in full and texel (0, 9). `percent` must stay
        // within 0 to 100, since 101 would address row 10, outside the layer.
        auto& tex = paint->current();
        PaintRect r;
        for (int i = 0; i < percent; ++i) {
            tex->SetPixel(i % 10, i / 10, Color{0.5f, 0.1f, 0.9f, 1});
            r.Add(i % 10, i / 10);
        }
        // Direct pixel writes bypass the decal, so the layer has to be told which area changed.
        // Apply comes first, so that whoever reacts to the notice finds the finished pixels.
        tex->Apply();
        paint->NotifyPainted(r);
    }

    // Build assigns all of these. After a TearDown they must not be used until Build has run
    // again.
    GameObject* root = nullptr;
    BaseMapController* ctrl = nullptr;
    ChangeCounter* counter = nullptr;
    PaintableTexture *color = nullptr, *shadow = nullptr, *highlight = nullptr, *paint = nullptr,
                     *paintHighlight = nullptr;
    BrushRig rig;
    TestableBaseMapBrush* brush = nullptr;
    PaintDecal* decal = nullptr;
};

// Checks only the names and their order, the first being tried first, so no image files are
// needed.
TEST_F(BaseMapTest, LookUpCandidatesByTypeNumberAndPlate) {
    using Slot = BaseMapController::Slot;
    struct Case {
        const char* type;
        const char* num;
        int plate;
        Slot slot;
        std::vector<std::string> names;  // below the root folder, without ".png"
    };
    // In these cases plates 1 to 3 go with "_short" and 4 and 5 with "_long". Numbered colour
    // images list the plain name first, shared highlights and shadows the sized one. Types qg, yg
    // and pt take their images from the "pt" folder; bling and catEye have their own. An empty
    // list means the slot has no image of its own.
    const Case cases[] = {
        {"bling", "03", 2, Slot::BaseColor, {"bling/03", "bling/03_short"}},
        {"qg", "05", 4, Slot::BaseColor, {"pt/05", "pt/05_long"}},
        {"qg", "05", 4, Slot::Highlight, {"pt/qg/highlight_long", "pt/qg/highlight"}},
        {"yg", "02", 5, Slot::Shadow, {"pt/yg/shadow_long", "pt/yg/shadow"}},
        {"pt", "01", 3, Slot::PaintColor, {"pt/01_change", "pt/01_change_short"}},
        {"pt",
         "01",
         3,
         Slot::PaintHighlight,
         {"pt/pt/highlight_change_short", "pt/pt/highlight_change"}},
        {"bling",
         "07",
         1,
         Slot::Shadow,
         {"bling/07_shadow_short", "bling/07_shadow", "bling/shadow_short", "bling/shadow"}},
        {"catEye", "02", 1, Slot::BrushHead, {"catEye/brushImage/02"}},
        {"bling", "02", 1, Slot::BrushHead, {}},
    };
    Build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.num);
        ctrl->nailPlateNum = c.plate;
        ctrl->DrawColorWithName(c.type, c.num);
        std::vector<std::string> expected;
        for (const std::string& n : c.names) expected.push_back(kRoot + n + ".png");
        EXPECT_EQ(ctrl->Candidates(c.slot), expected);
    }
    EXPECT_EQ(ctrl->baseMapImageName, "02");
}

TEST_F(BaseMapTest, LayersTakeTheFirstImageThatLoads) {
    // Only the second colour candidate exists, and for the shadow only the last of four, so both
    // look-ups must go past missing files. The mask's 002 matches plate 2.
    PutTexture(std::string(kRoot) + "bling/03_short.png", *SolidTexture(4, 4, {200, 0, 0, 255}));
    PutTexture(std::string(kRoot) + "bling/shadow.png", *SolidTexture(4, 4, {0, 0, 0, 128}));
    PutTexture("Other/Image/NakedPlateMask/jiapian002_mask.png",
               *SolidTexture(4, 4, {255, 255, 255, 255}));
    Build(2, [](BaseMapController& c) { c.DrawColorWithName("bling", "03"); });
    // The group lies on the nail and stays under the finger's bone with the plate's mesh.
    GameObject* group = ctrl->brushDrawColor.Get();
    EXPECT_EQ(group->transform()->parent(), fingerBone->transform());
    EXPECT_EQ(color->gameObject()->GetComponent<MeshCollider>()->sharedMesh(), plateMesh);
    EXPECT_TRUE(brush->nailPlateTransform.Get() == nailPlate->transform());
    EXPECT_TRUE(counter->maskTexture != nullptr);
    EXPECT_NEAR(TexelAt(*color, 0.5f, 0.5f).r, 200 / 255.0f, 0.01f);
    EXPECT_NEAR(TexelAt(*shadow, 0.5f, 0.5f).a, 128 / 255.0f, 0.01f);
    EXPECT_TRUE(counter->texture != nullptr);
    EXPECT_TRUE(ctrl->brushHeadMaterial &&
                ctrl->brushHeadMaterial->mainTexture() == counter->texture);

    // A second choice mid-step swaps the textures and recounts.
    PutTexture(std::string(kRoot) + "bling/04.png", *SolidTexture(4, 4, {0, 200, 0, 255}));
    PaintPercent(50);
    // Read after painting, so that a difference can only come from the second choice.
    const int steps = counter->downsampleSteps();
    ctrl->DrawColorWithName("bling", "04");
    Frames(1);
    EXPECT_NEAR(TexelAt(*color, 0.5f, 0.5f).g, 200 / 255.0f, 0.01f);
    EXPECT_NE(counter->downsampleSteps(), steps);
}

TEST_F(BaseMapTest, ChoicesThatLeaveTheBaseMapFolderAreRefused) {
    Build(1);
    ctrl->DrawColorWithName("bling", "02");
    // The pairs cover a step up in the type, one in the number, one hidden inside the type, and an
    // empty type. The earlier choice, bling 02, must survive each of them.
    for (auto [type, num] : {std::pair{"../../Secret", "01"}, std::pair{"bling", "../x"},
                             std::pair{"bling/../pt", "01"}, std::pair{"", "01"}}) {
        SCOPED_TRACE(std::string(type) + " " + num);
        // A new capture for each pair, so an error logged for one cannot satisfy the check of the
        // next.
        LogCapture log;
        ctrl->DrawColorWithName(type, num);
        EXPECT_TRUE(log.Contains("not a plain name", LogLevel::Error));
        EXPECT_EQ(ctrl->baseMapTypeName, "bling");
        EXPECT_EQ(ctrl->baseMapImageName, "02");
    }
}

TEST_F(BaseMapTest, CompletionByViewAndRatio) {
    struct Case {
        int percent;
        bool viewOpen;
        int showNext, finish;
    };
    // With the view open, Next shows only above 90 percent: 90 fails, 91 passes. Without it, 99 is
    // not enough and the step finishes at 100.
    const Case cases[] = {
        {90, true, 0, 0},  {91, true, 1, 0},  {100, true, 1, 0},
        {95, false, 0, 0}, {99, false, 0, 0}, {100, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + (c.viewOpen ? " with view" : " guided"));
        // Each row needs an unpainted layer and no view left from the row before, so the scene is
        // rebuilt by hand. The test framework's own TearDown closes the last round.
        TearDown();
        SetUp();
        Build(1);
        int finished = 0;
        GameplayServices::OnFinishBaseMap = [&] { ++finished; };
        FakeFreeModeView* view = c.viewOpen ? OpenFreeModeView() : nullptr;
        PaintPercent(c.percent);
        brush->SetChangeCounterAction();
        if (view) {
            EXPECT_EQ(view->showNext, c.showNext);
        }
        EXPECT_EQ(finished, c.finish);
    }
}

TEST_F(BaseMapTest, DecalPaintsOnlyWhilePressed) {
    Build(1);
    // A tap shorter than 0.05 s: the decal never wakes.
    Tap(ScreenOfUv(0.5f, 0.5f));
    EXPECT_FALSE(brush->brushSphere->activeSelf());
    EXPECT_FALSE(paint->painted());
    // Held and dragged: the decal paints where the brush goes, and goes off at the lift.
    rig.root->transform()->SetPosition(PlatePoint(0.3f, 0.5f) + Vector3{0, 0.2f, 0});
    TouchScript s;
    s.Down(1, 0, ScreenOfUv(0.3f, 0.5f));
    // The moves run from u = 0.35 to 0.7, which takes the brush across u = 0.5, where the colour
    // is sampled below.
    for (int i = 1; i <= 8; ++i) s.Move(4 + i, 0, ScreenOfUv(0.3f + 0.05f * float(i), 0.5f));
    // The script has no lift, so the finger is still down while the pressed state is checked. The
    // lift follows in a script of its own.
    Play(s, 0);
    EXPECT_TRUE(brush->brushSphere->activeSelf());
    EXPECT_TRUE(paint->painted());
    const Color c = TexelAt(*paint, 0.5f, 0.5f);
    EXPECT_NEAR(c.r, 1, 0.05f);
    EXPECT_NEAR(c.g, 0, 0.05f);
    EXPECT_GT(counter->Ratio(), 0.0f);
    TouchScript up;
    up.Up(1, 0, ScreenOfUv(0.7f, 0.5f));
    Play(up);
    EXPECT_FALSE(brush->brushSphere->activeSelf());

    // Finishing hides both paint layers, leaves the base colour showing and disables the brush.
    ctrl->FinishBaseMapAction();
    EXPECT_FALSE(paint->gameObject()->activeSelf());
    EXPECT_FALSE(paintHighlight->gameObject()->activeSelf());
    EXPECT_TRUE(color->gameObject()->activeSelf());
    EXPECT_FALSE(brush->m_Enabled);
}

TEST_F(BaseMapTest, GuidedBrushSlidesAlongItsForwardAxis) {
    Build(1);
    brush->isFreeMode = false;
    rig.root->transform()->SetEulerAngles({0, 90, 0});  // forward along world +x
    // Six steps of 10 px each way. The first only starts the swipe, leaving 50 px; at 200 px per
    // world unit that is 0.25 along x. The equal upward part must be dropped, so z stays 0.
    Drag({100, 200}, {160, 260}, 6);
    const Vector3 p = rig.root->transform()->position();
    EXPECT_NEAR(p.x, 50.0f / 200.0f, 1e-3f);  // the x part of the move after the swipe start
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

}  // namespace
}  // namespace tooltest

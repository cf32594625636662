// The guided designs' brushes laid out from level data: the solid-colour brush (colour from the
// layer's name), the thumbnail brush (finish at a lift with every counted pixel painted) and the
// light oil, plus their failure paths.
#include <gtest/gtest.h>

#include "ToolTestScene.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintSphere.h"
#include "game/tools/LightOilController.h"
#include "game/tools/SolidColorBrushController.h"
#include "game/tools/ThumbnailBrushController.h"
#include "game/tools/ThumbnailBrushTool.h"
#include "game/tools/nailBrushTool.h"

namespace tooltest {
namespace {

// Fixture for brushes configured from a design's level data. The pointers at the end stay null
// until MakeLevel runs, so a test of the no-data path simply leaves that call out. Objects belong
// to the scene and go with it.
class GuidedBrushesTest : public ToolTestScene {
public:
    // A guided design "DEMO" on plate 2 for finger `finger` of the step controller.
    NailModel* MakeLevel(int finger) {
        // The finger and the plate number select different files. Images come from the folder
        // numbered finger plus one, so finger 0 reads "DEMO/1" and finger 1 reads "DEMO/2", while
        // plate number 2 selects the mask "jiapian002_mask.png".
        GameObject* go = GameObject::Create("Level");
        model = go->AddComponent<NailModel>();
        model->MetaName = "DEMO";
        model->NailPlateNum = 2;
        model->Refresh();
        solid = go->AddComponent<SolidColorModel>();
        model->SolidColorModel = Ref<SolidColorModel>(solid);
        thumb = go->AddComponent<ThumbnailModel>();
        layer = go->AddComponent<LayerModel>();
        thumb->LayerArray.push_back(Ref<LayerModel>(layer));
        model->ThumbnailModel = Ref<ThumbnailModel>(thumb);
        pc = MakeProcessController(finger);
        return model;
    }
    // Builds a drawing group whose children stand for the paint layers. The controllers tell
    // layers apart by child index, so the order of creation matters. Each layer gets a material of
    // its own, so that tinting one cannot show up on another.
    GameObject* Group(const char* name, Transform* parent, int layers) {
        GameObject* group = GameObject::Create(name, parent);
        for (int i = 0; i < layers; ++i) {
            GameObject* l = GameObject::Create("L" + std::to_string(i), group->transform());
            l->AddComponent<MeshFilter>();
            l->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Unlit/Texture")));
            l->AddComponent<MeshCollider>();
            auto* pt = l->AddComponent<PaintableTexture>();
            pt->width = pt->height = 8;
        }
        return group;
    }
    // The index is the child's place in the group and must be below the number of layers given to
    // Group.
    static PaintableTexture* Layer(GameObject* group, int i) {
        return group->transform()->GetChild(i)->gameObject()->GetComponent<PaintableTexture>();
    }

    NailModel* model = nullptr;
    SolidColorModel* solid = nullptr;
    ThumbnailModel* thumb = nullptr;
    LayerModel* layer = nullptr;
    FakeProcessController* pc = nullptr;
};

TEST_F(GuidedBrushesTest, SolidColourLayersAndBrushColourFromTheLevelData) {
    struct Case {
        const char* layerName;
        Color sphere;  // colour of the second sphere of each holder
    };
    const Color kTemplate{0.2f, 0.3f, 0.4f, 1};
    // The six hex digits after the underscore give the colour: FF8899 is 255, 136, 153, or about
    // 1, 0.533, 0.6. Text after a second underscore is ignored, and a name without digits leaves
    // the template colour alone.
    const Case cases[] = {{"solid_FF8899", Color{1, 0x88 / 255.0f, 0x99 / 255.0f, 1}},
                          {"solid_00FF00_x", Color{0, 1, 0, 1}},
                          {"plain", kTemplate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerName);
        // Gives each case a fresh world inside one test. The framework's own SetUp comes before
        // the loop and its TearDown after it, so the pairs stay balanced. Pointers from the
        // previous case are dead here until MakeLevel sets them again.
        TearDown();
        SetUp();
        MakeLevel(1);
        solid->LayerImageName = c.layerName;
        // Folder 2 because the level was made for finger 1. The images must be stored before the
        // controller is activated, since its start code loads them.
        PutTexture("Other/ZavuZirs/DEMO/2/" + std::string(c.layerName) + ".png",
                   *SolidTexture(4, 4, {10, 200, 10, 255}));
        PutTexture("Other/ZavuZirs/DEMO/DEMO_yy.png", *SolidTexture(4, 4, {255, 255, 255, 255}));
        PutTexture("Other/Image/NakedPlateMask/jiapian002_mask.png",
                   *SolidTexture(4, 4, {255, 255, 255, 255}));

        GameObject* root = GameObject::Create("SolidColorBrushController");
        // Inactive until the plate, level data, group and brush are all assigned, as the layout is
        // done once at start.
        root->SetActive(false);
        auto* ctrl = root->AddComponent<SolidColorBrushController>();
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->processController = Ref<GameObject>(pc->gameObject());
        ctrl->nailModel = Ref<NailModel>(model);
        GameObject* group = Group("SolidDrawColor", root->transform(), 4);
        ctrl->brushDrawColor = Ref<GameObject>(group);
        BrushRig rig = MakeBrushRig("NailBrush");
        auto* brush = rig.root->AddComponent<nailBrushTool>();
        auto* counter = rig.root->AddComponent<ChangeCounter>();
        brush->brushObject = Ref<GameObject>(rig.model);
        brush->brushPointObject = Ref<GameObject>(rig.point);
        GameObject* holders[2];
        // Two holders with two spheres each. The first sphere keeps its defaults and the second
        // carries the template colour, so the check on index 1 shows whether the name's colour
        // replaced it or was rightly skipped.
        for (int h = 0; h < 2; ++h) {
            holders[h] = GameObject::Create(h ? "Fixed" : "Sphere", rig.point->transform());
            holders[h]->AddComponent<PaintSphere>();
            holders[h]->AddComponent<PaintSphere>()->color = kTemplate;
        }
        brush->brushSphere = Ref<GameObject>(holders[0]);
        brush->fixdBrushSphere = Ref<GameObject>(holders[1]);
        ctrl->brushTool = Ref<GameObject>(rig.root);
        root->SetActive(true);
        Frames(1);

        EXPECT_EQ(group->transform()->parent(), nailPlate->transform());  // stays on the plate
        EXPECT_TRUE(brush->nailPlateTransform.Get() == nailPlate->transform());
        EXPECT_FALSE(rig.root->activeSelf());  // the controller does not activate the brush
        // Green of 200 out of 255 can only come from the level's picture, so this shows that layer
        // 0 was filled from the right folder.
        EXPECT_NEAR(TexelAt(*Layer(group, 0), 0.5f, 0.5f).g, 200 / 255.0f, 0.01f);
        EXPECT_TRUE(Layer(group, 0)->localMaskTexture != nullptr);
        EXPECT_NEAR(TexelAt(*Layer(group, 1), 0.5f, 0.5f).a, 0.65f, 0.01f);  // white at 0.65
        EXPECT_NEAR(Layer(group, 2)->color().a, 0.65f, 1e-5f);
        // The last layer is expected to stay unmasked, unlike layer 0.
        EXPECT_TRUE(Layer(group, 3)->localMaskTexture == nullptr);
        // The counter needs both: the texture to watch and the mask that says which pixels count.
        EXPECT_TRUE(counter->texture != nullptr && counter->maskTexture != nullptr);
        for (GameObject* h : holders) {
            const Color got = h->GetComponents<PaintSphere>()[1]->color;
            EXPECT_NEAR(got.r, c.sphere.r, 1e-3f);
            EXPECT_NEAR(got.g, c.sphere.g, 1e-3f);
            EXPECT_NEAR(got.b, c.sphere.b, 1e-3f);
        }
    }
}

TEST_F(GuidedBrushesTest, PlainBrushFollowsTheFingerButNeverPresses) {
    BrushRig rig = MakeBrushRig("NailBrush");
    auto* brush = rig.root->AddComponent<nailBrushTool>();
    brush->nailPlateTransform = Ref<Transform>(nailPlate->transform());
    brush->brushObject = Ref<GameObject>(rig.model);
    brush->brushPointObject = Ref<GameObject>(rig.point);
    rig.root->SetActive(true);
    Frames(1);
    // Covers the whole stroke, which runs from x 100 to 140 at y 200, so the brush would stand
    // still if it filtered touches over the UI.
    SetUiRect(Rect{0, 0, 200, 400});  // not filtered by this brush
    TouchScript s;
    // There is no matching lift in the script, which is why the brush still reports a touch after
    // the playback ends.
    s.Down(1, 0, {100, 200});
    for (int i = 1; i <= 4; ++i) s.Move(1 + i, 0, {100.0f + 10 * i, 200});
    Play(s, 20);
    EXPECT_TRUE(brush->IsOnTouch());
    EXPECT_FALSE(brush->isTouchDown);
    EXPECT_EQ(rig.skin->GetBlendShapeWeight(0), 0.0f);
    // The finger travels 40 pixels but 30 of them reach the brush; at 200 pixels to a unit that is
    // 0.15.
    EXPECT_NEAR(rig.root->transform()->position().x, 30.0f / 200.0f, 1e-4f);
}

TEST_F(GuidedBrushesTest, SolidColourWithoutLevelDataIsLoggedAndSafe) {
    GameObject* root = GameObject::Create("SolidColorBrushController");
    root->SetActive(false);
    auto* ctrl = root->AddComponent<SolidColorBrushController>();
    // Neither the level data nor the step controller is assigned. Start must log the error and
    // return without using them, and the frame below must run through.
    ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
    ctrl->brushDrawColor = Ref<GameObject>(Group("SolidDrawColor", root->transform(), 4));
    LogCapture log;
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains("level data", LogLevel::Error));
}

TEST_F(GuidedBrushesTest, LevelDataNamesOutsideTheDesignFolderAreRefused) {
    MakeLevel(0);
    GameObject* go = GameObject::Create("Ctrl");
    auto* ctrl = go->AddComponent<SolidColorBrushController>();
    ctrl->nailModel = Ref<NailModel>(model);
    ctrl->processController = Ref<GameObject>(pc->gameObject());
    // No frame is run in this test; the path functions are called directly and need just the level
    // data and the step controller. Finger 0 gives folder 1.
    EXPECT_EQ(ctrl->LevelImagePath("solid_E8505B"), "Other/ZavuZirs/DEMO/1/solid_E8505B.png");
    struct Case {
        const char* meta;
        const char* name;
    };
    // Three ways out of the folder: through the design's name, through the image's name, and by a
    // plain slash that would reach a subfolder. Each must be refused with an error.
    for (const Case& c :
         {Case{"../../x", "solid"}, Case{"DEMO", "../../LocalData/Data"}, Case{"DEMO", "a/b"}}) {
        SCOPED_TRACE(std::string(c.meta) + " " + c.name);
        model->MetaName = c.meta;
        LogCapture log;
        EXPECT_EQ(ctrl->LevelImagePath(c.name), "");
        EXPECT_TRUE(log.Contains("no plain design or image", LogLevel::Error));
    }
    // The suffix is harmless here, so the refusal comes from the design's name alone.
    model->MetaName = "../up";
    EXPECT_EQ(ctrl->DesignImagePath("_yy"), "");
}

// Adds a complete thumbnail scene to the guided fixture. Build is called by each test and not from
// SetUp; the other helper and the pointers below depend on it.
class ThumbnailTest : public GuidedBrushesTest {
public:
    void Build() {
        MakeLevel(0);
        layer->LayerImageName = "thumb";
        layer->LayerImageMaskName = "thumb_mask";
        PutTexture("Other/ZavuZirs/DEMO/1/thumb.png", *SolidTexture(8, 8, {0, 0, 255, 255}));
        // The counted pixels: the left half.
        PutTexture("Other/ZavuZirs/DEMO/1/thumb_mask.png", *MakeTexture(8, 8, [](int x, int) {
                       // Alpha decides what counts: columns 0 to 3 of 8 rows give 32 pixels, the
                       // total that the tests below rely on.
                       return Color{1, 1, 1, x < 4 ? 1.0f : 0.0f};
                   }));
        root = GameObject::Create("ThumbnailBrushController");
        root->SetActive(false);
        ctrl = root->AddComponent<ThumbnailBrushController>();
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->processController = Ref<GameObject>(pc->gameObject());
        ctrl->nailModel = Ref<NailModel>(model);
        group = Group("ThumbnailDrawColor", root->transform(), 3);
        ctrl->thumbnailDrawColor = Ref<GameObject>(group);
        rig = MakeBrushRig("ThumbnailBrush");
        rig.model->transform()->SetParent(nullptr);
        // The tool looks for the brush's renderer under child 1 of its brush object. The holder
        // therefore gets the model as last child and an empty object as first; swapping them would
        // leave the tool without its renderer.
        GameObject* holder = GameObject::Create("Holder", rig.root->transform());
        rig.model->transform()->SetParent(holder->transform(), false);  // child 1 of the holder
        rig.model->transform()->SetAsLastSibling();
        GameObject::Create("Child0", holder->transform())->transform()->SetAsFirstSibling();
        brush = rig.root->AddComponent<ThumbnailBrushTool>();
        counter = rig.root->AddComponent<ChangeCounter>();
        // Without downsampling the counter works on the layer's own 8 by 8 pixels, so its total
        // can be compared with exact numbers.
        counter->SetDownsampleSteps(0);
        brush->brushObject = Ref<GameObject>(holder);
        brush->brushPointObject = Ref<GameObject>(rig.point);
        brush->thumbnailBrushController = Ref<GameObject>(root);
        // Layer 0 is the pulsing tip and layer 1 the one that is painted, so finishing can destroy
        // the tip without touching the painting.
        brush->thumbnailImageTip = Ref<GameObject>(group->transform()->GetChild(0)->gameObject());
        ctrl->brushTool = Ref<GameObject>(rig.root);
        root->SetActive(true);
        Frames(2);
        paint = Layer(group, 1);
        // Bound after the start frames, when the layer already holds the level's picture; paint is
        // then counted as a change from that picture.
        counter->SetPaintableTexture(paint);
    }
    // Paints full columns from the left in yellow, which differs from the blue picture at each
    // pixel. Columns painted before are painted again but not counted twice: 3 and then 4 columns
    // end at 32, not 56.
    void PaintColumns(int columns) {
        auto& tex = paint->current();
        PaintRect r;
        for (int x = 0; x < columns; ++x)
            for (int y = 0; y < 8; ++y) {
                tex->SetPixel(x, y, Color{1, 1, 0, 1});
                r.Add(x, y);
            }
        tex->Apply();
        // Writing pixels directly bypasses the painting code, so the counter has to be told which
        // rectangle changed.
        paint->NotifyPainted(r);
    }

    GameObject* root = nullptr;
    ThumbnailBrushController* ctrl = nullptr;
    GameObject* group = nullptr;
    BrushRig rig;
    ThumbnailBrushTool* brush = nullptr;
    ChangeCounter* counter = nullptr;
    PaintableTexture* paint = nullptr;
};

TEST_F(ThumbnailTest, LayoutFromTheLevelData) {
    Build();
    EXPECT_TRUE(rig.root->activeSelf());
    EXPECT_TRUE(brush->brushMeshRenderer.Get() == rig.skin);  // child 1 of the brush model
    EXPECT_NEAR(TexelAt(*paint, 0.5f, 0.5f).b, 1, 0.01f);     // starts from the picture
    auto* tipRenderer = ctrl->thumbnaiImageTip->GetComponent<Renderer>();
    ASSERT_TRUE(tipRenderer && tipRenderer->sharedMaterial());
    EXPECT_EQ(counter->Total(), 32);
    // The tip pulses from opaque down towards 0 at 0.6 a second.
    Frames(30);
    // Thirty frames are half a second, in which the alpha falls by about 0.3. The bounds leave
    // room for the frames already run in Build.
    const float a = tipRenderer->sharedMaterial()->color().a;
    EXPECT_LT(a, 1.0f);
    EXPECT_GT(a, 0.5f);
}

TEST_F(ThumbnailTest, FinishesOnlyAtALiftWithEveryCountedPixelPainted) {
    Build();
    PaintColumns(3);  // 24 of 32
    // The lift is what triggers the check, and 24 of 32 pixels is not enough.
    Tap({100, 200});
    EXPECT_FALSE(ctrl->isFinish);
    PaintColumns(4);  // all 32 counted; painting alone does not finish
    Frames(2);
    EXPECT_FALSE(ctrl->isFinish);
    Tap({100, 200});
    EXPECT_TRUE(ctrl->isFinish);
    Frames(2);
    EXPECT_FALSE(brush->thumbnailImageTip);  // destroyed
    // The tip is gone by now, so this lift also proves that finishing again copes with a destroyed
    // tip.
    Tap({100, 200});                         // a later lift repeats the finish harmlessly
    EXPECT_TRUE(ctrl->isFinish);
}

TEST_F(ThumbnailTest, CounterWithNothingToCountNeverFinishes) {
    Build();
    // Replaces the half mask with a fully transparent one. The total becomes 0, and having painted
    // 0 of 0 must not pass for complete, however much of the layer is covered.
    counter->maskTexture = SolidTexture(8, 8, {255, 255, 255, 0});
    PaintColumns(8);
    EXPECT_EQ(counter->Total(), 0);
    Tap({100, 200});
    EXPECT_FALSE(ctrl->isFinish);
}

TEST_F(GuidedBrushesTest, LightOilLayerClearedAndFadeGivenTheOilTexture) {
    PutTexture(LightOilController::kTexture, *SolidTexture(4, 4, {250, 240, 230, 255}));
    GameObject* root = GameObject::Create("LightOilController");
    root->SetActive(false);
    auto* ctrl = root->AddComponent<LightOilController>();
    // The oil brush gets no level data or step controller: its texture has a fixed path.
    ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
    GameObject* group = Group("LightOilDrawColor", root->transform(), 2);
    auto* fade = group->transform()->GetChild(1)->gameObject()->AddComponent<GradualFade>();
    // Disabled so that the fade does not run during the frame; the test is about the texture it is
    // handed.
    fade->SetEnabled(false);
    ctrl->lightOilDrawColor = Ref<GameObject>(group);
    BrushRig rig = MakeBrushRig("OilBrush");
    auto* brush = rig.root->AddComponent<nailBrushTool>();
    brush->brushObject = Ref<GameObject>(rig.model);
    ctrl->brushTool = Ref<GameObject>(rig.root);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(group->transform()->parent(), nailPlate->transform());
    EXPECT_TRUE(rig.root->activeSelf());
    EXPECT_TRUE(brush->nailPlateTransform.Get() == nailPlate->transform());
    const Color oil = TexelAt(*Layer(group, 0), 0.5f, 0.5f);
    // Transparent white, not the oil picture: its red would read 250 out of 255. The layer is
    // cleared, and the oil shows up on the fade instead.
    EXPECT_EQ(oil.a, 0.0f);
    EXPECT_EQ(oil.r, 1.0f);
    ASSERT_TRUE(fade->blendTexture);
    // A width of 4 identifies the oil picture, since the layers are 8 wide.
    EXPECT_EQ(fade->blendTexture->width(), 4);
}

}  // namespace
}  // namespace tooltest

// The free-design sponge: layers laid on the nail, bands painted with the chosen colour, a colour
// change wiping the band, the Next button, the bake and the stamp that ends the step.
#include "game/tools/SpongeFreeModeController.h"

#include <gtest/gtest.h>

#include "ToolTestScene.h"
#include "engine/core/LayerMask.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/PaintSphere.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"

namespace tooltest {
namespace {

constexpr const char* kDir = "Other/Image/SpongeMaskAndAreaTip/";

class SpongeFreeModeTest : public ToolTestScene {
public:
    // The step's template, built in code: controller, paint layers, gradient component and the
    // brush with its sponge display (three band objects over the nail, the sponge texture, tip).
    void Build(int plateNum = 2) {
        root = GameObject::Create("SpongeFreeModeController");
        root->SetActive(false);
        ctrl = root->AddComponent<SpongeFreeModeController>();
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->nailPlateNum = plateNum;

        GameObject* layers = GameObject::Create("SponeDrawColor", root->transform());
        for (const char* n : {"BaseGradientColor", "Shadow", "Highlight"}) {
            GameObject* l = GameObject::Create(n, layers->transform());
            l->AddComponent<MeshFilter>();
            l->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Unlit/Texture")));
            auto* pt = l->AddComponent<PaintableTexture>();
            pt->width = pt->height = 32;
        }
        colourLayer =
            layers->transform()->GetChild(0)->gameObject()->GetComponent<PaintableTexture>();
        fade = colourLayer->gameObject()->AddComponent<GradualFade>();
        fade->SetEnabled(false);
        ctrl->sponeDrawColor = Ref<GameObject>(layers);

        rig = MakeBrushRig("SpongeBrush");
        rig.root->transform()->SetParent(root->transform(), true);
        GameObject* paint = GameObject::Create("HaimianPaint", rig.point->transform());
        sphere = paint->AddComponent<PaintSphere>();
        sphere->radius = 0.12f;
        paint->AddComponent<HitNearby>();
        rig.point->SetActive(false);  // shown while touching
        GameObject* display = GameObject::Create("Sponge", root->transform());
        GameObject* bands = GameObject::Create("Bands", display->transform());
        SpongeBrushTool::EnsureBandLayers();
        for (int i = 0; i < 3; ++i) {
            GameObject* band = GameObject::Create("Band" + std::to_string(i), bands->transform());
            band->transform()->SetParent(nailPlate->transform(), false);
            band->transform()->SetParent(bands->transform(), true);
            band->SetLayer(LayerMask::NameToLayer("SpongeColor" + std::to_string(i + 1)));
            band->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
            band->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Unlit/Texture")));
            auto* pt = band->AddComponent<PaintableTexture>();
            pt->width = pt->height = 32;
        }
        GameObject* spongeTex = GameObject::Create("SpongeTexture", display->transform());
        spongeTex->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
        spongeTex->AddComponent<MeshRenderer>();
        auto* spt = spongeTex->AddComponent<PaintableTexture>();
        spt->width = spt->height = 16;
        GameObject* tip = GameObject::Create("Tip", display->transform());
        tip->AddComponent<MeshRenderer>();

        brush = rig.root->AddComponent<HaiMianFreeModeBushTool>();
        counter = rig.root->AddComponent<ChangeCounter>();
        brush->m_PlaneTransform = Ref<Transform>(nailPlate->transform());
        brush->brushObject = Ref<GameObject>(rig.model);
        brush->brushPointObject = Ref<GameObject>(rig.point);
        brush->spongeObject = Ref<GameObject>(display);
        ctrl->spongeBrush = Ref<GameObject>(rig.root);

        GameObject* g = GameObject::Create("GradientCtrl", root->transform());
        g->SetActive(false);
        gradient = g->AddComponent<SpongeFreeModeGradientCtrl>();
        gradient->m_PaintableTexture = Ref<PaintableTexture>(colourLayer);
        gradient->m_GradientFade = Ref<GradualFade>(fade);
        gradient->spongeBrush = Ref<GameObject>(rig.root);
        GameObject* sponge = GameObject::Create("StampSponge", root->transform());
        gradient->m_Sponge = Ref<GameObject>(sponge);
        ctrl->spongeGradientCtrl = Ref<GameObject>(g);

        root->SetActive(true);
        // The gradient component shows the brush 0.3 s in and brings it home by 1.13 s.
        Frames(80);
    }

    // Band masks: the top half of the nail for band R, the bottom half for band G, at alpha 140
    // (inside the counted region, and a faint preview of the band before it is painted).
    void PutBandImages(const std::string& prefix) {
        for (const char* letter : {"R", "G", "B"}) {
            const bool top = std::string(letter) == "R";
            PutTexture(std::string(kDir) + prefix + "MaskImage" + letter + ".png",
                       *MakeTexture(32, 32, [top](int, int y) {
                           const bool in = top ? y >= 16 : y < 16;
                           return Color{1, 1, 1, in ? 140 / 255.0f : 0};
                       }));
            PutTexture(std::string(kDir) + prefix + "TipImage" + letter + ".png",
                       *SolidTexture(4, 4, {255, 255, 255, 255}));
        }
    }

    // Dabs band R (the upper half of the nail, v > 0.5) with a few strokes.
    void PaintTopBand(int strokes) {
        for (int i = 0; i < strokes; ++i) {
            const float u = 0.15f + 0.7f * float(i) / float(std::max(1, strokes - 1));
            const Vector2 from = ScreenOfUv(u, 0.6f), to = ScreenOfUv(u, 0.95f);
            // The tool starts each stroke where the finger lands.
            rig.root->transform()->SetPosition(PlatePoint(u, 0.6f) + Vector3{0, 0.2f, 0});
            Drag(from, to, 6);
        }
    }

    GameObject* root = nullptr;
    SpongeFreeModeController* ctrl = nullptr;
    PaintableTexture* colourLayer = nullptr;
    GradualFade* fade = nullptr;
    BrushRig rig;
    PaintSphere* sphere = nullptr;
    HaiMianFreeModeBushTool* brush = nullptr;
    ChangeCounter* counter = nullptr;
    SpongeFreeModeGradientCtrl* gradient = nullptr;
};

TEST_F(SpongeFreeModeTest, LayersAreLaidOnTheNailAndStayUnderTheFingerBone) {
    PutTexture("Other/ZavuZirs/NakedPlateMask/jiapian004_mask.png",
               *SolidTexture(8, 8, {255, 255, 255, 255}));
    PutTexture("Other/ZavuZirs/Gradient/shadow_long.png", *SolidTexture(8, 8, {10, 20, 30, 255}));
    LogCapture log;
    Build(4);
    GameObject* layers = ctrl->sponeDrawColor.Get();
    EXPECT_EQ(layers->transform()->parent(), fingerBone->transform());
    EXPECT_NEAR((layers->transform()->position() - nailPlate->transform()->position()).magnitude(),
                0, 1e-4f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layers->transform()
                      ->GetChild(i)
                      ->gameObject()
                      ->GetComponent<MeshFilter>()
                      ->sharedMesh(),
                  plateMesh);
    EXPECT_TRUE(gradient->gameObject()->activeSelf());
    EXPECT_TRUE(gradient->isLongPlate);
    EXPECT_TRUE(colourLayer->localMaskTexture != nullptr);
    auto* shadow = layers->transform()->GetChild(1)->gameObject()->GetComponent<PaintableTexture>();
    EXPECT_TRUE(shadow->source() != nullptr);
    // The missing highlight image is reported and left empty.
    EXPECT_TRUE(log.Contains("Other/ZavuZirs/Gradient/highlight_long.png", LogLevel::Warning));
    // The brush waits for a colour.
    EXPECT_FALSE(brush->m_Enabled);
    EXPECT_EQ(brush->OverviewTipPath(), std::string(kDir) + "3PartsTip.png");
}

TEST_F(SpongeFreeModeTest, BandPaintingColourChangeAndNextButton) {
    PutBandImages("vertical_2Parts");
    Build();
    FakeFreeModeView* view = OpenFreeModeView();
    ctrl->UpdateSpongePartCount(true, 2);
    ctrl->ShowTool();
    EXPECT_EQ(brush->directionString, "vertical_");
    ASSERT_EQ(brush->colorList.size(), 2u);
    EXPECT_EQ(brush->BandMaskPath(), std::string(kDir) + "vertical_2PartsMaskImageR.png");

    const Color red{1, 0, 0, 1};
    ctrl->UpdateSpongeSelectColor(red);
    EXPECT_TRUE(brush->m_Enabled);
    PaintableTexture* band0 = brush->spongeColorObjects->transform()
                                  ->GetChild(0)
                                  ->gameObject()
                                  ->GetComponent<PaintableTexture>();
    EXPECT_NEAR(TexelAt(*band0, 0.5f, 0.8f).a, 140 / 255.0f, 0.01f);  // faint before painting
    EXPECT_EQ(counter->Ratio(), 0.0f);

    PaintTopBand(1);
    // Paint landed on the band, in the band's colour, and only inside the band.
    const Color painted = TexelAt(*band0, 0.15f, 0.8f);
    EXPECT_GT(painted.a, 0.7f);
    EXPECT_NEAR(painted.r, 1, 0.01f);
    EXPECT_NEAR(painted.g, 0, 0.01f);
    EXPECT_EQ(TexelAt(*band0, 0.15f, 0.3f).a, 0.0f);
    EXPECT_GT(counter->Ratio(), 0.0f);
    EXPECT_LE(counter->Ratio(), 0.9f);
    EXPECT_EQ(view->showNext, 0);

    PaintTopBand(5);
    EXPECT_GT(counter->Ratio(), 0.9f);
    EXPECT_GE(view->showNext, 1);
    const int strokes = band0->stateCount();
    EXPECT_EQ(strokes, 6);  // one undo step per touch

    // The same colour keeps the strokes; another one wipes the band and hides Next.
    ctrl->UpdateSpongeSelectColor(red);
    EXPECT_EQ(view->hideNextCount, 1);  // only the first choice (from no colour) hid it
    EXPECT_GT(TexelAt(*band0, 0.15f, 0.8f).a, 0.7f);
    ctrl->UpdateSpongeSelectColor(Color{0, 0, 1, 1});
    EXPECT_EQ(brush->undoCount, strokes);
    EXPECT_EQ(view->hideNextCount, 2);
    EXPECT_NEAR(TexelAt(*band0, 0.15f, 0.8f).a, 140 / 255.0f, 0.01f);
    EXPECT_NEAR(TexelAt(*band0, 0.15f, 0.8f).b, 1, 0.01f);
    EXPECT_EQ(counter->Ratio(), 0.0f);
    EXPECT_EQ(brush->colorList[0], (Color{0, 0, 1, 1}));
}

TEST_F(SpongeFreeModeTest, EveryBandSetupRecountsTheCounter) {
    PutBandImages("horizontal_3Parts");
    Build();
    ctrl->UpdateSpongePartCount(false, 3);
    std::vector<int> steps;
    ctrl->UpdateSpongeSelectColor(Color{0, 1, 0, 1});
    steps.push_back(counter->downsampleSteps());
    gradient->SpongeNextAction();  // band 1 keeps the colour
    steps.push_back(counter->downsampleSteps());
    gradient->SpongeNextAction();
    steps.push_back(counter->downsampleSteps());
    gradient->SpongeNextAction();  // past the last band: bake and stamp
    steps.push_back(counter->downsampleSteps());
    // Starting from the counter's 3: 4, 5, back to 3; the bake does not touch it.
    EXPECT_EQ(steps, (std::vector<int>{4, 5, 3, 3}));
    EXPECT_EQ(brush->colorList, (std::vector<Color>(3, Color{0, 1, 0, 1})));
    EXPECT_EQ(brush->colorIndex, 2);
}

TEST_F(SpongeFreeModeTest, StampBakesTheGradientAndEndsTheStep) {
    PutBandImages("vertical_2Parts");
    Build();
    FakeFreeModeView* view = OpenFreeModeView();
    int finished = 0;
    GameplayServices::FinishSpongeColorAction = [&] { ++finished; };
    ctrl->UpdateSpongePartCount(true, 2);
    ctrl->UpdateSpongeSelectColor(Color{1, 0, 0, 1});
    gradient->SpongeNextAction();
    ctrl->UpdateSpongeSelectColor(Color{0, 0, 1, 1});
    gradient->SpongeNextAction();
    EXPECT_EQ(view->unloadBaseMap, 1);
    EXPECT_FALSE(brush->spongeTipObject->activeSelf());
    // Vertical bake: band 0 (red) at the top row, the last band (blue) at row 0.
    auto blend = std::dynamic_pointer_cast<Texture2D>(fade->blendTexture);
    ASSERT_TRUE(blend);
    EXPECT_NEAR(blend->GetPixel(5, blend->height() - 1).r, 1, 0.05f);
    EXPECT_NEAR(blend->GetPixel(5, 0).b, 1, 0.01f);
    EXPECT_NEAR(blend->GetPixel(5, 0).r, 0, 0.01f);

    Frames(int(SpongeGradientBase::kStampSeconds * 60) - 6);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(fade->enabled());
    Frames(12);
    EXPECT_EQ(finished, 1);
    Frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(SpongeFreeModeTest, HorizontalBakeMapsColumnsForLongAndShortPlates) {
    struct Case {
        bool isLong;
        int firstColumn;  // where the last band's colour goes
        int span;
    };
    const Case cases[] = {{true, 349, 1024 - 661}, {false, 263, 1024 - 499}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isLong ? "long" : "short");
        TearDown();
        SetUp();
        Build(c.isLong ? 5 : 1);
        colourLayer->width = 1024;
        colourLayer->height = 2;
        colourLayer->Deactivate();
        ASSERT_TRUE(colourLayer->Activate());
        brush->UpdatePartCountAction(false, 2);
        brush->colorList = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
        gradient->SetGradientAction();
        auto blend = std::dynamic_pointer_cast<Texture2D>(fade->blendTexture);
        ASSERT_TRUE(blend);
        // The reversed list: the last band (blue) at the first mapped column, band 0 at the end.
        EXPECT_NEAR(blend->GetPixel(c.firstColumn, 1).b, 1, 0.01f);
        EXPECT_NEAR(blend->GetPixel(c.firstColumn + c.span - 1, 0).r, 1, 0.02f);
        // Columns outside the mapped range keep the layer's pixels (white here).
        EXPECT_EQ(blend->GetPixel(c.firstColumn - 1, 0), Color::white);
        EXPECT_EQ(blend->GetPixel(c.firstColumn + c.span + 1, 0), Color::white);
    }
    // A layer narrower than the mapping: nothing is written outside it.
    colourLayer->width = 64;
    colourLayer->Deactivate();
    ASSERT_TRUE(colourLayer->Activate());
    gradient->CopyHorizontalAction(true);
    auto blend = std::dynamic_pointer_cast<Texture2D>(fade->blendTexture);
    ASSERT_TRUE(blend);
    EXPECT_EQ(blend->width(), 64);
}

}  // namespace
}  // namespace tooltest

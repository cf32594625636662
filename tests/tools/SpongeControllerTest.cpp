// The level-data sponge (colours from the layer's name, bands advancing by themselves, the stamp
// ending at the guided step controller) and the four-colour gradient and paint synchroniser.
#include "game/tools/SpongeController.h"

#include <gtest/gtest.h>

#include "ToolTestScene.h"
#include "engine/core/LayerMask.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/PaintSphere.h"
#include "game/tools/FourColorGradient.h"
#include "game/tools/HaiMianBushTool.h"
#include "game/tools/PaintSyner.h"
#include "game/tools/SpongeGradientCtrl.h"

namespace tooltest {
namespace {

// Builds a complete sponge level by hand: level data, controller, colour layers, brush with three
// bands, paint counter and gradient. Tests call Build with a layer name, whose colour codes decide
// how many bands are used, and then paint bands directly and tap to trigger the lift check.
class SpongeControllerTest : public ToolTestScene {
public:
    void Build(const std::string& layerName) {
        GameObject* level = GameObject::Create("Level");
        auto* model = level->AddComponent<NailModel>();
        model->MetaName = "DEMO";
        model->NailPlateNum = 1;
        model->Refresh();
        auto* sponge = level->AddComponent<SpongeModel>();
        sponge->LayerImageName = layerName;
        model->SpongeModel = Ref<SpongeModel>(sponge);
        pc = MakeProcessController(2);

        root = GameObject::Create("SpongeController");
        // Stays inactive while the parts are created and linked, so that the controller first
        // wakes with all its references set. The activation at the end is followed by two frames
        // for it to start up.
        root->SetActive(false);
        ctrl = root->AddComponent<SpongeController>();
        ctrl->nailPlateObject = Ref<GameObject>(nailPlate);
        ctrl->processController = Ref<GameObject>(pc->gameObject());
        ctrl->nailModel = Ref<NailModel>(model);
        GameObject* layers = GameObject::Create("SponeDrawColor", root->transform());
        // The order matters: child 0 is taken below as the colour layer that the gradient bakes
        // for, so BaseGradientColor has to come first.
        for (const char* n : {"BaseGradientColor", "Shadow", "Highlight"}) {
            GameObject* l = GameObject::Create(n, layers->transform());
            l->AddComponent<MeshFilter>();
            l->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Unlit/Texture")));
            l->AddComponent<PaintableTexture>()->width = 8;
            l->GetComponent<PaintableTexture>()->height = 8;
        }
        colourLayer =
            layers->transform()->GetChild(0)->gameObject()->GetComponent<PaintableTexture>();
        fade = colourLayer->gameObject()->AddComponent<GradualFade>();
        fade->SetEnabled(false);
        ctrl->sponeDrawColor = Ref<GameObject>(layers);

        rig = MakeBrushRig("SpongeBrush");
        rig.root->transform()->SetParent(root->transform(), true);
        rig.root->SetActive(true);
        rig.point->SetActive(false);
        GameObject* paint = GameObject::Create("HaimianPaint", rig.point->transform());
        paint->AddComponent<PaintSphere>()->radius = 0.12f;
        paint->AddComponent<HitNearby>();
        GameObject* display = GameObject::Create("Sponge", root->transform());
        GameObject* bands = GameObject::Create("Bands", display->transform());
        // Must run before the loop, which looks the layers up by name. Band i goes on layer
        // "SpongeColor" plus i + 1, so band 0 uses SpongeColor1.
        SpongeBrushTool::EnsureBandLayers();
        // Three bands exist whatever the layer name says; a two-colour sponge leaves the third one
        // over.
        for (int i = 0; i < 3; ++i) {
            GameObject* band = GameObject::Create("Band" + std::to_string(i), bands->transform());
            band->SetLayer(LayerMask::NameToLayer("SpongeColor" + std::to_string(i + 1)));
            band->AddComponent<MeshFilter>()->SetSharedMesh(plateMesh);
            band->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Unlit/Texture")));
            auto* pt = band->AddComponent<PaintableTexture>();
            pt->width = pt->height = 8;
        }
        GameObject::Create("SpongeTexture", display->transform());
        GameObject::Create("Tip", display->transform())->AddComponent<MeshRenderer>();
        brush = rig.root->AddComponent<HaiMianBushTool>();
        counter = rig.root->AddComponent<ChangeCounter>();
        counter->SetDownsampleSteps(0);
        brush->m_PlaneTransform = Ref<Transform>(nailPlate->transform());
        brush->brushObject = Ref<GameObject>(rig.model);
        brush->brushPointObject = Ref<GameObject>(rig.point);
        brush->spongeObject = Ref<GameObject>(display);
        ctrl->spongeBrush = Ref<GameObject>(rig.root);

        // Neither gradientColorString nor processController is set here. The first test expects
        // both to be filled in once the controller is running.
        GameObject* g = GameObject::Create("GradientCtrl", root->transform());
        g->SetActive(false);
        gradient = g->AddComponent<SpongeGradientCtrl>();
        gradient->m_PaintableTexture = Ref<PaintableTexture>(colourLayer);
        gradient->m_GradientFade = Ref<GradualFade>(fade);
        gradient->spongeBrush = Ref<GameObject>(rig.root);
        ctrl->spongeGradientCtrl = Ref<GameObject>(g);
        root->SetActive(true);
        Frames(2);
    }
    // Goes through spongeColorObjects, which Build does not assign itself, so this is usable only
    // after Build has activated the brush.
    PaintableTexture* Band(int i) const {
        return brush->spongeColorObjects->transform()
            ->GetChild(i)
            ->gameObject()
            ->GetComponent<PaintableTexture>();
    }
    // Paints every texel of band `i` (the counter watches it).
    void PaintBand(int i, float fraction) {
        PaintableTexture* band = Band(i);
        auto& tex = band->current();
        PaintRect r;
        // The layer has 8 x 8 = 64 texels, filled row by row from row 0: 0.5 paints 32 texels, the
        // first four rows, and 1.0 paints all 64. A fraction above 1 would run past the last row.
        const int n = int(fraction * 64.0f);
        for (int k = 0; k < n; ++k) {
            tex->SetPixel(k % 8, k / 8, Color{0.3f, 0.3f, 0.3f, 1});
            r.Add(k % 8, k / 8);
        }
        tex->Apply();
        // Writing texels directly does not tell the layer that it changed. The rectangle grown in
        // the loop reports the painted area, and it is sent after Apply so that the new content is
        // already in place.
        band->NotifyPainted(r);
    }

    // These point into the scene of the latest Build. After another SetUp they must not be used
    // until Build has run again.
    FakeProcessController* pc = nullptr;
    GameObject* root = nullptr;
    SpongeController* ctrl = nullptr;
    PaintableTexture* colourLayer = nullptr;
    GradualFade* fade = nullptr;
    BrushRig rig;
    HaiMianBushTool* brush = nullptr;
    ChangeCounter* counter = nullptr;
    SpongeGradientCtrl* gradient = nullptr;
};

TEST_F(SpongeControllerTest, ColoursFromTheLayerNameBottomFirstAndBandsInReverse) {
    // Written before Build, because activation is when the controller gets its level image. Folder
    // 3 is the 2 that Build passes to MakeProcessController, plus one.
    PutTexture("Other/ZavuZirs/DEMO/3/sponge_FF0000.0000FF.png",
               *SolidTexture(4, 4, {9, 9, 9, 255}));
    Build("sponge_FF0000.0000FF");
    EXPECT_EQ(gradient->gradientColorString, "FF0000.0000FF");
    EXPECT_TRUE(gradient->processController.Get() == pc->gameObject());
    // Band 0 is painted with the second code, band 1 with the first.
    ASSERT_EQ(brush->gradientColors.size(), 2u);
    // The codes in the name run from bottom to top, while the bands run the other way:
    // "FF0000.0000FF" gives blue to band 0 and red to band 1.
    EXPECT_EQ(brush->gradientColors[0], (Color{0, 0, 1, 1}));
    EXPECT_EQ(brush->gradientColors[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(brush->colorCount, 2);
    EXPECT_EQ(brush->currentColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(brush->BandMaskPath(), "Other/Image/SpongeMaskAndAreaTip/2PartsMaskImageR.png");
    // Baked at once: the first code at the bottom row, the second at the top.
    auto blend = std::dynamic_pointer_cast<Texture2D>(fade->blendTexture);
    ASSERT_TRUE(blend);
    EXPECT_NEAR(blend->GetPixel(0, 0).r, 1, 1e-3f);
    // Not quite full blue: with 8 rows the top one has index 7 and so lies at 7/8 = 0.875 of the
    // ramp.
    EXPECT_NEAR(blend->GetPixel(0, blend->height() - 1).b, 0.875f, 0.01f);
    EXPECT_TRUE(colourLayer->source() != nullptr);  // the level image of finger 2 + 1
}

TEST_F(SpongeControllerTest, BandAdvancesAtALiftAboveTheRatio) {
    Build("sponge_FF0000.00FF00.0000FF");
    ASSERT_EQ(brush->colorCount, 3);
    // Half painted: the band stays; fully painted: the next band at the lift.
    PaintBand(0, 0.5f);
    // A tap ends with a lift, the moment at which the painted share is compared. 32 of 64 texels
    // are too few, so the index stays 0; after the full paint the same tap moves it to 1.
    Tap({100, 200});
    EXPECT_EQ(brush->colorIndex, 0);
    PaintBand(0, 1.0f);
    // Kept as a baseline because advancing also raises the counter's downsampling by one step. The
    // counter must move to the new band too, or it would go on measuring the finished one.
    const int steps = counter->downsampleSteps();
    Tap({100, 200});
    EXPECT_EQ(brush->colorIndex, 1);
    EXPECT_EQ(counter->downsampleSteps(), steps + 1);
    EXPECT_TRUE(counter->paintableTexture().Get() == Band(1));
    EXPECT_EQ(brush->currentColor, (Color{0, 1, 0, 1}));
}

TEST_F(SpongeControllerTest, CounterWithNothingToCountNeverAdvances) {
    Build("sponge_FF0000.0000FF");
    // A mask with alpha 0 everywhere leaves no texel to count, so Total is 0 and a painted share
    // has no meaning. Even a fully painted band must not pass as finished then.
    counter->maskTexture = SolidTexture(8, 8, {255, 255, 255, 0});
    PaintBand(0, 1.0f);
    EXPECT_EQ(counter->Total(), 0);
    Tap({100, 200});
    EXPECT_EQ(brush->colorIndex, 0);
}

TEST_F(SpongeControllerTest, StampEndsAtTheGuidedStepController) {
    Build("sponge_FF0000.0000FF");
    gradient->SpongeNextAction();
    // The stamp's duration in frames at 60 per second, plus six spare frames for the final call.
    // The count must be exactly 1, so a repeated report fails as well.
    Frames(int(SpongeGradientBase::kStampSeconds * 60) + 6);
    EXPECT_EQ(pc->finishSponge, 1);
}

TEST_F(SpongeControllerTest, BadLevelDataIsLoggedAndSafe) {
    struct Case {
        const char* layerName;
        const char* logged;
        size_t colours;
    };
    const Case cases[] = {
        {"sponge", "no gradient colours", 0},
        {"sponge_FF0000.nothex", "bad colour code 'nothex'", 1},
        {"sponge_00FF00", "", 1},  // one colour: the whole range, no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerName);
        // Each case needs a fresh scene, so the fixture is torn down and set up again inside the
        // test. The first TearDown ends the scene the framework prepared, and the last SetUp
        // leaves one for the framework to end.
        TearDown();
        SetUp();
        // Created anew per case and before Build, so an error logged by an earlier case cannot
        // satisfy this one.
        LogCapture log;
        Build(c.layerName);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        }
        // An unreadable code is dropped while the readable ones stay, giving 1 for the second
        // case. Even with no colour at all a blend texture must exist.
        EXPECT_EQ(brush->gradientColors.size(), c.colours);
        EXPECT_TRUE(fade->blendTexture != nullptr);
    }
}

class FourColorGradientTest : public ToolTestScene {
public:
    void SetUp() override {
        ToolTestScene::SetUp();
        layer = PlateLayer("Layer", 8, 8, Color{0.2f, 0.2f, 0.2f, 0.5f});
        fade = layer->gameObject()->AddComponent<GradualFade>();
        fade->SetEnabled(false);
        g = layer->gameObject()->AddComponent<FourColorGradient>();
        g->m_PaintableTexture = Ref<PaintableTexture>(layer);
        g->m_GradientFade = Ref<GradualFade>(fade);
    }
    // Reads the baked result, so a bake must have set blendTexture beforehand. x runs from left to
    // right, y from bottom to top, both 0 to 7.
    Color At(int x, int y) const {
        return std::dynamic_pointer_cast<Texture2D>(fade->blendTexture)->GetPixel(x, y);
    }
    PaintableTexture* layer = nullptr;
    GradualFade* fade = nullptr;
    FourColorGradient* g = nullptr;
};

TEST_F(FourColorGradientTest, BakesCrossingRamps) {
    g->Refresh();
    EXPECT_EQ(At(3, 3), Color::white);  // the defaults bake pure white, alpha 1
    // No Refresh follows the two setters, because a changed colour bakes at once.
    g->SetColorLeft(Color{1, 0, 0, 1});
    g->SetColorRight(Color{0, 0, 1, 1});
    // Vertical colours white: the result varies only from left to right.
    EXPECT_EQ(At(0, 0), At(0, 7));
    EXPECT_NEAR(At(0, 3).r, 1, 1e-4f);
    EXPECT_GT(At(7, 3).b, 0.8f);
    EXPECT_EQ(At(7, 3).a, 1.0f);
    // An empty zone is a hard edge, not a division by zero.
    g->m_gradientZoneMinHorizontal = g->m_gradientZoneMaxHorizontal = 0.5f;
    // The zone limits are plain fields, and writing them bakes nothing, so Refresh has to be
    // called.
    g->Refresh();
    // With the edge at 0.5, column 3 lies at 3/8 = 0.375 and is still pure left colour, while
    // column 5 at 5/8 = 0.625 is pure right colour. Column 4 falls exactly on the edge and is not
    // checked.
    EXPECT_EQ(At(3, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(At(5, 0), (Color{0, 0, 1, 1}));
}

TEST_F(FourColorGradientTest, EqualValuesDoNotRebakeAndOffsetsAreClamped) {
    const int before = g->bakes();
    // White is already the top colour, so nothing changes and no bake is counted.
    g->SetColorTop(Color::white);
    EXPECT_EQ(g->bakes(), before);
    g->SetGradientOffsetVertical(5);
    EXPECT_EQ(g->gradientOffsetVertical(), 1.0f);
    EXPECT_EQ(g->bakes(), before + 1);
    // The 5 was stored as 1, so setting 1 now is no change and must not bake again.
    g->SetGradientOffsetVertical(1);
    EXPECT_EQ(g->bakes(), before + 1);
    g->SetGradientOffsetHorizontal(-3);
    EXPECT_EQ(g->gradientOffsetHorizontal(), -1.0f);
}

// Counts the hit points it receives.
class HitCounter : public Behaviour, public IHitPoint {
public:
    int hits = 0;
    Vector3 last;
    // Keeps the position so that a test can check that the hit's data arrived, not just the call;
    // the other arguments are ignored.
    void HandleHitPoint(bool, int, float, int, Vector3 position, Quaternion) override {
        ++hits;
        last = position;
    }
};

TEST_F(ToolTestScene, PaintSynerForwardsEachHitOnceAndNotToItself) {
    GameObject* a = GameObject::Create("A");
    auto* syner = a->AddComponent<PaintSyner>();
    auto* self = a->AddComponent<HitCounter>();
    GameObject* b = GameObject::Create("B");
    auto* hb = b->AddComponent<HitCounter>();
    GameObject* c = GameObject::Create("C");
    auto* hc = c->AddComponent<HitCounter>();
    // The list includes the sender's own object and an empty reference. Forwarding to itself could
    // call the same method again without end, so the sender is skipped, and HitCounter on A must
    // stay at 0. C stands after A, which shows that skipping one entry does not stop the rest.
    syner->Syners = {Ref<GameObject>(b), Ref<GameObject>(a), Ref<GameObject>(c), Ref<GameObject>()};
    syner->HandleHitPoint(false, 0, 1, 7, {1, 2, 3}, Quaternion::identity);
    EXPECT_EQ(hb->hits, 1);
    EXPECT_EQ(hc->hits, 1);
    EXPECT_EQ(self->hits, 0);
    EXPECT_TRUE(hc->last == (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace tooltest

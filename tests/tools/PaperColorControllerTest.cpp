/*
 * Checks the guided paper step from its level data and two image files to the finished peel. The
 * fixture stores the images, Model builds the level data, and Build wires a controller to its
 * brush, counter and layers; the tests then read textures, colours and positions back through the
 * returned rig. Images and level data must exist before Build is called, because the controller
 * lays the paper during the frame that Build runs. The last two tests need no scene and call the
 * controller's static helpers directly.
 */
#include <gtest/gtest.h>

#include "PaperToolFixture.h"
#include "game/data/LayerModel.h"
#include "game/data/NailComponentModel.h"
#include "game/data/NailModel.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "foundation/ColorUtil.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperColorController.h"

namespace papertest {
namespace {

// Side of the test images and layers in texels. The halves split at 4, so the sampled coordinates
// 1 and 6 lie well inside opposite halves.
constexpr int kSize = 8;
const Color32 kBlue{20, 40, 200, 255};
const Color32 kClear{0, 0, 0, 0};

class PaperColorControllerTest : public PaperToolTest {
protected:
    // The images go into folder 3 although Build sets plate number 2: the folder number is one
    // above the plate number.
    void SetUp() override {
        PaperToolTest::SetUp();
        // Finger 2 of design "HEART1": paper on the left half, holes on the right; the mask
        // keeps the bottom half of the paper.
        PutPng("ZavuZirs/HEART1/3/paper_E8505B_01.png",
               Image(kSize, kSize, [](int x, int) { return x < kSize / 2 ? kBlue : kClear; }));
        PutPng("ZavuZirs/HEART1/3/mask01.png", Image(kSize, kSize, [](int, int y) {
                   return y < kSize / 2 ? Color32{255, 255, 255, 255} : kClear;
               }));
    }

    // Level data with one paper layer.
    NailModel* Model(const std::string& paperName) {
        // The level data sits on one object, with the links between its components set by hand.
        // MetaName and the layer names have to spell the paths stored in SetUp, so "HEART1" and
        // "mask01" lead to HEART1/3/mask01.png.
        GameObject* go = GameObject::Create("NailModel");
        auto* model = go->AddComponent<NailModel>();
        model->MetaName = "HEART1";
        auto* paper = go->AddComponent<PaperModel>();
        auto* layer = go->AddComponent<LayerModel>();
        layer->LayerImageMaskName = "mask01";
        layer->LayerImagePaperName = paperName;
        paper->LayerArray = {layer};
        model->PaperModel = paper;
        return model;
    }

    struct Rig {
        PaperColorController* ctrl = nullptr;
        PaperBrushTool* brush = nullptr;
        PaintSphere* sphere = nullptr;
        GameObject* drawColor = nullptr;
        GameObject* maskModel = nullptr;
        ChangeCounter* counter = nullptr;
    };

    // Wires everything under an inactive root and activates it only once the fields are filled, so
    // that the controller starts with its brush, layers and level data in place. A null model is
    // allowed and gives a controller without level data.
    Rig Build(NailModel* model) {
        Rig r;
        GameObject* root = GameObject::Create("PaperColorController");
        root->SetActive(false);
        r.ctrl = root->AddComponent<PaperColorController>();
        tooltest::BrushRig b = MakeBrushRig();
        b.root->transform()->SetParent(root->transform(), false);
        GameObject* head = GameObject::Create("Head", b.model->transform());
        // Tip is created after Head but moved to the front, so Head is not the model's first
        // child. The free mode rig keeps the same order with Handle before Head.
        GameObject::Create("Tip", b.model->transform())->transform()->SetSiblingIndex(0);
        head->AddComponent<SkinnedMeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Standard")));
        GameObject* spheres = GameObject::Create("BrushSphere", b.root->transform());
        r.sphere = spheres->AddComponent<PaintSphere>();
        r.brush = b.root->AddComponent<PaperBrushTool>();
        r.brush->brushObject = b.model;
        r.brush->brushPointObject = b.point;
        r.brush->brushSphere = spheres;
        r.counter = b.root->AddComponent<ChangeCounter>();
        r.brush->changeCounter = r.counter;

        r.drawColor = GameObject::Create("PaperDrawColor", root->transform());
        r.drawColor->SetActive(false);
        // Create this layer before MaskModel: the start test fetches it as child 0 of
        // PaperDrawColor.
        GameObject* layer = LayerObject("paperImage", r.drawColor->transform(), plateMesh, kSize,
                                        kSize, {0, 0, 0, 0});
        r.counter->SetPaintableTexture(layer->GetComponent<PaintableTexture>());
        r.maskModel = GameObject::Create("MaskModel", r.drawColor->transform());
        r.maskModel->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(Quad(0.6f, 0.6f, true));
        auto* paperLayer = r.maskModel->AddComponent<PaintableTexture>();
        paperLayer->width = paperLayer->height = kSize;

        r.ctrl->brushTool = b.root;
        r.ctrl->paperDrawColor = r.drawColor;
        r.ctrl->nailPlateObject = nailPlate;
        r.ctrl->nailPlateNum = 2;
        r.ctrl->nailModel = model;
        r.ctrl->processController = MakeProcessController(2)->gameObject();
        root->SetActive(true);
        Frames(1);
        return r;
    }
};

TEST_F(PaperColorControllerTest, StartLaysTheGuidedPaperFromTheLevelData) {
    Rig r = Build(Model("paper_E8505B_01"));
    // The drawing moves from the controller's root to the finger bone, so destroying the
    // controller's object does not take the drawing with it.
    EXPECT_EQ(r.drawColor->transform()->parent(), fingerBone->transform());
    EXPECT_TRUE(r.drawColor->activeSelf());
    EXPECT_FALSE(r.brush->isFreeMode);
    EXPECT_EQ(r.brush->nailPlateTransform.Get(), nailPlate->transform());

    // Paint may land only where the paper has holes.
    auto* nail =
        r.drawColor->transform()->GetChild(0)->gameObject()->GetComponent<PaintableTexture>();
    ASSERT_TRUE(nail->source());
    // At x = 6 the paper is clear, so the texel becomes opaque white; at x = 1 there is paper, so
    // it becomes clear. The paint mask is the inverse of the paper.
    EXPECT_EQ(Texel(nail->source(), 6, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Texel(nail->source(), 1, 1), kClear);
    EXPECT_EQ(nail->localMaskTexture, nail->source());
    EXPECT_EQ(r.counter->texture, nail->source());
    EXPECT_EQ(r.counter->maskTexture, nail->source());

    // The paper shows the paper image cut to the mask.
    auto* paper = r.maskModel->GetComponent<PaintableTexture>();
    ASSERT_TRUE(paper->source());
    // Blue needs both images: (1, 1) has paper and mask, (1, 6) has paper but lies above the four
    // mask rows, and (6, 1) has mask but no paper.
    EXPECT_EQ(Texel(paper->source(), 1, 1), kBlue);
    EXPECT_EQ(Texel(paper->source(), 1, 6), kClear) << "outside the mask";
    EXPECT_EQ(Texel(paper->source(), 6, 1), kClear) << "a hole";
    auto* skin = r.maskModel->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->sharedMaterials().at(0)->shader(), Shader::Find("Sprites/Default"));

    // The colour comes from the paper name.
    EXPECT_TRUE(r.brush->isSelectedColor);
    EXPECT_EQ(r.sphere->color, ColorUtil::HexToColor("#E8505B"));
}

TEST_F(PaperColorControllerTest, PeelTakesTwoSecondsAndEndsWithTheStep) {
    int finished = 0;
    GameplayServices::FinishPaperColorAction = [&] { ++finished; };
    Rig r = Build(Model("paper_E8505B_01"));
    auto* skin = r.maskModel->GetComponent<SkinnedMeshRenderer>();
    r.brush->FinishPaperDrawAction();
    Seconds(1.05f);
    // The bend is complete after the first second while the paper is still more than one unit from
    // x = 4. The second half brings it there, and only then is the finish callback expected,
    // exactly once.
    EXPECT_NEAR(skin->GetBlendShapeWeight(0), 100.0f, 0.01f);
    EXPECT_GT(std::abs(r.maskModel->transform()->position().x - 4.0f), 1.0f);
    Seconds(1.0f);
    EXPECT_NEAR(r.maskModel->transform()->position().x, 4.0f, 1e-3f);
    EXPECT_EQ(finished, 1);
}

// In each case the brush must stay without a colour, even when the paper name holds a valid one
// such as FF0000.
TEST_F(PaperColorControllerTest, MissingLevelDataOrImagesAreLoggedAndLeaveThePaperBare) {
    struct Case {
        const char* what;
        bool withModel;
        const char* paperName;
        const char* logged;
    } cases[] = {{"no level data", false, "", "no paper layer"},
                 {"missing image", true, "paper_FF0000_09", "missing paper images"},
                 {"name leaving its folder", true, "../3/paper_E8505B_01", "no plain design"}};
    // The last name would lead back to the image stored in SetUp, so its error shows that the name
    // itself is refused rather than that a file is missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture has to exist before Build, since the errors are logged while Build runs its
        // frame.
        LogCapture log;
        Rig r = Build(c.withModel ? Model(c.paperName) : nullptr);
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        EXPECT_FALSE(r.brush->isSelectedColor);
        EXPECT_FALSE(r.maskModel->GetComponent<PaintableTexture>()->source());
        r.ctrl->PlayMaskModelAnim();  // nothing to peel: logged, no crash
        Object::Destroy(r.ctrl->gameObject());
        // The drawing may hang on the finger bone by now, so it is destroyed separately to leave
        // nothing for the next case.
        Object::Destroy(r.drawColor);
        Frames(1);
    }
}

// Without an underscore there is no colour. With only one, the colour runs to the end of the name,
// and text after a second one is ignored; six hex digits give alpha 1.
TEST(PaperColorNames, ColourIsTheTextBetweenTheFirstTwoUnderscores) {
    struct Case {
        const char* name;
        bool found;
        Color color;
    } cases[] = {{"paper", false, {}},
                 {"paper_FF0000", true, {1, 0, 0, 1}},
                 {"p_00FF00_second_third", true, {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        Color got{9, 9, 9, 9};
        EXPECT_EQ(PaperColorController::ColorFromPaperName(c.name, got), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(got, c.color) << c.name;
        }
    }
}

// Only alpha decides: the paper's 9, 9, 9 must not show up in the result, whose texels all become
// opaque white.
TEST(PaperColorNames, TransparentPaperLetsPaintAnywhere) {
    auto nail = PaperColorController::GetNailTexture(Image(3, 2, [](int, int) {
        return Color32{9, 9, 9, 0};
    }));
    ASSERT_TRUE(nail);
    for (const Color32& c : nail->GetPixels32()) EXPECT_EQ(c, (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace papertest

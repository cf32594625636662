/*
 * Checks the free mode paper step, in which a picked shape is composed far from the nail, laid on
 * it, painted through and peeled off. The fixture stores shape images, plate outlines and a
 * compound template, and Build wires a controller whose brush starts hidden with gestures off. A
 * pick first creates nextMask; some frames later it becomes currentMask, and its textures go to
 * the paper and the counter. The tests therefore run frames after a pick before reading textures,
 * and wait about 0.6 seconds before expecting the paper on the nail or the brush to take input.
 * The last two tests call static helpers without a scene.
 */
#include <gtest/gtest.h>

#include "PaperToolFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshJson.h"
#include "foundation/ColorUtil.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/PaperMaskCompound.h"

namespace papertest {
namespace {

// Shape halves split at 8 and the plate outline ends at row 12, so the samples 3, 12 and 14 fall
// clearly on one side of each border.
constexpr int kSize = 16;
const Color32 kRed{220, 30, 40, 255};
const Color32 kClear{0, 0, 0, 0};

// The pieces of a paper controller built the way its object template lays them out.
struct PaperRig {
    // These pointers own nothing. Tests that need to see whether an object is gone hold it in a
    // Ref, which tests false once the object is destroyed.
    PaperColorFreeModeController* ctrl = nullptr;
    PaperBrushTool* brush = nullptr;
    GameObject* model = nullptr;
    GameObject* head = nullptr;
    GameObject* point = nullptr;
    PaintSphere* nailSphere = nullptr;
    PaintSphere* paperSphere = nullptr;
    GameObject* drawColor = nullptr;
    PaintableTexture* paperImage = nullptr;
    GameObject* maskModel = nullptr;
    ChangeCounter* counter = nullptr;
};

class PaperColorFreeModeControllerTest : public PaperToolTest {
protected:
    void SetUp() override {
        PaperToolTest::SetUp();
        // Shapes: "heart" and "star" cover the left half, resp. the bottom half, of the paper.
        for (const char* shape : {"heart", "star"}) {
            // The two shapes overlap only in the lower left quarter, so a texel from the lower
            // right or upper left tells which one was used.
            const bool left = std::string(shape) == "heart";
            auto img = Image(kSize, kSize, [left](int x, int y) {
                return (left ? x < kSize / 2 : y < kSize / 2) ? kRed : kClear;
            });
            // The same picture is stored under each suffix, so a test that cares which file was
            // chosen has to compare the loaded texture, not its texels.
            for (const char* suffix : {"_s", "_l", "_short", "_long"})
                PutPng(std::string("Other/ZavuZirs/PaperMask/") + shape + "/" + shape + suffix +
                           ".png",
                       img);
        }
        // Plate outlines: the top quarter lies off the plate.
        for (int plate = 1; plate <= 5; ++plate)
            PutPng("Other/Image/NakedPlateMask/jiapian00" + std::to_string(plate) + "_mask.png",
                   Image(kSize, kSize, [](int, int y) {
                       // Rows 0 to 11 are plate and rows 12 to 15 are not. Because heart reaches
                       // into those upper rows, a test can see whether the pattern was cut to the
                       // plate.
                       return y < 12 ? Color32{255, 255, 255, 255} : kClear;
                   }));
        PutFile("Test/Sheet.mesh.json", MeshJson::Write(*Quad(2, 2)));
        // The template is stored under the controller's own constant, so a pick instantiates this
        // small compound.
        PutFile(PaperColorFreeModeController::kCompoundTemplate, CompoundTemplate());
    }

    // Two sheets at (-2.5, 0, 0) told apart by paint group; the decals stand in front of them
    // and project along their reversed up axis (+z).
    static std::string CompoundTemplate() {
        // Each sheet starts fully transparent, so any alpha found on it later was put there by a
        // decal.
        auto sheet = [](const char* name, int group) {
            return nlohmann::json{
                {"name", name},
                {"position", {-2.5, 0, 0}},
                {"components",
                 {{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", "Test/Sheet.mesh.json"}}}},
                  {{"type", "MeshRenderer"}},
                  {{"type", "PaintableTexture"},
                   {"fields",
                    {{"width", kSize},
                     {"height", kSize},
                     {"group", group},
                     {"color", {0, 0, 0, 0}}}}}}}};
        };
        // A decal reaches only the sheet that has its group number: the shape decals use 1 and the
        // mask decal uses 2, although both sheets lie in the same place.
        auto decal = [](const char* name, int group) {
            return nlohmann::json{
                {"name", name},
                {"rotation", {-90, 0, 0}},
                {"components",
                 {{{"type", "PaintDecal"},
                   {"fields", {{"radius", 1.0}, {"depth", 1.0}, {"group", group}}}}}}};
        };
        // The component's fields refer to the children by name, so renaming a child below means
        // changing the matching field as well.
        nlohmann::json root{{"name", "PaperMaskCompound"},
                            {"components",
                             {{{"type", "PaperMaskCompound"},
                               {"fields",
                                {{"paperTempObj", "PaperTemp"},
                                 {"PaperPaintColliderLeft", "Left"},
                                 {"PaperPaintColliderRight", "Right"},
                                 {"paperMaskTempObj", "MaskTemp"},
                                 {"PaperMaskPaintCollider", "MaskDecal"}}}}}},
                            {"children",
                             {sheet("PaperTemp", 1), sheet("MaskTemp", 2), decal("Left", 1),
                              decal("Right", 1), decal("MaskDecal", 2)}}};
        return nlohmann::json{{"root", root}}.dump();
    }

    // The root is active from the start here, so no frame may run until the controller's fields
    // are filled; the one at the end is its first. The plate number selects the pose and the
    // images used by later picks.
    PaperRig Build(int plateNum) {
        PaperRig r;
        GameObject* root = GameObject::Create("PaperColorController");
        r.ctrl = root->AddComponent<PaperColorFreeModeController>();
        GameObject* brushObj = GameObject::Create("Brush", root->transform());
        brushObj->transform()->SetLocalPosition({0, 0.2f, 0});
        r.model = GameObject::Create("Model", brushObj->transform());
        GameObject::Create("Handle", r.model->transform());
        r.head = GameObject::Create("Head", r.model->transform());
        auto* skin = r.head->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(Quad(0.2f, 0.2f, true));
        skin->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
        r.point = GameObject::Create("Point", brushObj->transform());
        r.point->AddComponent<SphereCollider>();
        // The point starts hidden, so a test that finds it active knows that a swipe showed it.
        r.point->SetActive(false);
        GameObject* spheres = GameObject::Create("BrushSphere", brushObj->transform());
        r.nailSphere = spheres->AddComponent<PaintSphere>();
        r.nailSphere->radius = 0.1f;
        GameObject* paperSpheres = GameObject::Create("MaskModelCollider", brushObj->transform());
        r.paperSphere = paperSpheres->AddComponent<PaintSphere>();
        // Group 5 is shared with the paper layer below, which ties this sphere to the paper. The
        // nail sphere keeps the default group, like the nail layer.
        r.paperSphere->group = 5;
        r.brush = brushObj->AddComponent<PaperBrushTool>();
        r.brush->brushObject = r.model;
        r.brush->brushPointObject = r.point;
        r.brush->brushSphere = spheres;
        r.brush->maskModelCollider = paperSpheres;

        r.drawColor = GameObject::Create("PaperDrawColor", root->transform());
        GameObject* layer = LayerObject("paperImage", r.drawColor->transform(), plateMesh, kSize,
                                        kSize, Color{0, 0, 0, 0});
        r.paperImage = layer->GetComponent<PaintableTexture>();
        r.maskModel = GameObject::Create("MaskModel", r.drawColor->transform());
        // This is only a starting scale; a pick replaces it according to the plate number, for
        // example with about 0.694 for plate 1.
        r.maskModel->transform()->SetLocalScale({2, 2, 2});
        r.maskModel->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(Quad(2, 2, true));
        auto* paperLayer = r.maskModel->AddComponent<PaintableTexture>();
        paperLayer->width = paperLayer->height = kSize;
        paperLayer->group = 5;

        r.counter = brushObj->AddComponent<ChangeCounter>();
        r.counter->SetPaintableTexture(r.paperImage);
        r.brush->changeCounter = r.counter;

        r.ctrl->brushTool = brushObj;
        r.ctrl->paperDrawColor = r.drawColor;
        r.ctrl->changeCounter = r.counter;
        r.ctrl->SpritesDefaultShader = Shader::Find("Sprites/Default");
        r.ctrl->nailPlateObject = nailPlate;
        r.ctrl->processController = GameObject::Create("Process");
        r.ctrl->nailPlateNum = plateNum;
        Frames(1);
        return r;
    }

    // Paints the whole plate through the brush's nail sphere.
    void PaintPlate(PaperRig& r) {
        // The limit is 1.01 because adding 0.1f ten times ends slightly above 1, and a limit of 1
        // would skip the last row and column. The loops give 11 by 11 points.
        for (float v = 0; v <= 1.01f; v += 0.1f)
            for (float u = 0; u <= 1.01f; u += 0.1f) r.nailSphere->Paint(PlatePoint(u, v));
    }

    // Touches at the brush's own screen position and moves by one pixel. The gesture is left open,
    // so a test that needs a fresh one sends On_SwipeEnd and On_TouchUp itself.
    void Swipe(PaperRig& r) {
        const Vector2 s = ScreenOf(r.brush->transform()->position());
        r.brush->On_TouchStart(At(0, s));
        r.brush->On_SwipeStart(At(0, s));
        r.brush->On_Swipe(At(0, s + Vector2{1, 1}));
    }
};

// Follows one paper through the whole step. The order matters: the counter has its texture only
// after the compound is composed, and swipes are sent only after the brush has slid in.
TEST_F(PaperColorFreeModeControllerTest, MaskIsLaidPaintedThroughAndPeeledOff) {
    GameObject* highlight = GameObject::Create("Shine");
    highlight->SetTag("Highlight");
    int maskFinished = 0, stepFinished = 0;
    GameplayServices::OnFinishMask = [&] { ++maskFinished; };
    GameplayServices::FinishPaperColorAction = [&] { ++stepFinished; };

    PaperRig r = Build(2);
    EXPECT_FALSE(Gestures::IsEnabled()) << "the brush waits hidden until shown";
    EXPECT_FALSE(r.model->activeSelf());

    r.ctrl->UpdatePaperMaskImage("heart");
    EXPECT_EQ(r.drawColor->transform()->parent(), fingerBone->transform());
    const Vector3 origin = r.ctrl->maskModeOriginPosition;
    // The paper waits five units to the side of its place until the compound is ready, and returns
    // to the same spot after the peel.
    EXPECT_LT(Vector3::Distance(r.maskModel->transform()->position(), origin + Vector3{5, 0, 0}),
              1e-4f);
    ASSERT_TRUE(r.ctrl->nextMask);
    EXPECT_LT(Vector3::Distance(r.ctrl->nextMask->transform()->position(), {-190, 0, 0}), 1e-4f);

    // The compound needs a few frames to stamp its sheets. After that it moves from nextMask to
    // currentMask, and nextMask is empty again.
    Frames(3);
    ASSERT_TRUE(r.ctrl->currentMask);
    EXPECT_FALSE(r.ctrl->nextMask);
    PaperMaskCompound* compound = r.ctrl->paperMaskCompound.Get();
    ASSERT_TRUE(compound && compound->finalPaperShapeT && compound->finalPaperMaskShapeT);
    // The stamp put the shape on the sheet: left half red, right half untouched.
    EXPECT_EQ(Texel(compound->finalPaperShapeT, 3, 8).a, 255);
    EXPECT_EQ(Texel(compound->finalPaperShapeT, 12, 8).a, 0);
    EXPECT_EQ(Texel(compound->finalPaperMaskShapeT, 3, 8).a, 255);
    auto* skin = r.maskModel->GetComponent<SkinnedMeshRenderer>();
    auto* paper = r.maskModel->GetComponent<PaintableTexture>();
    EXPECT_EQ(paper->source(), compound->finalPaperShapeT);
    EXPECT_EQ(paper->localMaskTexture, compound->finalPaperMaskShapeT);
    EXPECT_EQ(skin->sharedMaterials().at(0)->shader(), Shader::Find("Sprites/Default"));
    // The counter watches the pattern inside the plate only.
    ASSERT_TRUE(r.counter->texture);
    // A texel counts only if both shape and plate cover it: (3, 3) has both, (3, 14) lies above
    // row 11, and (12, 3) is right of the heart.
    EXPECT_EQ(Texel(r.counter->texture, 3, 3).a, 255);
    EXPECT_EQ(Texel(r.counter->texture, 3, 14).a, 0) << "off the plate";
    EXPECT_EQ(Texel(r.counter->texture, 12, 3).a, 0) << "outside the pattern";

    Seconds(0.6f);
    EXPECT_LT(Vector3::Distance(r.maskModel->transform()->position(), origin), 1e-3f);
    // Tagged highlights are hidden while the paper lies on the nail and come back during the peel.
    EXPECT_FALSE(highlight->activeSelf());

    const Color pink{0.8f, 0.3f, 0.5f, 1.0f};
    r.ctrl->UpdateBrushColor(pink);
    EXPECT_EQ(r.counter->downsampleSteps(), 4);
    EXPECT_EQ(r.nailSphere->color, pink);
    // The nail gets the picked colour unchanged, while the paper gets the darker shade from
    // ColorToHex: red 0.8 is 204 on the nail and 194 on the paper.
    EXPECT_EQ(r.paperSphere->color, ColorUtil::HexToColor("#" + PaperBrushTool::ColorToHex(pink)));

    // This has to follow UpdateBrushColor, which leaves the counter at 4 steps.
    r.counter->SetDownsampleSteps(0);
    PaintPlate(r);
    EXPECT_GT(r.counter->Ratio(), 0.9f);
    auto layer = r.paperImage->current();
    EXPECT_GT(Texel(layer, 3, 3).a, 200) << "paint lands inside the pattern";
    EXPECT_EQ(Texel(layer, 12, 3).a, 0) << "and nowhere else";

    r.brush->Show();
    Seconds(0.6f);
    EXPECT_TRUE(Gestures::IsEnabled());
    // Progress is reported on a swipe, not while painting. The second swipe finds the mask still
    // finished and must not report it again.
    Swipe(r);
    Swipe(r);
    EXPECT_EQ(maskFinished, 1) << "the guided game hears of the finished mask once";

    r.ctrl->FinishPaperDrawAction();
    Seconds(1.0f);
    EXPECT_TRUE(highlight->activeSelf());
    // One second into the peel the paper is bent to 70 and the step is still open; the finish
    // callback comes only after about two seconds, with the paper back at the side.
    EXPECT_NEAR(skin->GetBlendShapeWeight(0), 70.0f, 0.01f);
    EXPECT_EQ(stepFinished, 0);
    Seconds(1.1f);
    EXPECT_EQ(stepFinished, 1);
    EXPECT_LT(Vector3::Distance(r.maskModel->transform()->position(), origin + Vector3{5, 0, 0}),
              1e-3f);
}

// Covers both ways a new pick can replace an old one: while the first compound is still composing,
// and after its paper has reached the nail.
TEST_F(PaperColorFreeModeControllerTest, OnlyTheLatestPickEntersTheNail) {
    PaperRig r = Build(2);
    r.ctrl->UpdatePaperMaskImage("heart");
    Ref<GameObject> first = r.ctrl->nextMask;
    r.ctrl->UpdatePaperMaskImage("star");
    Frames(3);
    EXPECT_FALSE(first) << "the compound still composing was dropped";
    ASSERT_TRUE(r.ctrl->currentMask);
    EXPECT_EQ(r.ctrl->tapCount, 2);
    // Each of the two picks has its own place, 25 units apart along z: the first compound stood at
    // z = 0, the second stands at z = 25.
    EXPECT_LT(Vector3::Distance(r.ctrl->currentMask->transform()->position(), {-190, 0, 25}),
              1e-4f);
    // Star covers the bottom half.
    auto counterTex = r.counter->texture;
    EXPECT_EQ(Texel(counterTex, 12, 3).a, 255);
    // Heart would cover (3, 10) and the plate reaches up to row 11, so a clear texel here proves
    // that nothing of the first pick got through.
    EXPECT_EQ(Texel(counterTex, 3, 10).a, 0);

    // A pick while a paper lies on the nail takes it off at once.
    Seconds(0.6f);
    Ref<GameObject> onNail = r.ctrl->currentMask;
    r.ctrl->UpdatePaperMaskImage("heart");
    // The old paper is not peeled: it jumps to the remove position within the call, and its
    // compound is gone one frame later. The new paper then slides in as usual.
    EXPECT_LT(
        Vector3::Distance(r.maskModel->transform()->position(), r.ctrl->maskModeRemovePosition),
        1e-4f);
    Frames(1);
    EXPECT_FALSE(onNail);
    Seconds(0.7f);
    EXPECT_LT(
        Vector3::Distance(r.maskModel->transform()->position(), r.ctrl->maskModeOriginPosition),
        1e-3f);
}

TEST_F(PaperColorFreeModeControllerTest, PlateNumberChoosesPoseAndImages) {
    // Plates up to 3 take the small pose and the "_s" shape, plates above 3 the scale 2 and the
    // "_l" shape. Plates 3 and 4 check both sides of that border.
    struct Case {
        int plate;
        float scale;
        const char* shapeSuffix;
    } cases[] = {{1, 0.6943088f, "_s"}, {3, 0.6943088f, "_s"}, {4, 2.0f, "_l"}, {5, 2.0f, "_l"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        PaperRig r = Build(c.plate);
        r.ctrl->UpdatePaperMaskImage("heart");
        // Pose, images and the long plate flag are set within the pick itself, so no frame runs
        // before these checks.
        EXPECT_NEAR(r.maskModel->transform()->localScale().x, c.scale, 1e-5f);
        ASSERT_TRUE(r.ctrl->paperMaskCompound);
        EXPECT_EQ(
            r.ctrl->paperMaskCompound->paperShapeT,
            ResourcesManager::Load<Texture2D>(std::string("Other/ZavuZirs/PaperMask/heart/heart") +
                                              c.shapeSuffix + ".png"));
        EXPECT_EQ(r.ctrl->paperMaskCompound->isLongNailPlate, c.plate > 3);
        Object::Destroy(r.ctrl->gameObject());
        Object::Destroy(r.drawColor);
        Frames(1);
    }
}

// A refused pick must leave the controller as it was, both before the first paper and with one on
// the nail: the tap count, the shape name and the current compound stay.
TEST_F(PaperColorFreeModeControllerTest, PickWithoutImagesIsLoggedAndChangesNothing) {
    PaperRig r = Build(2);
    LogCapture log;
    r.ctrl->UpdatePaperMaskImage("nosuchmask");
    EXPECT_TRUE(log.Contains("nosuchmask", LogLevel::Error));
    EXPECT_FALSE(r.ctrl->maskModel);
    EXPECT_FALSE(r.ctrl->nextMask);
    EXPECT_EQ(r.ctrl->tapCount, 0);

    r.ctrl->UpdatePaperMaskImage("heart");
    Frames(3);
    Ref<GameObject> onNail = r.ctrl->currentMask;
    r.ctrl->UpdatePaperMaskImage("nosuchmask");
    Frames(1);
    EXPECT_TRUE(onNail) << "the paper on the nail stays";
    EXPECT_EQ(r.ctrl->shapeName, "heart");

    // A name that would reach outside the paper mask folder is refused as well.
    log.Clear();
    // This path would lead back to the existing heart folder, so the refusal depends on the form
    // of the name and not on a missing file.
    r.ctrl->UpdatePaperMaskImage("../PaperMask/heart");
    EXPECT_TRUE(log.Contains("not a paper mask name", LogLevel::Error));
    EXPECT_EQ(r.ctrl->tapCount, 1);
}

// Leaving the step with the paper on the nail skips the peel, so DestoryDrawColors has to bring
// the highlights back itself as well as remove the drawing.
TEST_F(PaperColorFreeModeControllerTest, GoingBackRestoresTheHighlights) {
    GameObject* highlight = GameObject::Create("Shine");
    highlight->SetTag("Highlight");
    PaperRig r = Build(2);
    r.ctrl->UpdatePaperMaskImage("heart");
    Seconds(0.7f);
    ASSERT_FALSE(highlight->activeSelf());
    Ref<GameObject> drawColor = r.drawColor;
    r.ctrl->DestoryDrawColors();
    Frames(1);
    EXPECT_FALSE(drawColor);
    EXPECT_TRUE(highlight->activeSelf());
}

TEST_F(PaperColorFreeModeControllerTest, BrushSlidesInAndShowsItsPointOnlyOnceColoured) {
    PaperRig r = Build(2);
    r.brush->transform()->SetLocalPosition({0.1f, 0.2f, 0.05f});
    r.brush->Show();
    // With a resting place of (0.1, 0.2, 0.05), the brush starts at (4, 0.05, -4.5): x and z are
    // fixed and y takes the old z. After 0.6 seconds it is back at rest, and only then are
    // gestures on.
    EXPECT_LT(Vector3::Distance(r.brush->transform()->localPosition(), {4, 0.05f, -4.5f}), 1e-5f)
        << "enters from the side, the former z as its y";
    EXPECT_TRUE(r.model->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(Gestures::IsEnabled());
    Seconds(0.3f);
    EXPECT_TRUE(Gestures::IsEnabled());
    EXPECT_LT(Vector3::Distance(r.brush->transform()->localPosition(), {0.1f, 0.2f, 0.05f}), 1e-4f);

    Swipe(r);
    EXPECT_FALSE(r.point->activeSelf()) << "no colour yet";
    // The first gesture is closed here so that the next Swipe starts a new one, this time with a
    // colour set.
    r.brush->On_SwipeEnd(At(0, {}));
    r.brush->On_TouchUp(At(0, {}));

    auto* head = r.head->GetComponent<SkinnedMeshRenderer>();
    const Color headBefore = head->material()->color();
    // Alpha 0 still counts as a chosen colour: the sphere takes it and the point may show, but the
    // head's material is left alone.
    r.brush->SetBrushSphereTexture({0.2f, 0.4f, 0.6f, 0});
    EXPECT_EQ(r.nailSphere->color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(head->material()->color(), headBefore) << "a transparent colour keeps the head";
    Swipe(r);
    EXPECT_TRUE(r.point->activeSelf());
    r.brush->On_SwipeEnd(At(0, {}));
    EXPECT_FALSE(r.point->activeSelf());
}

// With the free mode screen open, a painted pattern is announced through its showNext, and the
// OnFinishMask callback used without a screen stays silent.
TEST_F(PaperColorFreeModeControllerTest, WithTheScreenOpenAPaintedPatternShowsNext) {
    int maskFinished = 0;
    GameplayServices::OnFinishMask = [&] { ++maskFinished; };
    FakeFreeModeView* screen = OpenFreeModeView();
    PaperRig r = Build(2);
    r.ctrl->UpdatePaperMaskImage("heart");
    Frames(3);
    r.ctrl->UpdateBrushColor({1, 0, 0, 1});
    r.brush->Show();
    Seconds(0.6f);
    Swipe(r);
    // The swipe alone is not enough: the counter has seen no paint yet, so the screen gets no
    // call.
    EXPECT_EQ(screen->showNext, 0) << "nothing painted yet";
    r.brush->On_SwipeEnd(At(0, {}));
    r.brush->On_TouchUp(At(0, {}));
    r.counter->SetDownsampleSteps(0);  // every texel of the small test layer counts
    PaintPlate(r);
    Swipe(r);
    EXPECT_EQ(screen->showNext, 1);
    EXPECT_EQ(maskFinished, 0);
}

// Building the rig turns gestures off until the brush is shown. If the step ends before that, its
// removal must turn them on again, or input would stay dead for whatever follows.
TEST_F(PaperColorFreeModeControllerTest, LeavingTheStepBeforeTheBrushShowsGivesTheInputBack) {
    PaperRig r = Build(2);
    ASSERT_FALSE(Gestures::IsEnabled());
    r.ctrl->DestoryDrawColors();
    Object::Destroy(r.ctrl->gameObject());
    Frames(1);
    EXPECT_TRUE(Gestures::IsEnabled());
}

// Channels above 10 lose 10 and the others stay as they are, so 10 remains 0A while 11 drops to
// 01, and 255 becomes F5. Alpha is written unchanged.
TEST(PaperBrushToolColor, ColorToHexLowersTheShade) {
    struct Case {
        Color c;
        const char* hex;
    } cases[] = {
        {{10 / 255.0f, 0, 1, 1}, "0A00F5FF"},
        {{11 / 255.0f, 255 / 255.0f, 128 / 255.0f, 0}, "01F57600"},
        {{0.5f, 0.5f, 0.5f, 0.5f}, "76767680"},  // 127.5 rounds to the even 128
    };
    for (const Case& c : cases) EXPECT_EQ(PaperBrushTool::ColorToHex(c.c), c.hex);
}

TEST(PaperColorTexture, KeepsSourceWhereBothAreOpaque) {
    auto source = Image(2, 2, [](int x, int y) {
        return Color32{uint8_t(10 + x), uint8_t(20 + y), 30, uint8_t(x == 1 && y == 1 ? 0 : 200)};
    });
    auto mask = Image(2, 2, [](int x, int y) {
        // A mask alpha of 7 is enough to keep a texel, and the result has the source's alpha of
        // 200: the mask only decides, it does not blend.
        return Color32{0, 0, 0, uint8_t(x == 0 && y == 1 ? 0 : 7)};
    });
    auto out = PaperColorFreeModeController::GetColorTexture(source, mask);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->GetPixels32()[0], (Color32{10, 20, 30, 200}));
    EXPECT_EQ(out->GetPixels32()[1], (Color32{11, 20, 30, 200}));
    // Texels are stored row by row, so index 2 is (0, 1), where the mask is clear, and index 3 is
    // (1, 1), where the source is clear.
    EXPECT_EQ(out->GetPixels32()[2], (Color32{0, 0, 0, 0})) << "mask transparent";
    EXPECT_EQ(out->GetPixels32()[3], (Color32{0, 0, 0, 0})) << "source transparent";

    LogCapture log;
    // Images of different size cannot be matched texel by texel, so the result is empty and an
    // error is logged.
    EXPECT_FALSE(PaperColorFreeModeController::GetColorTexture(source, Image(1, 2, [](int, int) {
                                                                   return Color32{0, 0, 0, 255};
                                                               })));
    EXPECT_TRUE(log.Contains("differ in size", LogLevel::Error));
}

}  // namespace
}  // namespace papertest

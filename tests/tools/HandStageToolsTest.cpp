// Every painting tool on the game's hand stage, seen through the stage camera's close-up of a
// finger and driven by touches at screen pixels: its counter rises from 0, its step's Next
// condition is reached, and the rendered nail takes the painted colour where the tool passed.
#include <functional>

#include "HandStageFixture.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/StickerData.h"
#include "game/play/decor/StickerProxy.h"
#include "engine/render/RenderTexture.h"
#include "game/play/process/PorcessController.h"
#include "game/tools/BaseMapBrushTool.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/BrushTool.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/GraffitiTool.h"
#include "game/tools/HaiMianBushTool.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/NailController.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/SpongeController.h"
#include "game/tools/SpongeFreeModeController.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"
#include "game/tools/ThumbnailBrushController.h"

namespace stagetest {
namespace {

// What a case hands the common checks once its tool is made and chosen.
struct Rig {
    Transform* tool = nullptr;  // follows the finger
    Transform* tip = nullptr;   // where it paints
    ChangeCounter* counter = nullptr;
    Color color;  // the colour the nail shows where painted
};

struct ToolCase {
    const char* name;
    int finger;
    int plate;
    std::function<Rig(HandStageFixture&)> make;
    std::vector<Vector2> path;  // plate (u, v) the tip is steered over
    float nextRatio;            // the ratio the step's Next needs
    float share;                // of the plate's pixels that show `color` afterwards, at least
    int cells;                  // the counter counts at least this many cells
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class HandStageToolsTest : public HandStageFixture, public ::testing::WithParamInterface<ToolCase> {
public:
    // Red enough to tell from skin, plate white and the bare nail.
    static constexpr Color kPaint{0.1f, 0.35f, 0.9f, 1};
};

Rig BaseMap(HandStageFixture& f) {
    GameObject* go = f.MakeTool(BaseMapController::kPrefab);
    go->SetActive(true);
    auto* c = go->GetComponent<BaseMapController>();
    c->DrawColorWithName("pt", "pt04");
    f.Frames(2);
    auto* brush = c->brushTool->GetComponent<BaseMapBrushTool>();
    // pt04 of the generated base maps.
    return {brush->transform(), brush->brushSphere->transform(), c->changeCounter.Get(),
            Color{0.30f, 0.62f, 0.86f, 1}};
}

Rig Sponge(HandStageFixture& f) {
    GameObject* go = f.MakeTool(SpongeFreeModeController::kPrefab);
    auto* c = go->GetComponent<SpongeFreeModeController>();
    c->handObject = f.model->modelObject;  // as the step controller hands it over
    go->SetActive(true);
    f.Frames(80);
    c->UpdateSpongePartCount(true, 2);
    f.Frames(1);
    c->ShowTool();
    c->UpdateSpongeSelectColor(HandStageToolsTest::kPaint);
    f.Frames(1);
    auto* brush = c->spongeBrush->GetComponent<HaiMianFreeModeBushTool>();
    // The colours go onto the sponge, which sits where the nail was while the hand steps aside.
    f.paintSurface =
        brush->spongeObject->transform()->Find("SpongeTexture")->GetComponent<Renderer>();
    return {brush->transform(), brush->brushPointObject->transform(), brush->changeCounter.Get(),
            HandStageToolsTest::kPaint};
}

Rig Paper(HandStageFixture& f) {
    GameObject* go = f.MakeTool("Other/Prefabs/Controller/PaperColorController.prefab");
    auto* c = go->GetComponent<PaperColorFreeModeController>();
    c->SetEnabled(true);
    go->SetActive(true);
    c->UpdatePaperMaskImage("stripe");
    f.Seconds(2);
    c->UpdateBrushColor(HandStageToolsTest::kPaint);
    c->ShowTool();
    f.Seconds(1);
    auto* brush = c->brushTool->GetComponent<PaperBrushTool>();
    return {brush->transform(), brush->brushPointObject->transform(), c->changeCounter.Get(),
            HandStageToolsTest::kPaint};
}

Rig Svg(HandStageFixture& f) {
    GameObject* go = f.MakeTool("Other/Prefabs/Controller/SvgShapeDrawController.prefab");
    auto* c = go->GetComponent<SvgShapeDrawController>();
    go->SetActive(true);
    f.Frames(1);
    c->SelectSvgWithSvgName("flower");
    f.Seconds(3);
    // The colour picker opens: the tool shows and zone 0 is to be painted.
    c->ShowTool();
    c->StartSvgShapeDrawColor();
    c->UpdateBrushSphereColor(HandStageToolsTest::kPaint);
    f.Frames(2);
    auto* brush = c->brushTool->GetComponent<SvgShapeBrushTool>();
    return {brush->transform(), brush->brushPointObject->transform(), c->changeCounter.Get(),
            HandStageToolsTest::kPaint};
}

std::vector<Vector2> Zigzag(int columns) {
    return HandStageFixture::Columns(columns);
}

// A sponge is dabbed all over, edge to edge, twice.
std::vector<Vector2> Dabbing() {
    std::vector<Vector2> path = HandStageFixture::Columns(8, 0.0f, 1.0f);
    const std::vector<Vector2> back = HandStageFixture::Columns(7, 1.0f, 0.0f);
    path.insert(path.end(), back.begin(), back.end());
    return path;
}

const ToolCase kCases[] = {
    {"PolishBaseMap", 4, 1, BaseMap, Zigzag(5), 0.9f, 0.6f, 100},
    {"SpongeBand", 3, 2, Sponge, Dabbing(), 0.9f, 0.2f, 10},
    {"PaperStencil", 2, 3, Paper, Zigzag(6), 0.9f, 0.12f, 20},
    // Zone 0 of the flower, its heart (a fortieth of the plate's box), counted in the coarse
    // cells the colour choice sets.
    {"SvgZone", 1, 1, Svg, Zigzag(6), 0.8f, 0.02f, 1},
};

TEST_P(HandStageToolsTest, PaintsTheNailThroughTheStageCamera) {
    const ToolCase& c = GetParam();
    BuildStage(c.finger, c.plate);
    FreeModeView* view = OpenFreeModeView();
    ASSERT_TRUE(view);
    const Rig rig = c.make(*this);
    ASSERT_TRUE(rig.tool && rig.tip && rig.counter);
    Frames(1);
    // The nail fills the middle of the screen.
    const Vector2 middle = PlatePixel(0.5f, 0.5f);
    EXPECT_NEAR(middle.x, kScreenW / 2, kScreenW / 10);
    EXPECT_NEAR(middle.y, kScreenH / 2, kScreenH / 8);
    ASSERT_GE(rig.counter->Total(), c.cells);
    EXPECT_EQ(rig.counter->Count(), 0);
    EXPECT_FALSE(view->nextBtnIsShow);
    const Color32 want = Color32(rig.color);
    // A grid over the plate's box; a pixel shows the painted colour when it has come at least
    // half the way from what it showed before to that colour.
    std::vector<Vector2> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back(PlatePixel(0.1f * float(i), 0.1f * float(j)));
    StageFrame();
    std::vector<Color32> start;
    for (Vector2 p : grid) start.push_back(PixelAt(p));
    auto share = [&] {
        int hit = 0;
        for (size_t i = 0; i < grid.size(); ++i)
            hit += Distance(PixelAt(grid[i]), want) < 0.5f * Distance(start[i], want);
        return float(hit) / float(grid.size());
    };
    Shot(std::string(c.name) + "-before");

    Steer(rig.tool, rig.tip, c.path);
    Seconds(0.5f);
    Shot(std::string(c.name) + "-after");
    StageFrame();
    Shot(std::string(c.name) + "-after-stage");
    EXPECT_GT(rig.counter->Ratio(), c.nextRatio)
        << rig.counter->Count() << " of " << rig.counter->Total();
    EXPECT_TRUE(view->nextBtnIsShow);
    StageFrame();
    EXPECT_GE(share(), c.share);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Tools, HandStageToolsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ToolCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

class HandStageGraffitiTest : public HandStageFixture {};

// Graffiti runs on the enlarged pose: a stamp is a fraction of the nail, strokes leave the
// pattern on it, and the first touch brings Undo and Next.
TEST_F(HandStageGraffitiTest, StampsSmallerThanTheNailOnTheEnlargedPose) {
    BuildStage(0, 3);
    FreeModeView* view = OpenFreeModeView();
    ASSERT_TRUE(view);
    model->fingerIndex = 0;
    model->isAmplificationFingerAction(true);
    Seconds(0.5f);
    GameObject* go = MakeTool("Other/Prefabs/Controller/GraffitiController.prefab");
    ASSERT_TRUE(go);
    auto* c = go->GetComponent<GraffitiController>();
    c->SetEnabled(true);
    go->SetActive(true);
    Frames(1);
    c->SelectDrawGraffitiName("pen_round");
    Frames(1);
    // The nail fills about half the screen's height.
    const Vector2 tip = PlatePixel(0.5f, 1.0f), root = PlatePixel(0.5f, 0.0f);
    EXPECT_GT(root.y - tip.y, kScreenH * 0.35f);
    EXPECT_LT(root.y - tip.y, kScreenH * 0.8f);

    // What a tap changes on the screen: one stamp, well inside the nail's outline.
    auto screen = [&] {
        StageFrame();
        RenderTexture& s = host_->backBuffer();
        return std::vector<uint8_t>(s.colorBuffer().begin(), s.colorBuffer().end());
    };
    const std::vector<uint8_t> before = screen();
    Tap(PlatePixel(0.5f, 0.5f));
    Frames(1);
    const std::vector<uint8_t> afterTap = screen();
    int changed = 0;
    for (size_t i = 0; i + 3 < before.size(); i += 4)
        changed += std::abs(int(before[i]) - int(afterTap[i])) +
                       std::abs(int(before[i + 1]) - int(afterTap[i + 1])) +
                       std::abs(int(before[i + 2]) - int(afterTap[i + 2])) >
                   60;
    const float nailPixels =
        std::fabs((PlatePixel(1, 0.5f).x - PlatePixel(0, 0.5f).x) * (root.y - tip.y)) * 0.75f;
    EXPECT_GT(changed, 20);
    EXPECT_LT(float(changed), nailPixels * 0.25f)
        << "a stamp covers " << changed << " of about " << nailPixels << " nail pixels";
    EXPECT_TRUE(view->nextBtnIsShow);
    Shot("Graffiti-tap");
    // A stroke along the nail stamps as well.
    Stroke({PlatePixel(0.3f, 0.15f), PlatePixel(0.5f, 0.85f), PlatePixel(0.7f, 0.15f)}, 12);
    StageFrame();
    Shot("Graffiti-stroke");
    int trail = 0;
    const std::vector<uint8_t> afterStroke = screen();
    for (size_t i = 0; i + 3 < before.size(); i += 4)
        trail += std::abs(int(before[i]) - int(afterStroke[i])) +
                     std::abs(int(before[i + 1]) - int(afterStroke[i + 1])) +
                     std::abs(int(before[i + 2]) - int(afterStroke[i + 2])) >
                 60;
    EXPECT_GT(trail, 20);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

// The guided design's brushes, from their templates with the demonstration design's level data,
// on the stage: what the brush leaves shows on the nail, and each step's end is reached.
struct GuidedCase {
    const char* name;
    const char* path;
    const char* brush;  // the object that follows the finger
    Color color;        // what the nail shows where painted (alpha 0: only that it changes)
    float share;
    // The step's own end, once painted (null: the step has none of its own).
    std::function<bool(GameObject& tool)> done;
};

void PrintTo(const GuidedCase& c, std::ostream* os) {
    *os << c.name;
}

class HandStageGuidedTest : public HandStageFixture,
                            public ::testing::WithParamInterface<GuidedCase> {};

const GuidedCase kGuided[] = {
    {"SolidColour", "Other/Prefabs/Controller/SolidColorBrushController.prefab", "NailBrush",
     Color{0xE8 / 255.0f, 0x50 / 255.0f, 0x5B / 255.0f, 1}, 0.5f, nullptr},
    {"Thumbnail", "Other/Prefabs/Controller/ThumbnailBrushController.prefab", "ThumbnailBrush",
     Color{0xF2 / 255.0f, 0x4D / 255.0f, 0x73 / 255.0f, 1}, 0.1f,
     [](GameObject& tool) { return tool.GetComponent<ThumbnailBrushController>()->isFinish; }},
    {"LightOil", "Other/Prefabs/Controller/LightOilController.prefab", "OilBrush",
     Color{0, 0, 0, 0}, 0.3f, nullptr},
    // Band 0 of the design's two takes its second colour; a band painted whole moves on at the
    // lift.
    {"GuidedSponge", "Other/Prefabs/Controller/SpongeController.prefab", "SpongeBrush",
     Color{0xFF / 255.0f, 0xD2 / 255.0f, 0x3F / 255.0f, 1}, 0.2f,
     [](GameObject& tool) {
         return tool.GetComponentInChildren<HaiMianBushTool>()->colorIndex == 1;
     }},
};

TEST_P(HandStageGuidedTest, BrushesTheDesignOntoTheNail) {
    const GuidedCase& c = GetParam();
    BuildStage(2, 2);  // the design's plate 2, on the middle finger
    GameObject* step = GameObject::Create("PorcessController");
    step->SetActive(false);  // only read for its finger
    step->AddComponent<PorcessController>()->currentFingerNumber = 2;
    GameObject* go = MakeTool(c.path);
    ASSERT_TRUE(go);
    go->GetComponent<BaseController>()->processController = Ref<GameObject>(step);
    if (auto* sponge = go->GetComponent<SpongeController>()) {
        sponge->handObject = model->modelObject;
        paintSurface = Named(go->transform(), "SpongeTexture")->GetComponent<Renderer>();
    }
    go->SetActive(true);
    Seconds(1.5f);  // the sponge's brush comes in
    Transform* brush = Named(go->transform(), c.brush);
    ASSERT_TRUE(brush);
    auto* tool = brush->GetComponent<BrushTool>();
    ASSERT_TRUE(tool && tool->brushPointObject);
    StageFrame();
    std::vector<Vector2> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back(PlatePixel(0.1f * float(i), 0.1f * float(j)));
    std::vector<Color32> start;
    for (Vector2 p : grid) start.push_back(PixelAt(p));
    Shot(std::string(c.name) + "-before");

    Steer(brush, tool->brushPointObject->transform(), paintSurface ? Dabbing() : Columns(6));
    Seconds(1.0f);
    StageFrame();
    Shot(std::string(c.name) + "-after");
    int hit = 0;
    const Color32 want = Color32(c.color);
    for (size_t i = 0; i < grid.size(); ++i)
        hit += c.color.a > 0 ? Distance(PixelAt(grid[i]), want) < 0.5f * Distance(start[i], want)
                             : Distance(PixelAt(grid[i]), start[i]) > 12.0f;
    EXPECT_GE(float(hit) / float(grid.size()), c.share) << hit << " of " << grid.size();
    if (c.done) {
        EXPECT_TRUE(c.done(*go));
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Guided, HandStageGuidedTest, ::testing::ValuesIn(kGuided),
                         [](const ::testing::TestParamInfo<GuidedCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

class HandStageStickerTest : public HandStageFixture {};

// A sticker shows on the nail while the player places it, without entering the layer, and is
// painted into it for good when the step closes.
TEST_F(HandStageStickerTest, StickerShowsWhilePlacedAndStaysOnceClosed) {
    BuildStage(3, 1);
    FreeModeView* view = OpenFreeModeView();
    ASSERT_TRUE(view);
    // The base colour step leaves its layers under the finger, as the stickers need.
    GameObject* base = MakeTool(BaseMapController::kPrefab);
    base->SetActive(true);
    base->GetComponent<BaseMapController>()->DrawColorWithName("pt", "pt09");
    Frames(2);
    base->GetComponent<BaseMapController>()->FinishBaseMapAction();
    Frames(1);
    GameObject* go = MakeTool("Prefab/Object/StickerProxy.prefab");
    ASSERT_TRUE(go);
    auto* proxy = go->GetComponent<StickerProxy>();
    ASSERT_TRUE(proxy);
    go->SetActive(true);
    Frames(1);
    StageFrame();
    std::vector<Vector2> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back(PlatePixel(0.1f * float(i), 0.1f * float(j)));
    std::vector<Color32> start;
    for (Vector2 p : grid) start.push_back(PixelAt(p));
    auto changed = [&] {
        int n = 0;
        for (size_t i = 0; i < grid.size(); ++i) n += Distance(PixelAt(grid[i]), start[i]) > 40;
        return n;
    };

    proxy->ChangeTex("heart");
    ASSERT_TRUE(proxy->CurrentData);
    PaintableTexture* layer = proxy->CurrentData->target();
    ASSERT_TRUE(layer);
    const uint32_t version = layer->contentVersion();
    Frames(2);
    StageFrame();
    Shot("Sticker-placing");
    const int shown = changed();
    EXPECT_GT(shown, 2) << "the sticker does not show while it is placed";
    EXPECT_LT(shown, int(grid.size()) / 2);
    EXPECT_EQ(layer->contentVersion(), version);  // only a preview so far

    proxy->Close();
    Frames(2);
    EXPECT_GT(layer->contentVersion(), version);
    StageFrame();
    Shot("Sticker-closed");
    EXPECT_GE(changed(), shown - 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

class HandStageDecorationTest : public HandStageFixture {};

// A decoration picked in the free design sits on the nail, seen through the stage camera.
TEST_F(HandStageDecorationTest, DecorationSitsOnTheNail) {
    BuildStage(4, 1);
    FreeModeView* view = OpenFreeModeView();
    ASSERT_TRUE(view);
    GameObject* base = MakeTool(BaseMapController::kPrefab);
    base->SetActive(true);
    base->GetComponent<BaseMapController>()->DrawColorWithName("pt", "pt04");
    Frames(2);
    base->GetComponent<BaseMapController>()->FinishBaseMapAction();
    Frames(1);
    GameObject* go = MakeTool("Prefab/Object/DecorationProxy.prefab");
    ASSERT_TRUE(go);
    auto* proxy = go->GetComponent<DecorationProxy>();
    ASSERT_TRUE(proxy);
    go->SetActive(true);
    Frames(1);
    StageFrame();
    std::vector<Vector2> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back(PlatePixel(0.1f * float(i), 0.1f * float(j)));
    std::vector<Color32> start;
    for (Vector2 p : grid) start.push_back(PixelAt(p));
    proxy->ChangeTex("pearl_white");
    Frames(2);
    StageFrame();
    Shot("Decoration-placed");
    int changed = 0;
    for (size_t i = 0; i < grid.size(); ++i) changed += Distance(PixelAt(grid[i]), start[i]) > 40;
    EXPECT_GT(changed, 0) << "the decoration does not show on the nail";
    EXPECT_LT(changed, int(grid.size()) / 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

class HandStageFixingTest : public HandStageFixture {};

float TipOf(GameObject* nail) {
    float tip = -1e9f;
    if (auto* f = nail->GetComponent<MeshFilter>(); f && f->sharedMesh())
        for (const Vector3& v : f->sharedMesh()->vertices()) tip = std::max(tip, v.y);
    return tip;
}

// On the fixing pose the clipper's taps cut the free edge off and the held filer runs along the
// nail (up the screen, never into it) and files the cut edge.
TEST_F(HandStageFixingTest, ClipperCutsAndFilerFilesAlongTheNail) {
    UserData::Instance().PassFixFingerGuide();
    BuildStage(4, 0);
    model->fingerIndex = 4;
    model->PositioningFixFingerAction();
    Seconds(0.9f);
    GameObject* nail = bone->GetChild(0)->gameObject();
    const float uncut = TipOf(nail);
    GameObject* go = MakeTool("Other/Prefabs/Controller/FixNailController.prefab");
    ASSERT_TRUE(go);
    auto* nc = go->GetComponent<NailController>();
    nc->fingerObject = Ref<GameObject>(nail);
    go->SetActive(true);
    Seconds(1.0f);
    Shot("Clipper-start");
    const Vector2 middle{kScreenW / 2.0f, kScreenH / 2.0f};
    for (int i = 0; i < 3; ++i) {
        Tap(middle);
        Seconds(1.3f);
        if (i == 0) Shot("Clipper-cut");
    }
    ASSERT_TRUE(nc->afterNailObject) << "the clipper did not hand over a cut nail";
    GameObject* cut = nc->afterNailObject.Get();
    EXPECT_LT(TipOf(cut), uncut - 0.05f);
    auto* filed = cut->GetComponent<PaintableTexture>();
    ASSERT_TRUE(filed);
    Seconds(1.0f);  // the clipper leaves, the filer comes
    Transform* filer = nc->filerObject->transform();
    Down(middle);
    Frames(15);
    const Vector3 from = filer->position();
    const Vector2 fromPx = Pixel(from);
    Frames(20);
    const Vector3 to = filer->position();
    Shot("Filer-filing");
    // It moves up the screen along the nail; its distance from the camera stays.
    EXPECT_GT(to.z, from.z + 0.02f);
    EXPECT_LT(Pixel(to).y, fromPx.y - 5);
    EXPECT_NEAR((to - camera->transform()->position()).y,
                (from - camera->transform()->position()).y, 1e-3f);
    EXPECT_TRUE(filed->painted()) << "the filer did not file the cut edge";
    Up(middle);
    Object::Destroy(go);  // before the finish report, which needs a step controller
    Frames(1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

class HandStageSpongeStampTest : public HandStageFixture {};

// Both bands dabbed, the sponge is stamped: the hand is back and its nail shows the two colours,
// one at each end.
TEST_F(HandStageSpongeStampTest, StampLaysTheBandsOntoTheNail) {
    BuildStage(3, 2);
    FreeModeView* view = OpenFreeModeView();
    ASSERT_TRUE(view);
    const Color top{0.1f, 0.35f, 0.9f, 1}, bottom{0.95f, 0.75f, 0.2f, 1};
    const Rig rig = Sponge(*this);
    auto* ctrl = FindObjectOfType<SpongeFreeModeController>();
    ASSERT_TRUE(ctrl);
    auto* gradient = ctrl->spongeGradientCtrl->GetComponent<SpongeFreeModeGradientCtrl>();
    ASSERT_TRUE(gradient);
    auto* brush = ctrl->spongeBrush->GetComponent<HaiMianFreeModeBushTool>();
    Steer(rig.tool, rig.tip, Dabbing());
    gradient->SpongeNextAction();  // the next band
    ctrl->UpdateSpongeSelectColor(bottom);
    Frames(1);
    Steer(rig.tool, rig.tip, Dabbing());
    Steer(rig.tool, rig.tip, Columns(10, 0.02f, 0.5f));
    EXPECT_GT(brush->changeCounter->Ratio(), 0.9f);
    gradient->SpongeNextAction();  // the stamp
    Seconds(SpongeGradientBase::kStampSeconds + 2.0f);
    paintSurface = nullptr;  // the nail again
    StageFrame();
    Shot("Sponge-stamped");
    // The gradient runs from one band's colour at one end of the nail to the other's.
    const Color32 near = PixelAt(PlatePixel(0.5f, 0.85f)), far = PixelAt(PlatePixel(0.5f, 0.2f));
    EXPECT_LT(Distance(near, Color32(top)), Distance(near, Color32(bottom)));
    EXPECT_LT(Distance(far, Color32(bottom)), Distance(far, Color32(top)));
    // The step reports its end; with no step controller on this stage that report is all that
    // goes wrong.
    ASSERT_EQ(errors.size(), 1u) << errors.front();
    EXPECT_NE(errors.front().find("FinishSpongeColorAction"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace stagetest

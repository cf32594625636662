/*
 * Tests the pen tool by sending touch events straight to its On_ handlers, running frames, and
 * then reading its position, isFinish, the tip's alpha and the log. Build wires controller, pen,
 * dot layers and counter together and starts them, so a test begins with a running rig. Dab
 * changes texels without moving the pen, which sets the painted amount exactly; the next tap on
 * the nail is what makes the pen judge that amount.
 */
#include <gtest/gtest.h>

#include "PaperToolFixture.h"
#include "game/data/LayerModel.h"
#include "game/data/NailComponentModel.h"
#include "game/data/NailModel.h"
#include "engine/paint/ChangeCounter.h"
#include "foundation/ui/SortOrder.h"
#include "game/tools/DianhuabiTool.h"
#include "game/tools/PointBrushController.h"

namespace papertest {
namespace {

constexpr int kW = 40, kH = 25;  // 1000 counted texels
// Build uses these numbers both for SetLayer and for the pen's two Laymask fields, so the objects
// and the pen's checks must change together.
constexpr int kDotLayer = 8;
constexpr int kPenLayer = 9;

class DianhuabiToolTest : public PaperToolTest {
protected:
    void SetUp() override {
        PaperToolTest::SetUp();
        auto opaque = Image(kW, kH, [](int, int) { return Color32{120, 120, 120, 255}; });
        PutPng("Other/ZavuZirs/HEART1/3/dots.png", opaque);
        PutPng("Other/ZavuZirs/HEART1/3/dots_mask.png", opaque);
    }

    NailModel* Model() {
        GameObject* go = GameObject::Create("NailModel");
        auto* model = go->AddComponent<NailModel>();
        // These names must lead to the PNGs stored in SetUp: HEART1 and dots resolve to
        // Other/ZavuZirs/HEART1/3/dots.png, and dots_mask to its neighbour.
        model->MetaName = "HEART1";
        auto* point = go->AddComponent<PointModel>();
        auto* layer = go->AddComponent<LayerModel>();
        layer->LayerImageName = "dots";
        layer->LayerImageMaskName = "dots_mask";
        point->LayerArray = {layer};
        model->PointModel = point;
        return model;
    }

    // Plain pointers into the scene; a Rig frees nothing. Once started, dots hangs under the nail
    // plate and no longer under the controller, so reach it through this field.
    struct Rig {
        PointBrushController* ctrl = nullptr;
        DianhuabiTool* pen = nullptr;
        GameObject* tip = nullptr;
        GameObject* shown = nullptr;
        GameObject* dots = nullptr;
        PaintableTexture* layer = nullptr;
        ChangeCounter* counter = nullptr;
    };

    // The root stays inactive until every field is set, because activation starts the components
    // and they read those fields. The single frame at the end lets start-up finish before a test
    // looks at the result. A null model is allowed and gives a rig without level data.
    Rig Build(NailModel* model) {
        Rig r;
        GameObject* root = GameObject::Create("PointBrushController");
        root->SetActive(false);
        r.ctrl = root->AddComponent<PointBrushController>();
        GameObject* penObj = GameObject::Create("Dianhuabi", root->transform());
        penObj->SetActive(false);
        penObj->transform()->SetPosition({0, 0.2f, 0});
        penObj->SetLayer(kPenLayer);
        penObj->AddComponent<SphereCollider>()->radius = 0.05f;
        GameObject* point = GameObject::Create("Tip", penObj->transform());
        point->transform()->SetLocalPosition({0, -0.15f, 0});
        r.tip = GameObject::Create("DianzhuiTip", penObj->transform());
        r.tip->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(Shader::Find("Unlit/Transparent")));
        r.tip->AddComponent<SortOrder>();
        r.shown = GameObject::Create("Dianzhui", penObj->transform());
        r.shown->SetActive(false);
        r.pen = penObj->AddComponent<DianhuabiTool>();
        r.pen->brushPointObject = point;
        r.pen->brushCheckLaymask = kDotLayer;
        r.pen->toolLaymask = kPenLayer;
        r.pen->dianzhuiTip = r.tip;
        r.pen->dianzhuiObject = r.shown;
        r.counter = penObj->AddComponent<ChangeCounter>();
        // No downsampling, so one changed texel is one count and the limit can be tested to a
        // single texel.
        r.counter->SetDownsampleSteps(0);

        r.dots = GameObject::Create("PointBrushColor", root->transform());
        for (const char* name : {"Dots0", "Dots1"}) {
            GameObject* child =
                LayerObject(name, r.dots->transform(), Quad(1, 1), kW, kH, {0, 0, 0, 0});
            child->SetLayer(kDotLayer);
        }
        // The counter watches the first child alone, and Dab paints that same one; Dots1 stays
        // untouched.
        r.layer = r.dots->transform()->GetChild(0)->gameObject()->GetComponent<PaintableTexture>();
        r.counter->SetPaintableTexture(r.layer);

        r.ctrl->pointBrushTool = penObj;
        r.ctrl->pointBrushColor = r.dots;
        r.ctrl->nailPlateObject = nailPlate;
        r.ctrl->nailModel = model;
        r.ctrl->processController = MakeProcessController(2)->gameObject();
        root->SetActive(true);
        Frames(1);
        return r;
    }

    // Changes the first n texels of the dot layer, as dabs would.
    static void Dab(Rig& r, int n) {
        auto px = r.layer->current()->GetRawTextureData();
        // Flipping all bits changes any value, for example 120 to 135, so each of the n texels
        // differs from before. A second call over the same texels would restore them. The index
        // steps by four bytes per texel.
        for (int i = 0; i < n; ++i) px[size_t(i) * 4] = uint8_t(px[size_t(i) * 4] ^ 0xFF);
        r.layer->current()->Apply();
        r.layer->NotifyPainted({0, 0, kW - 1, kH - 1});
    }

    // No frame runs between the two events, so the flight to the point happens in the frames the
    // caller runs afterwards.
    void Tap(Rig& r, Vector2 screen, int finger = 0) {
        r.pen->On_TouchStart(At(finger, screen));
        r.pen->On_TouchUp(At(finger, screen));
    }
    Vector3 PenPos(const Rig& r) const { return r.pen->transform()->position(); }
};

TEST_F(DianhuabiToolTest, StartLaysTheDotLayerOnThePlateAndBlinksTheTip) {
    Rig r = Build(Model());
    EXPECT_EQ(r.dots->transform()->parent(), nailPlate->transform());
    auto image = ResourcesManager::Load<Texture2D>("Other/ZavuZirs/HEART1/3/dots.png");
    for (int i = 0; i < 2; ++i) {
        GameObject* child = r.dots->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(child->GetComponent<MeshFilter>()->sharedMesh(), plateMesh);
        EXPECT_EQ(child->GetComponent<MeshCollider>()->sharedMesh(), plateMesh);
        EXPECT_EQ(child->GetComponent<PaintableTexture>()->source(), image);
    }
    EXPECT_EQ(r.counter->texture, image);
    EXPECT_EQ(r.counter->maskTexture,
              ResourcesManager::Load<Texture2D>("Other/ZavuZirs/HEART1/3/dots_mask.png"));
    EXPECT_TRUE(r.shown->activeSelf());
    EXPECT_EQ(r.tip->GetComponent<SortOrder>()->MyOrder, 2);

    auto material = [&] { return r.tip->GetComponent<MeshRenderer>()->material()->color().a; };
    Seconds(0.5f);
    EXPECT_LT(material(), 1.0f);
    float lo = 1, hi = 0;
    // After that first fall the alpha swings between about 0 and 0.6, so the sampled frames must
    // come within 0.05 of both ends.
    Seconds(2.0f);  // past its first fall from 1
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lo = std::min(lo, material());
        hi = std::max(hi, material());
    }
    EXPECT_GT(lo, -0.05f);
    EXPECT_LT(lo, 0.05f);
    EXPECT_GT(hi, 0.55f);
    EXPECT_LT(hi, 0.65f);
}

TEST_F(DianhuabiToolTest, TapOnTheNailSendsThePenThereToDab) {
    Rig r = Build(Model());
    const Vector2 screen = ScreenOfUv(0.8f, 0.7f);
    // Taken before the tap, since the result depends on the pen's position, which the flight
    // changes.
    const Vector3 p = Gestures::GetTouchToWorldPoint(screen, PenPos(r));
    Tap(r, screen);
    Seconds(0.15f);
    const float halfway = Vector3::Distance(PenPos(r), p);
    EXPECT_GT(halfway, 0.005f);
    EXPECT_LT(halfway, Vector3::Distance({0, 0.2f, 0}, p));
    // 0.33 s after the tap the pen is below the point by more than 0.01; by 1.03 s it has risen
    // back to it.
    Seconds(0.18f);  // the dab, towards the nail
    EXPECT_LT(PenPos(r).y, p.y - 0.01f);
    Seconds(0.7f);
    EXPECT_LT(Vector3::Distance(PenPos(r), p), 1e-3f);
    EXPECT_FALSE(r.pen->isFinish);

    // A tap elsewhere after the layer is painted enough ends the blinking.
    Dab(r, kW * kH);
    Tap(r, ScreenOfUv(0.3f, 0.6f));  // the pen now sits over the first point
    // Painting alone does not finish the step: the verdict follows a tap, between 0.85 s and 0.95
    // s after it.
    Seconds(0.85f);
    EXPECT_FALSE(r.pen->isFinish);
    Seconds(0.1f);
    EXPECT_TRUE(r.pen->isFinish);
    EXPECT_FALSE(r.tip->activeSelf());
}

TEST_F(DianhuabiToolTest, EnoughMeansFewerThanFiftyTexelsLeft) {
    // Of 1000 texels, 950 painted leave 50, which is not yet enough; 951 leave 49, which is. The
    // pair pins the limit from both sides.
    for (int painted : {950, 951}) {
        SCOPED_TRACE(painted);
        Rig r = Build(Model());
        Dab(r, painted);
        Tap(r, ScreenOfUv(0.8f, 0.3f));
        Seconds(1.0f);
        EXPECT_EQ(r.pen->isFinish, painted == 951);
        Object::Destroy(r.ctrl->gameObject());
        // Gives the destruction a frame to take effect before the next rig is built.
        Frames(1);
    }
}

TEST_F(DianhuabiToolTest, TapOffTheNailIsOnlyLogged) {
    Rig r = Build(Model());
    // The layer is fully painted, so only the miss can keep isFinish false.
    Dab(r, kW * kH);
    LogCapture log;
    Tap(r, {5, 5});
    Seconds(1.0f);
    EXPECT_TRUE(log.Contains("手指未打中"));
    EXPECT_LT(Vector3::Distance(PenPos(r), {0, 0.2f, 0}), 1e-5f);
    EXPECT_FALSE(r.pen->isFinish) << "no finish test after a miss";
}

TEST_F(DianhuabiToolTest, DraggingThePenItselfDabsWhereItIsLetGo) {
    Rig r = Build(Model());
    const Vector2 onPen = ScreenOf(PenPos(r));
    const Vector2 there = onPen + Vector2{20, 10};
    r.pen->On_TouchStart(At(0, onPen));
    EXPECT_TRUE(r.pen->isTouchTool);
    r.pen->On_TouchStart(At(1, there));  // a second finger: re-tests the hit, keeps the tracking
    EXPECT_FALSE(r.pen->isTouchTool);
    EXPECT_EQ(r.pen->m_FingerIndex, 0);
    // Finger 1 touches the pen again to turn isTouchTool back on; the swipe that follows still
    // belongs to finger 0, the tracked one.
    r.pen->On_TouchStart(At(1, onPen));
    r.pen->On_SwipeStart(At(0, onPen));
    r.pen->On_Swipe(At(0, there));
    const Vector3 dragged = PenPos(r);
    EXPECT_GT(Vector3::Distance(dragged, {0, 0.2f, 0}), 0.05f);
    r.pen->On_SwipeEnd(At(0, there));
    r.pen->On_TouchUp(At(0, there));
    // No frame has run since the lift, so the drop must come from the handler itself.
    EXPECT_LT(PenPos(r).y, dragged.y - 0.01f) << "the dab goes down at once";
    Seconds(0.7f);
    EXPECT_LT(Vector3::Distance(PenPos(r), dragged), 1e-3f);
    EXPECT_FALSE(r.pen->isTouchTool);

    // A drag that starts beside the pen never moves it.
    r.pen->On_TouchStart(At(0, there + Vector2{30, 0}));
    r.pen->On_SwipeStart(At(0, there + Vector2{30, 0}));
    r.pen->On_Swipe(At(0, there + Vector2{40, 0}));
    EXPECT_LT(Vector3::Distance(PenPos(r), dragged), 1e-3f);
}

TEST_F(DianhuabiToolTest, MissingLevelDataIsLoggedAndThePenStillWorks) {
    // Capturing starts before Build because the error is logged during start-up.
    LogCapture log;
    Rig r = Build(nullptr);
    EXPECT_TRUE(log.Contains("no dot layer", LogLevel::Error));
    EXPECT_TRUE(r.shown->activeSelf());
    Tap(r, ScreenOfUv(0.8f, 0.3f));
    Seconds(1.0f);
    // The text logged for a miss has an extra character in the middle, so it cannot satisfy this
    // search.
    EXPECT_TRUE(log.Contains("手指打中"));
}

}  // namespace
}  // namespace papertest

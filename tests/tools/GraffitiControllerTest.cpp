/*
 * Drives the graffiti controller, its touch tool and the decal brush tool in a small hand-built
 * scene, calling the tools' touch handlers directly and reading component state back. SetUp stores
 * the stamp images; Build then wires a controller and runs a frame so that its start code takes
 * effect. The tool reports to the controller through its callback object, and the controller keeps
 * the stroke records that undo removes. The brush tool test stands apart and builds its own
 * surface, brush and decal holder.
 */
#include <gtest/gtest.h>

#include "PaperToolFixture.h"
#include "engine/paint/HitScreen.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintSphere.h"
#include "game/tools/GraffitiBrushTool.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/GraffitiGesture.h"
#include "game/tools/GraffitiTool.h"

namespace papertest {
namespace {

class GraffitiControllerTest : public PaperToolTest {
protected:
    void SetUp() override {
        PaperToolTest::SetUp();
        auto stamp = Image(4, 4, [](int, int) { return Color32{255, 255, 255, 255}; });
        // "dots" has no number 5, so loading must stop at four even though a sixth image exists.
        // "hearts" gets eleven, one more than the controller accepts.
        for (int k : {1, 2, 3, 4, 6}) PutPng(GraffitiController::StampPath("dots", k), stamp);
        for (int k = 1; k <= 11; ++k) PutPng(GraffitiController::StampPath("hearts", k), stamp);
    }

    // Plain pointers into the scene, which owns the objects; they dangle once the controller's
    // object is destroyed and a frame has run.
    struct Rig {
        GraffitiController* ctrl = nullptr;
        GraffitiTool* tool = nullptr;
        GameObject* drawColor = nullptr;
        GameObject* image = nullptr;
        PaintDecal* decal = nullptr;
        HitScreen* painter = nullptr;
    };

    Rig Build() {
        Rig r;
        GameObject* root = GameObject::Create("GraffitiController");
        // Kept inactive while the references are filled in, because the controller's start code
        // uses them. Activating earlier would start it with null fields.
        root->SetActive(false);
        r.ctrl = root->AddComponent<GraffitiController>();
        r.tool = root->AddComponent<GraffitiTool>();
        r.drawColor = GameObject::Create("GraffitiDrawColor", root->transform());
        // Starts with a 1 by 1 quad, so finding the plate's mesh here later proves that the
        // controller swapped it.
        r.image = LayerObject("GraffitiImage", r.drawColor->transform(), Quad(1, 1), 16, 16,
                              {0, 0, 0, 0});
        GameObject* stamper = GameObject::Create("NearlyByDecalCollider", root->transform());
        r.decal = stamper->AddComponent<PaintDecal>();
        r.painter = stamper->AddComponent<HitScreen>();
        // Off until a pattern is accepted, which lets a test read the active flag as the sign that
        // a name was taken or refused.
        stamper->SetActive(false);
        r.ctrl->graffitiDrawColor = r.drawColor;
        r.ctrl->nearlyByDecalCollider = stamper;
        r.ctrl->graffitiTool = r.tool;
        r.ctrl->nailPlateObject = nailPlate;
        r.ctrl->nailPlateNum = 1;
        root->SetActive(true);
        Frames(1);
        return r;
    }

    // A view on the stack under `name`.
    template <class V>
    V* OpenView(const char* name) {
        // Pushed onto the view stack by hand, so GetView finds it by name without a view template
        // being loaded.
        GameObject* go = GameObject::Create(name);
        auto* v = go->AddComponent<V>();
        ViewController::viewPools.push_back(Ref<View>(v));
        return v;
    }

    static std::string Field(const GraffitiController::TouchRecord& r, const std::string& key) {
        for (const auto& [k, v] : r)
            if (k == key) return v;
        return "<none>";
    }
};

TEST_F(GraffitiControllerTest, StartLaysTheLayerOnThePlateAndListens) {
    Rig r = Build();
    EXPECT_EQ(r.drawColor->transform()->parent(), fingerBone->transform());
    EXPECT_EQ(r.image->GetComponent<MeshFilter>()->sharedMesh(), plateMesh);
    EXPECT_EQ(r.image->GetComponent<MeshCollider>()->sharedMesh(), plateMesh);
    EXPECT_EQ(r.tool->callBackObj.Get(), r.ctrl->gameObject());
    EXPECT_EQ(r.ctrl->revoke_num, 0);
    // One handler after start and none after detaching: a handler left behind would go on being
    // called for later touches.
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::TouchUp), 1u);
    r.ctrl->DetachTouchHandlers();
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::TouchUp), 0u);
}

TEST_F(GraffitiControllerTest, PatternLoadsItsStampsUpToTheFirstGapAndAtMostTen) {
    struct Case {
        const char* name;
        size_t stamps;
    } cases[] = {{"dots", 4}, {"hearts", 10}, {"nothing", 0}};
    {
        Rig r = Build();
        LogCapture log;
        // A name with path parts is refused before any state changes. This needs its own rig,
        // since the cases below switch the stamper on and it would no longer show the refusal.
        r.ctrl->SelectDrawGraffitiName("../Graffiti/dots");
        EXPECT_TRUE(log.Contains("not a graffiti name", LogLevel::Error));
        EXPECT_TRUE(r.ctrl->currentGraffitiName.empty());
        EXPECT_FALSE(r.decal->gameObject()->activeSelf());
        Object::Destroy(r.ctrl->gameObject());
        Frames(1);
    }
    Rig r = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        r.ctrl->SelectDrawGraffitiName(c.name);
        EXPECT_TRUE(r.decal->gameObject()->activeSelf());
        EXPECT_EQ(r.decal->randomTextures.size(), c.stamps);
        // A plain name without images is still selected and activates the stamper with an empty
        // list; the error is logged for that case alone.
        EXPECT_EQ(log.Contains("no stamp images", LogLevel::Error), c.stamps == 0);
    }
}

TEST_F(GraffitiControllerTest, WidthSetsRadiusAndSpacingByScreenWidth) {
    struct Case {
        int screenWidth;
        float value, radius, interval;
    } cases[] = {{750, 1.5f, 0.3f, 115.2f}, {751, 1.5f, 0.3f, 192.0f}, {1080, 0.5f, 0.1f, 64.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        Screen::SetSize(c.screenWidth, 1334);
        Rig r = Build();
        r.ctrl->SetDecalRadiusAndInterval(c.value);
        EXPECT_NEAR(r.decal->radius, c.radius, 1e-5f);
        EXPECT_NEAR(r.painter->interval, c.interval, 1e-3f);
        EXPECT_EQ(r.ctrl->isChangeWidth, "yes");
        Object::Destroy(r.ctrl->gameObject());
        Frames(1);
    }
    // Once narrowed, the spacing stays narrow for that controller.
    Screen::SetSize(700, 1334);
    Rig r = Build();
    r.ctrl->SetDecalRadiusAndInterval(1);
    Screen::SetSize(1080, 1920);
    r.ctrl->SetDecalRadiusAndInterval(1);
    // The screen is 1080 wide by now, where a fresh controller would give 128 for the value 1.
    EXPECT_NEAR(r.painter->interval, 76.8f, 1e-3f);
}

TEST_F(GraffitiControllerTest, EveryLiftOutsideTheUiRecordsAStrokeAndUndoDropsThem) {
    Rig r = Build();
    r.ctrl->SelectDrawGraffitiName("dots");
    r.tool->On_TouchStart(At(0, {100, 100}));
    r.tool->On_TouchUp(At(0, {100, 100}));      // a tap counts too
    r.tool->On_TouchUp(At(1, {10, 10}, true));  // over the UI: ignored
    // Marks the width as changed for the next recorded stroke. By the third record the mark is
    // back to "no", while the width itself stays 1.5.
    r.ctrl->SetDecalRadiusAndInterval(1.5f);
    r.tool->On_TouchUp(At(1, {120, 100}));  // a second finger's lift
    r.ctrl->SelectDrawGraffitiName("hearts");
    r.tool->On_TouchUp(At(0, {100, 120}));

    ASSERT_EQ(r.ctrl->everyTouchList.size(), 3u);
    const auto& first = r.ctrl->everyTouchList[0];
    // The order of the fields is checked as well as their values, because the record is a list and
    // not a map.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].first, "graffiti_name");
    EXPECT_EQ(first[1].first, "width");
    EXPECT_EQ(first[2].first, "isChangeWidth");
    EXPECT_EQ(Field(first, "graffiti_name"), "dots");
    EXPECT_EQ(Field(first, "width"), "0");
    EXPECT_EQ(Field(first, "isChangeWidth"), "no");
    EXPECT_EQ(Field(r.ctrl->everyTouchList[1], "width"), "1.5");
    EXPECT_EQ(Field(r.ctrl->everyTouchList[1], "isChangeWidth"), "yes");
    EXPECT_EQ(Field(r.ctrl->everyTouchList[2], "graffiti_name"), "hearts");
    EXPECT_EQ(Field(r.ctrl->everyTouchList[2], "width"), "1.5") << "a new pattern keeps the width";
    EXPECT_EQ(Field(r.ctrl->everyTouchList[2], "isChangeWidth"), "no");

    // Three strokes and four undos: the last one finds the list empty and must leave it so, yet
    // still raises the counter.
    for (int i = 0; i < 4; ++i) r.ctrl->GraffitiUndoAction();
    EXPECT_EQ(r.ctrl->revoke_num, 4) << "undo with no stroke left still counts";
    EXPECT_TRUE(r.ctrl->everyTouchList.empty());
}

TEST_F(GraffitiControllerTest, FirstTouchClosesTheHintAndShowsUndoAndNext) {
    Rig r = Build();
    OpenView<GraffitiGesture>("GraffitiGesture");
    FakeFreeModeView* screen = OpenFreeModeView();
    // The third argument of At marks the touch as being over the UI.
    r.tool->On_TouchStart(At(0, {10, 10}, true));
    EXPECT_TRUE(ViewController::GetView<View>("GraffitiGesture"))
        << "touches on the UI are ignored";
    EXPECT_EQ(screen->showUndo, 0);

    r.tool->On_TouchStart(At(0, {100, 100}));
    Frames(1);
    EXPECT_FALSE(ViewController::GetView<View>("GraffitiGesture"));
    EXPECT_EQ(screen->showUndo, 1);
    EXPECT_EQ(screen->showNext, 1);
    // The hint is already gone, so this touch shows that the undo button is requested again
    // without it.
    r.tool->On_TouchStart(At(1, {100, 100}));
    EXPECT_EQ(screen->showUndo, 2);
}

TEST_F(GraffitiControllerTest, BrushDropsTheDecalHolderOntoTheSurfaceAndFinishesTheStep) {
    int finished = 0;
    GameplayServices::FinishPaperColorAction = [&] { ++finished; };
    GameObject* surface =
        LayerObject("GraffitiImage", nailPlate->transform(), plateMesh, 8, 8, {0, 0, 0, 0});
    surface->SetLayer(26);
    tooltest::BrushRig b = MakeBrushRig();
    GameObject::Create("Handle", b.model->transform());
    GameObject* head = GameObject::Create("Head", b.model->transform());
    head->AddComponent<SkinnedMeshRenderer>();
    // Made outside the brush's hierarchy, so it does not follow the brush by itself; its position
    // below comes from the tool.
    GameObject* holder = GameObject::Create("Holder");
    auto* sphere = holder->AddComponent<PaintSphere>();
    auto* brush = b.root->AddComponent<GraffitiBrushTool>();
    brush->brushObject = b.model;
    brush->brushPointObject = b.point;
    brush->nailPlateTransform = nailPlate->transform();
    brush->hitNearbyForDecalCollider = holder;
    b.root->SetActive(true);
    Frames(1);

    // The touch begins at the brush's own place on the screen, and the small swipe then makes the
    // tool place the holder.
    const Vector2 s = ScreenOf(b.root->transform()->position());
    brush->On_TouchStart(At(0, s));
    brush->On_SwipeStart(At(0, s));
    brush->On_Swipe(At(0, s + Vector2{7, 3}));
    EXPECT_NEAR(holder->transform()->position().y, surface->transform()->position().y, 0.03f);
    EXPECT_NEAR(holder->transform()->position().x, b.root->transform()->position().x, 1e-4f);

    const Color green{0, 1, 0, 1};
    brush->SetBrushSphereTexture(green);
    EXPECT_EQ(sphere->color, green);
    // Held so that the later check can compare identity: a transparent colour must leave this same
    // material in place, not an equal copy.
    auto material = head->GetComponent<SkinnedMeshRenderer>()->sharedMaterials().at(0);
    EXPECT_EQ(material->shader(), Shader::Find("Standard"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Metallic"), 0.27f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.09f);
    brush->SetBrushSphereTexture({1, 0, 0, 0});
    EXPECT_EQ(head->GetComponent<SkinnedMeshRenderer>()->sharedMaterials().at(0), material)
        << "a transparent colour keeps the head's material";

    LogCapture log;
    brush->FinishPaperDrawAction();
    EXPECT_TRUE(log.Contains("no guided paper controller", LogLevel::Error));
    // Finishing is delayed by about two seconds: nothing after 1.9, done once by 2.1. The missing
    // guided controller is logged but does not stop the callback.
    Seconds(1.9f);
    EXPECT_EQ(finished, 0);
    Seconds(0.2f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace papertest

/*
 * Runs the paper colour and graffiti controllers on the shipped templates and images rather than
 * on files a test writes itself. A controller is instantiated inactive, given the nail plate and
 * plate number, then activated and run for a frame before use. The paper test takes two plates
 * through mask shapes, colour choice, showing the tool and teardown; the graffiti test selects
 * pens and then drags a simulated pointer across the nail. Both expect no error in the captured
 * log.
 */
#include <gtest/gtest.h>

#include "PaperToolFixture.h"
#include "engine/core/Template.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/HitScreen.h"
#include "engine/paint/PaintDecal.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/PaperMaskCompound.h"

namespace papertest {
namespace {

// The game's own templates and images, as the build ships them.
class PaperToolContentTest : public PaperToolTest {
protected:
    void SetUp() override {
        PaperToolTest::SetUp();
        // Must come after the base SetUp, which saves the old roots and installs an empty private
        // folder; this call replaces that folder, and the base TearDown puts the saved roots back.
        UseContent({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    }

    // The instance comes back inactive so that the caller can fill in its references before
    // activation. A missing template or component records a failure and returns null, so callers
    // assert on the result.
    template <class T>
    T* Create(const char* path) {
        auto tpl = ResourcesManager::Load<Template>(path);
        EXPECT_TRUE(tpl) << path;
        if (!tpl) return nullptr;
        GameObject* go = InstantiateInactive(tpl);
        auto* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path;
        return c;
    }
};

TEST_F(PaperToolContentTest, EveryCataloguePaperMaskEntersTheNailFromTheTemplate) {
    for (int plate : {2, 5}) {
        SCOPED_TRACE(plate);
        LogCapture log;
        auto* ctrl = Create<PaperColorFreeModeController>(
            "Other/Prefabs/Controller/PaperColorController.prefab");
        ASSERT_TRUE(ctrl);
        ctrl->nailPlateObject = nailPlate;
        ctrl->nailPlateNum = plate;
        ctrl->processController = MakeProcessController(1, true)->gameObject();
        ctrl->gameObject()->SetActive(true);
        Frames(1);
        for (const char* shape : {"heart", "star", "stripe", "french"}) {
            SCOPED_TRACE(shape);
            // The same controller takes all four shapes in turn, so currentMask and the paper's
            // source must move on to the new compound each time.
            ctrl->UpdatePaperMaskImage(shape);
            Frames(3);
            ASSERT_TRUE(ctrl->paperMaskCompound);
            EXPECT_TRUE(ctrl->paperMaskCompound->delivered());
            EXPECT_EQ(ctrl->currentMask.Get(), ctrl->paperMaskCompound->gameObject());
            ASSERT_TRUE(ctrl->changeCounter && ctrl->changeCounter->texture);
            EXPECT_GT(ctrl->changeCounter->Total(), 0) << "the pattern lies on the plate";
            auto* paper = ctrl->maskModel->GetComponent<PaintableTexture>();
            EXPECT_EQ(paper->source(), ctrl->paperMaskCompound->finalPaperShapeT);
        }
        ctrl->UpdateBrushColor({0.9f, 0.3f, 0.4f, 1});
        ctrl->ShowTool();
        Seconds(0.6f);
        EXPECT_TRUE(Gestures::IsEnabled());
        EXPECT_TRUE(ctrl->brush()->isSelectedColor);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        ctrl->DestoryDrawColors();
        Object::Destroy(ctrl->gameObject());
        Frames(1);
    }
}

TEST_F(PaperToolContentTest, EveryCatalogueGraffitiHasStampsAndTheHintOpens) {
    LogCapture log;
    auto* ctrl = Create<GraffitiController>("Other/Prefabs/Controller/GraffitiController.prefab");
    ASSERT_TRUE(ctrl);
    ctrl->nailPlateObject = nailPlate;
    ctrl->nailPlateNum = 1;
    ctrl->gameObject()->SetActive(true);
    Frames(1);
    for (const char* name : {"pen_thin", "pen_round", "pen_wide"}) {
        ctrl->SelectDrawGraffitiName(name);
        EXPECT_FALSE(
            ctrl->nearlyByDecalCollider->GetComponent<PaintDecal>()->randomTextures.empty())
            << name;
    }
    EXPECT_TRUE(ViewController::ShowView("GraffitiGesture"));

    // A drag over the nail stamps the pattern onto the graffiti layer.
    ctrl->SetDecalRadiusAndInterval(0.1f);
    auto* layer = ctrl->graffitiDrawColor->transform()
                      ->Find("GraffitiImage")
                      ->gameObject()
                      ->GetComponent<PaintableTexture>();
    ASSERT_TRUE(layer && layer->EnsureActivated());
    const uint32_t before = layer->contentVersion();
    std::vector<ScreenPointer> pointers;
    HitScreen::SetPointerSource([&] { return pointers; });
    // Eleven frames move the pointer from u = 0.2 to u = 0.8 at v = 0.5. At i = 5 it stands at u =
    // 0.5, the spot whose alpha is checked below.
    for (int i = 0; i <= 10; ++i) {
        pointers = {{0, ScreenOfUv(0.2f + 0.06f * float(i), 0.5f)}};
        Frames(1);
    }
    // One frame with an empty list ends the drag. The source is then reset because its lambda
    // refers to the local vector, which dies with this test.
    pointers.clear();
    Frames(1);
    HitScreen::SetPointerSource(nullptr);
    EXPECT_GT(layer->contentVersion(), before);
    EXPECT_GT(TexelAt(*layer, 0.5f, 0.5f).a, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace papertest

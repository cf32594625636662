// The painted-area counter: what counts, incremental updates against recounts, downsampling.
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintStamp.h"
#include "paint_test_support.h"

namespace painttest {
namespace {

class CounterTest : public PaintTest {
protected:
    ChangeCounter* Counter(PaintableTexture* layer, int steps) {
        auto* c = layer->gameObject()->AddComponent<ChangeCounter>();
        c->SetPaintableTexture(layer);
        c->SetDownsampleSteps(steps);
        return c;
    }
    // Paints the right half of a 2 x 2 quad (x > 0) with a solid decal.
    static void PaintRightHalf(PaintableTexture& layer, Color color) {
        PaintStamp::Decal d;
        d.position = {0.5f, 0, 0};
        d.size = {1, 2.5f};
        d.depth = 1;
        d.color = color;
        d.blend = PaintBlendMode::Replace;
        ASSERT_TRUE(PaintStamp::Apply(layer, d));
    }
};

TEST_F(CounterTest, HalfPaintedLayerReadsHalfAtEveryDownsampleStep) {
    for (int steps : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(steps);
        Lifecycle::DestroyAll();
        PaintableTexture* pt = Layer(Quad(2, 2), 256, 256, Color::white);
        ChangeCounter* c = Counter(pt, steps);
        const int cells = (256 >> steps) * (256 >> steps);
        EXPECT_EQ(c->Total(), cells);
        EXPECT_EQ(c->Count(), 0);
        PaintRightHalf(*pt, Color::red);
        // One column of cells may fall either way.
        EXPECT_NEAR(c->Ratio(), 0.5f, 1.0f / float(256 >> steps) + 1e-6f);
    }
}

TEST_F(CounterTest, RisesMonotonicallyAndIncrementalMatchesARecount) {
    // The layer starts from a reference image and the counter's reference is that same image:
    // a fresh layer still reads 0.
    auto image = std::make_shared<Texture2D>(128, 128);
    std::vector<Color32> px(128 * 128);
    for (int i = 0; i < 128 * 128; ++i) px[size_t(i)] = {uint8_t(i), uint8_t(i / 128), 80, 255};
    image->SetPixels32(px);
    image->Apply();
    PaintableTexture* pt = Layer(Quad(2, 2), 128, 128, Color::white);
    pt->SetSource(image);
    ChangeCounter* c = Counter(pt, 2);
    c->texture = image;
    auto plateMask = Solid(128, 128, {0, 0, 0, 255});
    c->maskTexture = plateMask;
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(c->Total(), 32 * 32);

    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.15f;
    sphere->hardness = 50;
    sphere->color = Color{0.9f, 0.1f, 0.5f, 1};
    float last = 0;
    for (int i = 0; i < 40; ++i) {
        float t = float(i) / 39.0f;
        sphere->Paint({-0.9f + 1.8f * t, 0.6f * std::sin(6 * t), 0});
        float r = c->Ratio();
        EXPECT_GE(r, last) << i;
        last = r;
    }
    EXPECT_GT(last, 0.1f);
    EXPECT_LT(last, 0.6f);
    const int incremental = c->Count();
    c->Recount();
    EXPECT_EQ(c->Count(), incremental);

    // Undo and Replace bring it back to 0.
    pt->StoreState();
    sphere->Paint({0.5f, -0.5f, 0});
    EXPECT_GT(c->Count(), incremental);
    pt->Undo();
    EXPECT_EQ(c->Count(), incremental);
    pt->Replace(image);
    EXPECT_EQ(c->Count(), 0);
}

TEST_F(CounterTest, MaskReferenceAlphaAndThresholdDecideWhatCounts) {
    PaintableTexture* pt = Layer(Quad(2, 2), 64, 64, Color{0, 0, 0, 0});
    ChangeCounter* c = Counter(pt, 0);
    // Mask: bottom half open (red channel).
    auto mask = std::make_shared<Texture2D>(64, 64);
    std::vector<Color32> px(64 * 64, Color32{0, 0, 0, 255});
    for (int i = 0; i < 64 * 32; ++i) px[size_t(i)].r = 255;
    mask->SetPixels32(px);
    c->maskTexture = mask;
    c->maskChannel = PaintChannel::Red;
    EXPECT_EQ(c->Total(), 64 * 32);
    // Reference opaque only on the left half (a lower resolution image).
    auto ref = std::make_shared<Texture2D>(2, 1);
    ref->SetPixels32(std::vector<Color32>{{255, 255, 255, 255}, {255, 255, 255, 0}});
    c->texture = ref;
    EXPECT_EQ(c->Total(), 32 * 32);
    c->color = Color{1, 1, 1, 0};  // a transparent reference colour leaves nothing to cover
    EXPECT_EQ(c->Total(), 0);
    EXPECT_EQ(c->Ratio(), 0.0f);
    c->color = Color::white;

    // A faint change below the threshold does not count; a strong one does.
    PaintStamp::Sphere s;
    s.position = {0, 0, 0};
    s.radius = 10;
    s.hardness = 1000;
    s.blend = PaintBlendMode::Replace;
    s.color = Color{0.05f, 0, 0, 0};
    PaintStamp::Apply(*pt, s);
    EXPECT_EQ(c->Count(), 0);
    s.color = Color{0.5f, 0, 0, 0};
    PaintStamp::Apply(*pt, s);
    EXPECT_EQ(c->Count(), 32 * 32);
    EXPECT_EQ(c->Ratio(), 1.0f);
    // Re-rendering the mask is followed (pixels changed, updateCount grew).
    for (auto& p : px) p.r = 0;
    mask->SetPixels32(px);
    mask->Apply();
    EXPECT_EQ(c->Total(), 0);
    // Mask alone again (left column open), no reference: the painted cells inside it.
    for (int y = 0; y < 64; ++y) px[size_t(y) * 64].r = 255;
    mask->SetPixels32(px);
    mask->Apply();
    c->texture.reset();
    EXPECT_EQ(c->Total(), 64);
    EXPECT_EQ(c->Count(), 64);
}

TEST_F(CounterTest, LayerGoneOrInactiveReadsZero) {
    PaintableTexture* pt = Layer(Quad(2, 2), 32, 32);
    GameObject* other = GameObject::Create("Counter");
    auto* c = other->AddComponent<ChangeCounter>();
    EXPECT_EQ(c->Ratio(), 0.0f);
    c->SetPaintableTexture(pt);
    EXPECT_GT(c->Total(), 0);
    pt->SetEnabled(false);
    EXPECT_EQ(c->Total(), 0);
    Object::DestroyImmediate(pt->gameObject());
    EXPECT_EQ(c->Total(), 0);
    EXPECT_EQ(c->Ratio(), 0.0f);
}

}  // namespace
}  // namespace painttest

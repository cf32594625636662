// Paintable layers, the texel map and the stamps: what lands where, undo, activation rules.
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintStamp.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "paint_test_support.h"

namespace painttest {
namespace {

// One placement of the plate and of a sphere on it. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct StampCase {
    const char* name;
    bool curved;
    Vector3 position, euler, scale;
    Vector2 centreUv;  // where on the surface the sphere sits
    float radius;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from PaintTest.
class SphereStampTest : public PaintTest, public ::testing::WithParamInterface<StampCase> {};

// Every texel whose surface point lies inside the sphere changes, and no other; with a mask,
// nothing changes where the mask is transparent.
TEST_P(SphereStampTest, PaintsExactlyTheTexelsWithinTheRadius) {
    const StampCase& c = GetParam();
    const int N = 96;
    Plate plate{12, c.curved ? 0.4f : 0.0f};
    PaintableTexture* pt = Layer(plate.Build(), N, N);
    pt->transform()->SetPosition(c.position);
    pt->transform()->SetRotation(Quaternion::Euler(c.euler));
    pt->transform()->SetLocalScale(c.scale);
    // Read only after position, rotation and scale are set; a matrix taken earlier would put the
    // expected texels in the wrong place.
    Matrix4x4 m = pt->transform()->localToWorldMatrix();
    auto world = [&](int x, int y) {
        // The half offset gives the texel's centre. The point comes from the plate's own surface
        // formula, not from the texel map, so the expectation is independent of the code that
        // paints.
        return m.MultiplyPoint3x4(plate.Surface((float(x) + 0.5f) / N, (float(y) + 0.5f) / N));
    };
    // The sphere is centred on a texel centre: u 0.7 gives column int(67.2) = 67.
    const Vector3 centre = world(int(c.centreUv.x * N), int(c.centreUv.y * N));

    for (bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "masked" : "unmasked");
        // Starting each pass from transparent black removes the previous pass's paint, so any red
        // found later was put there by this stamp.
        ASSERT_TRUE(pt->Replace(nullptr, Color{0, 0, 0, 0}));
        if (masked) {
            // Left half of the layer closed.
            auto mask = std::make_shared<Texture2D>(N, N);
            std::vector<Color32> px(size_t(N) * N, Color32{0, 0, 0, 255});
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N / 2; ++x) px[size_t(y) * N + size_t(x)].a = 0;
            mask->SetPixels32(px);
            pt->localMaskTexture = mask;
        } else {
            pt->localMaskTexture.reset();
        }
        PaintStamp::Sphere s;
        s.position = centre;
        s.radius = c.radius;
        // A high hardness keeps the soft rim thin, so texels just inside the radius still receive
        // enough red to be seen as changed.
        s.hardness = 200;
        s.color = Color::red;
        s.blend = PaintBlendMode::Replace;
        ASSERT_TRUE(PaintStamp::Apply(*pt, s));
        const auto px = Bytes(*pt);
        int inside = 0;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Distance in radii, measured in world space: 1 is the edge. The sphere stays
                // round there even when the layer is scaled unevenly, as in the third case.
                float t = (world(x, y) - centre).magnitude() / c.radius;
                // For a radius of 0.5 this skips a band of 0.001 units on either side of the edge,
                // where rounding could decide either way.
                if (std::fabs(t - 1) < 0.002f) continue;  // too close to the edge to call
                bool expected = t < 1 && !(masked && x < N / 2);
                // Four bytes per texel, red first.
                bool changed = px[(size_t(y) * N + size_t(x)) * 4 + 0] != 0;
                inside += expected;
                ASSERT_EQ(changed, expected) << x << "," << y << " t=" << t;
            }
        // Guards against an empty pass: if the sphere missed the plate, every texel would be
        // expected unchanged and the loop would prove nothing.
        EXPECT_GT(inside, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, SphereStampTest,
    ::testing::Values(
        StampCase{"Quad", false, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f}, 0.5f},
        StampCase{"CurvedPlate", true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.7f, 0.4f}, 0.45f},
        StampCase{"PlacedCurvedPlate",
                  true,
                  {3, -1, 2},
                  {20, 35, 10},
                  {2, 1.5f, 1},
                  {0.45f, 0.6f},
                  0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintTest, AlphaOverBlendsAndReplaceSetsAlpha) {
    PaintableTexture* pt = Layer(Quad(2, 2), 16, 16, Color{0, 0, 1, 1});
    PaintStamp::Sphere s;
    s.position = {0, 0, 0};
    s.radius = 5;  // everything, nearly full strength at the centre texels
    s.hardness = 1000;
    s.color = Color{1, 0, 0, 0.5f};
    ASSERT_TRUE(PaintStamp::Apply(*pt, s));
    Color32 c = pt->current()->GetPixel(8, 8);
    // Half red over opaque blue: 0.5 * 255 = 127.5 for each colour, give or take rounding, while
    // alpha stays full because the layer below is opaque.
    EXPECT_NEAR(c.r, 128, 1);
    EXPECT_NEAR(c.b, 127, 1);
    EXPECT_EQ(c.a, 255);
    s.blend = PaintBlendMode::Replace;
    ASSERT_TRUE(PaintStamp::Apply(*pt, s));
    c = pt->current()->GetPixel(8, 8);
    // Replace writes the stamp's colour and its alpha as they are, so blue disappears and alpha
    // drops to about 128.
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 128, 1);
}

TEST_F(PaintTest, UndoRestoresExactlyAndStatesAreCapped) {
    PaintableTexture* pt = Layer(Quad(2, 2), 64, 64, Color{0.2f, 0.4f, 0.6f, 0.8f});
    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.4f;
    sphere->color = Color{1, 0, 0, 0.7f};
    EXPECT_FALSE(pt->CanUndo());
    const auto original = Bytes(*pt);
    // StoreState comes before the paint it should undo, because Undo goes back to the state as it
    // was stored.
    pt->StoreState();
    ASSERT_EQ(sphere->Paint({0.1f, 0.1f, 0}), 1);
    const auto once = Bytes(*pt);
    ASSERT_NE(once, original);
    pt->StoreState();
    ASSERT_EQ(sphere->Paint({-0.3f, 0.2f, 0}), 1);
    // States come back in reverse order: first the content with one stamp, then the original. The
    // comparison covers every byte, so not even a rounding step is allowed.
    ASSERT_TRUE(pt->Undo());
    EXPECT_EQ(Bytes(*pt), once);
    ASSERT_TRUE(pt->Undo());
    EXPECT_EQ(Bytes(*pt), original);
    EXPECT_FALSE(pt->CanUndo());
    // With nothing stored, Undo reports false and changes nothing that a caller would have to
    // handle.
    EXPECT_FALSE(pt->Undo());

    // Stores three states more than the cap; the count has to stop at kMaxStates instead of
    // growing with every stroke.
    for (int i = 0; i < PaintableTexture::kMaxStates + 3; ++i) {
        pt->StoreState();
        sphere->Paint({-0.8f + 0.1f * float(i), 0, 0});
    }
    EXPECT_EQ(pt->stateCount(), PaintableTexture::kMaxStates);
    pt->ClearStates();
    EXPECT_FALSE(pt->CanUndo());
}

TEST_F(PaintTest, SourceAppliesAtActivationWhilePaintIsKept) {
    auto a = Solid(8, 8, {255, 0, 0, 255});
    auto b = Solid(8, 8, {0, 255, 0, 255});
    auto c = Solid(8, 8, {0, 0, 255, 255});
    PaintableTexture* pt = Layer(Quad(2, 2), 8, 8, Color::white);
    pt->SetSource(a);  // not painted yet: follows the source at once
    EXPECT_EQ(Color32(pt->current()->GetPixel(0, 0)), (Color32{255, 0, 0, 255}));
    // The renderer's own material shows the live content; the shared asset is untouched.
    Renderer* r = pt->renderer();
    EXPECT_EQ(r->material()->mainTexture(), pt->current());
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), pt->current());  // material() instanced it

    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.3f;
    sphere->hardness = 100;
    sphere->color = Color::white;
    sphere->blendMode = PaintBlendMode::Replace;
    ASSERT_EQ(sphere->Paint({0, 0, 0}), 1);
    pt->SetSource(b);  // painted: the paint stays
    // Texel (4, 4) is centred at (0.125, 0.125), about 0.18 from the stamp's centre and so within
    // its radius of 0.3. The corner texel below was never painted, yet it stays red too: the new
    // source is held back for the whole layer, not just for the painted part.
    EXPECT_EQ(Color32(pt->current()->GetPixel(4, 4)), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Color32(pt->current()->GetPixel(0, 0)), (Color32{255, 0, 0, 255}));

    // Disabling drops the activation. Enabling then builds the content from source b, so the white
    // paint is gone and the texel reads green.
    pt->SetEnabled(false);
    EXPECT_FALSE(pt->IsActivated());
    pt->SetEnabled(true);  // activated again: made from the source as it is now
    ASSERT_TRUE(pt->IsActivated());
    EXPECT_EQ(Color32(pt->current()->GetPixel(4, 4)), (Color32{0, 255, 0, 255}));

    ASSERT_EQ(sphere->Paint({0, 0, 0}), 1);
    ASSERT_TRUE(pt->Replace(c));  // explicit swap, paint or not
    EXPECT_EQ(Color32(pt->current()->GetPixel(4, 4)), (Color32{0, 0, 255, 255}));
    EXPECT_FALSE(pt->painted());
    // Replace may swap the texture object, so the material must be pointed at the new one or the
    // renderer would show old content.
    EXPECT_EQ(r->material()->mainTexture(), pt->current());
}

TEST_F(PaintTest, SourcesMayBeRenderTexturesOrTheContentItself) {
    auto rt = std::make_shared<RenderTexture>(16, 16, 0);
    rt->Clear(false, true, Color{0, 0, 1, 1});
    PaintableTexture* pt = Layer(Quad(2, 2), 8, 8, Color::white);
    pt->SetSource(rt);  // resampled to the layer's size
    EXPECT_EQ(Color32(pt->current()->GetPixel(3, 3)), (Color32{0, 0, 255, 255}));

    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.3f;
    sphere->hardness = 100;
    sphere->color = Color::red;
    sphere->blendMode = PaintBlendMode::Replace;
    sphere->Paint({0, 0, 0});
    // Kept as bytes, because the layer's texture object is about to change.
    const auto painted = Bytes(*pt);
    // The material's texture (the content) taken as the new start: same pixels, a new texture.
    auto own = pt->renderer()->material()->mainTexture();
    ASSERT_EQ(own, pt->current());
    ASSERT_TRUE(pt->Replace(own));
    // The layer must not keep using the texture it was handed: own is still held here, and later
    // strokes would otherwise show up in it.
    EXPECT_NE(pt->current(), own);
    EXPECT_EQ(Bytes(*pt), painted);
    EXPECT_FALSE(pt->painted());
}

TEST_F(PaintTest, FieldsSetAfterAddComponentAreHonoured) {
    GameObject* go = GameObject::Create("Runtime");
    go->AddComponent<MeshFilter>()->SetSharedMesh(Quad(1, 1));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>(Shader::Find("Unlit/Texture")));
    auto* pt = go->AddComponent<PaintableTexture>();
    // Activation waits for Start so that the source and colour set below still take effect.
    EXPECT_FALSE(pt->IsActivated());  // waits for Start
    pt->SetSource(Solid(4, 2, {10, 20, 30, 40}));
    pt->SetColor(Color{1, 1, 1, 0.5f});
    Lifecycle::RunStarts();
    ASSERT_TRUE(pt->IsActivated());
    // No width or height was set, so the layer takes the source's 4 x 2.
    EXPECT_EQ(pt->contentWidth(), 4);
    EXPECT_EQ(pt->contentHeight(), 2);
    // The layer colour multiplies the source: alpha 40 * 0.5 = 20, with the other channels
    // unchanged.
    EXPECT_EQ(Color32(pt->current()->GetPixel(1, 1)), (Color32{10, 20, 30, 20}));
}

TEST_F(PaintTest, ReadableCopyIsIndependent) {
    PaintableTexture* pt = Layer(Quad(2, 2), 32, 32, Color::green);
    auto copy = pt->GetReadableCopy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, pt->current());
    EXPECT_EQ(Bytes(*pt), std::vector<uint8_t>(std::as_const(*copy).GetRawTextureData().begin(),
                                               std::as_const(*copy).GetRawTextureData().end()));
    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->color = Color::red;
    sphere->Paint({0, 0, 0});
    // The live layer was painted red at this spot; the copy has to stay green.
    EXPECT_EQ(Color32(copy->GetPixel(16, 16)), (Color32{0, 255, 0, 255}));
}

TEST_F(PaintTest, LayerFilterAndGroupChooseTheLayers) {
    PaintableTexture* a = Layer(Quad(2, 2), 16, 16, Color::black, "A");
    PaintableTexture* b = Layer(Quad(2, 2), 16, 16, Color::black, "B");
    b->gameObject()->SetLayer(9);
    PaintableTexture* far = Layer(Quad(2, 2), 16, 16, Color::black, "Far");
    far->transform()->SetPosition({10, 0, 0});
    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.5f;
    // One bit per layer number. A and B lie in the same place, so only this filter keeps the
    // sphere off A.
    sphere->layers = 1 << 9;
    EXPECT_EQ(sphere->Paint({0, 0, 0}), 1);
    EXPECT_FALSE(a->painted());
    EXPECT_TRUE(b->painted());
    sphere->layers = ~0;
    // All layer numbers pass now, but none of these layers is in group 2, so nothing is painted
    // and the count is 0.
    sphere->group = 2;
    EXPECT_EQ(sphere->Paint({0, 0, 0}), 0);
    EXPECT_FALSE(far->painted());
}

TEST_F(PaintTest, DecalRandomTextureComesFromItsList) {
    PaintableTexture* pt = Layer(Quad(2, 2), 32, 32);
    std::vector<std::shared_ptr<Texture>> list = {Solid(4, 4, {255, 0, 0, 255}),
                                                  Solid(8, 4, {0, 255, 0, 255}),
                                                  Solid(4, 8, {0, 0, 255, 255})};
    PaintDecal* decal = GameObject::Create("Decal")->AddComponent<PaintDecal>();
    decal->texture = Solid(4, 4, {255, 255, 255, 255});  // not used while the list has entries
    decal->randomTextures = list;
    decal->radius = 0.2f;
    std::set<const Texture*> used;
    // The seed picks the entry; 30 seeds are tried so that all three textures come up.
    for (int seed = 0; seed < 30; ++seed) {
        decal->Stamp({0, 0, 0}, Quaternion::identity, 1, seed);
        ASSERT_TRUE(decal->lastTexture());
        bool listed = false;
        // Compares texture identity, not pixels.
        for (const auto& t : list) listed |= t == decal->lastTexture();
        EXPECT_TRUE(listed);
        used.insert(decal->lastTexture().get());
    }
    // Every texture used was in the list, so equal sizes mean that each entry was used.
    EXPECT_EQ(used.size(), list.size());
    EXPECT_TRUE(pt->painted());
}

TEST_F(PaintTest, DecalStampsItsShapeInsideItsBox) {
    PaintableTexture* pt = Layer(Quad(2, 2), 64, 64);
    // Left half of the shape transparent, right half green.
    auto shape = std::make_shared<Texture2D>(2, 1);
    shape->SetPixels32(std::vector<Color32>{{0, 0, 0, 0}, {0, 255, 0, 255}});
    // Point filtering keeps a hard edge between the two texels; with smoothing, the transparent
    // and green halves would mix.
    shape->filterMode = FilterMode::Point;
    PaintDecal* decal = GameObject::Create("Decal")->AddComponent<PaintDecal>();
    decal->texture = shape;
    // The radius is half the height, and the width follows the 2 x 1 shape: 0.5 high and 1 wide.
    decal->radius = 0.25f;  // 1 x 0.5 world units
    // The depth is centred on the decal: from z = -0.5, a depth of 1.2 reaches 0.6 forward and
    // passes the quad at z = 0. The 0.8 used at the end reaches only 0.4.
    decal->depth = 1.2f;
    decal->transform()->SetPosition({0, 0, -0.5f});
    decal->transform()->SetRotation(Quaternion::identity);  // projects along +z onto the quad
    ASSERT_EQ(decal->StampHere(), 1);
    auto at = [&](float wx, float wy) {
        // Maps world -1..1 to texels 0..64: x 0.25 gives column 40.
        return Color32(pt->current()->GetPixel(int((wx + 1) * 32), int((wy + 1) * 32)));
    };
    EXPECT_EQ(at(0.25f, 0.0f), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(-0.25f, 0.0f).a, 0);
    EXPECT_EQ(at(0.25f, 0.4f).a, 0);  // above the box
    EXPECT_EQ(at(0.7f, 0.0f).a, 0);   // right of it
    ASSERT_TRUE(pt->Replace(nullptr, Color{0, 0, 0, 0}));
    decal->depth = 0.8f;  // too shallow to reach the quad
    EXPECT_EQ(decal->StampHere(), 0);
}

TEST_F(PaintTest, DecalPreviewShowsForItsFrameOnlyAndKeepsTheContent) {
    PaintableTexture* pt = Layer(Quad(2, 2), 32, 32);
    auto* renderer = pt->gameObject()->GetComponent<MeshRenderer>();
    // Asks the material again on each call, because a preview swaps the texture it shows.
    auto shown = [&] { return renderer->material()->GetTexture("_MainTex"); };
    PaintDecal* decal = GameObject::Create("Decal")->AddComponent<PaintDecal>();
    decal->texture = Solid(4, 4, {0, 255, 0, 255});
    decal->radius = 0.5f;
    const std::vector<uint8_t> before = Bytes(*pt);
    Time::BeginFrame(1.0f / 60.0f);
    // The leading true asks for a preview, so the stamp shows on the renderer but is not written
    // to the layer.
    decal->HandleHitPoint(true, 0, 1, 0, {0, 0, -0.2f}, Quaternion::identity);
    // The renderer shows the sticker; the content, its paint flag and undo are untouched.
    ASSERT_TRUE(pt->showingPreview());
    ASSERT_NE(shown(), pt->current());
    auto* preview = dynamic_cast<Texture2D*>(shown().get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(Color32(preview->GetPixel(16, 16)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Bytes(*pt), before);
    EXPECT_FALSE(pt->painted());
    // Drawn again the next frame it stays; a frame without it shows the content again.
    Time::BeginFrame(1.0f / 60.0f);
    Lifecycle::Update();
    decal->HandleHitPoint(true, 0, 1, 0, {0, 0, -0.2f}, Quaternion::identity);
    EXPECT_TRUE(pt->showingPreview());
    // No preview is drawn in this frame, so Update has to put the content back on the material.
    Time::BeginFrame(1.0f / 60.0f);
    Lifecycle::Update();
    EXPECT_FALSE(pt->showingPreview());
    EXPECT_EQ(shown(), pt->current());
    // A stamp for good lands in the content.
    EXPECT_EQ(decal->Stamp({0, 0, -0.2f}, Quaternion::identity), 1);
    EXPECT_TRUE(pt->painted());
    EXPECT_EQ(Color32(pt->current()->GetPixel(16, 16)), (Color32{0, 255, 0, 255}));
}

TEST_F(PaintTest, GradualFadeArrivesAndThenCostsNothing) {
    auto target = Solid(16, 16, {200, 100, 50, 255});
    PaintableTexture* pt = Layer(Quad(2, 2), 16, 16, Color::black);
    auto* fade = pt->gameObject()->AddComponent<GradualFade>();
    fade->blendTexture = target;
    fade->rate = 4;
    // A single step must land strictly between black and the target, which shows a gradual fade
    // and not a jump.
    fade->Step(0.1f);
    Color32 mid = pt->current()->GetPixel(3, 3);
    EXPECT_GT(mid.r, 0);
    EXPECT_LT(mid.r, 200);
    // The limit of 200 steps makes a fade that never finishes fail the check below instead of
    // hanging the run.
    for (int i = 0; i < 200 && fade->pending() > 0; ++i) fade->Step(0.1f);
    EXPECT_EQ(fade->pending(), 0u);
    // The colour has to match exactly: with 8-bit channels, shrinking steps could round to nothing
    // and stall just short of the target.
    EXPECT_EQ(Color32(pt->current()->GetPixel(3, 3)), (Color32{200, 100, 50, 255}));
    // Paint afterwards is faded out again.
    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    sphere->radius = 0.3f;
    sphere->color = Color::white;
    sphere->blendMode = PaintBlendMode::Replace;
    sphere->Paint({0, 0, 0});
    fade->Step(0.01f);
    EXPECT_GT(fade->pending(), 0u);
    // The stamp covers only about 18 of the layer's 256 texels, so a small pending count shows
    // that the fade takes up just the repainted part again.
    EXPECT_LT(fade->pending(), 100u);
}

TEST_F(PaintTest, UnpaintableInputIsAnErrorNotACrash) {
    std::vector<LogRecord> errors;
    // The hook writes into a local vector, so it has to be removed before the test returns. The
    // checks up to that point are EXPECTs, because a failing ASSERT would return early and leave
    // the hook and the muted printing in place.
    Log::SetCaptureHook([&](const LogRecord& r) {
        if (r.level >= LogLevel::Error) errors.push_back(r);
    });
    Log::SetPrintEnabled(false);

    auto noUv = std::make_shared<Mesh>("NoUv");
    noUv->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    noUv->SetTriangles({0, 1, 2});
    EXPECT_EQ(SurfaceMap::Build(*noUv, 16, 16), nullptr);
    PaintableTexture* pt = Layer(noUv, 16, 16);
    PaintSphere* sphere = GameObject::Create("Brush")->AddComponent<PaintSphere>();
    EXPECT_EQ(sphere->Paint({0, 0, 0}), 0);
    // A second stroke on the same layer must be turned down just like the first.
    EXPECT_EQ(sphere->Paint({0, 0, 0}), 0);
    EXPECT_FALSE(pt->painted());

    EXPECT_EQ(SurfaceMap::Build(*Quad(1, 1), 0, 16), nullptr);
    EXPECT_EQ(SurfaceMap::Build(*Quad(1, 1), 16, -1), nullptr);
    EXPECT_EQ(SurfaceMap::Build(Mesh("Empty"), 16, 16), nullptr);

    GameObject* go = GameObject::Create("NoSize");
    go->AddComponent<MeshFilter>()->SetSharedMesh(Quad(1, 1));
    auto* sized = go->AddComponent<PaintableTexture>();
    EXPECT_FALSE(sized->Activate());  // no size, no source
    sized->SetSource(std::make_shared<Texture2D>(1, 1));
    // A source alone would be enough to give a size, but an explicit width this large is refused.
    sized->width = 100000;
    EXPECT_FALSE(sized->Activate());
    // On a layer that never activated, these calls return null and false instead of touching
    // content that does not exist.
    EXPECT_EQ(sized->GetReadableCopy(), nullptr);
    EXPECT_FALSE(sized->Undo());

    Log::SetCaptureHook(nullptr);
    Log::SetPrintEnabled(true);
    // Refusals must be logged as errors and not pass silently; the count is a lower bound, so
    // extra messages do no harm.
    EXPECT_GE(errors.size(), 5u);
}

}  // namespace
}  // namespace painttest

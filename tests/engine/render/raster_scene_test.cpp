// Small scenes drawn through cameras, renderers and materials, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/FrameStages.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "raster_test_support.h"

namespace rastertest {
namespace {

// Pixels are compared for exact equality, so the scenes use colours whose channels are 0 or 255
// and need no tolerance.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Four different colours let a probe tell a flipped or transposed texture from a correct one:
// exchanging rows and columns, for instance, would swap green and blue.
std::shared_ptr<Texture2D> Checker2x2() {
    // Row 0 is the bottom: red, green / blue, white.
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixels32(std::vector<Color32>{kRed, kGreen, kBlue, kWhite});
    // Point filtering keeps each texel a block of one pure colour. Bilinear filtering would blend
    // neighbours near the texel borders, and exact comparisons there would fail.
    t->filterMode = FilterMode::Point;
    t->wrapMode = TextureWrapMode::Clamp;
    t->Apply();
    return t;
}

TEST_F(SceneTest, TexturedQuadLandsOnExpectedPixels) {
    // A white material colour leaves the texels unchanged, so the probes can expect the texture's
    // own colours.
    auto mat = Unlit(Color::white);
    mat->SetMainTexture(Checker2x2());
    AddQuad("Quad", {0, 0, 0}, 8, 8, mat);
    camera->Render();
    // The quad covers pixels 4..11 on both axes; each texel a 4 x 4 block.
    struct Probe {
        int x, y;
        Color32 expected;
    };
    // The first eight probes sit at opposite corners of the four texel blocks, so a shift by one
    // pixel shows. The last four lie one pixel outside the left, right, bottom and top edges.
    const Probe probes[] = {{4, 4, kRed},   {7, 7, kRed},    {8, 4, kGreen}, {11, 7, kGreen},
                            {4, 8, kBlue},  {7, 11, kBlue},  {8, 8, kWhite}, {11, 11, kWhite},
                            {3, 4, kBlack}, {12, 8, kBlack}, {8, 3, kBlack}, {8, 12, kBlack}};
    for (const Probe& p : probes) EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

// A camera redraws only the rows whose draws changed since its last frame; whatever changed
// (a texture's texels, a material, a transform, a renderer switched off, the target written
// over), the frame shows it.
TEST_F(SceneTest, FramesKeptFromTheLastOneShowEveryChange) {
    // Wide and low, so the frame has several tiles of a few rows.
    constexpr int kW = 2048, kH = 64;
    auto wide = std::make_shared<RenderTexture>(kW, kH, 24);
    camera->targetTexture = wide;
    // Half of 64 rows keeps one world unit to one pixel, as in the fixture. The row of a world y
    // is y + 32, so the quad at y = 24 with height 8 spans 20..28 in the world and rows 52..59
    // here.
    camera->orthographicSize = kH / 2.0f;
    // The check must not disturb the frame it looks at: if reading counted as a write, the
    // following frame would have a reason to redraw and the kept rows would go untested.
    const auto pixel = [&](int x, int y) {
        const auto px = wide->colorPixels();  // reading does not count as a write
        const uint8_t* p = &px[(size_t(y) * kW + x) * 4];
        return Color32{p[0], p[1], p[2], p[3]};
    };
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixels32(std::vector<Color32>{kRed});
    tex->Apply();
    auto textured = Unlit(Color::white);
    textured->SetMainTexture(tex);
    MeshRenderer* top = AddQuad("Top", {0, 24, 0}, 16, 8, textured);  // rows 52..59
    auto plain = Unlit(Color::green);
    MeshRenderer* bottom = AddQuad("Bottom", {0, -24, 0}, 16, 8, plain);  // rows 4..11
    const int cx = kW / 2;
    // The second frame has nothing new to draw, so the colours below must also survive a frame in
    // which nothing changed.
    for (int frame = 0; frame < 2; ++frame) RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 55), kRed);
    EXPECT_EQ(pixel(cx, 8), kGreen);

    // The texture object, the material and the renderer stay the same here. Only the texel
    // contents differ, so the change has to be noticed through the texture itself.
    tex->SetPixels32(std::vector<Color32>{kBlue});
    tex->Apply();
    RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 55), kBlue);

    plain->SetColor(Color::white);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 8), kWhite);

    // A move affects two places: the old rows 4..11 must go back to the background and the new
    // rows must show the quad. The centre y = -4 maps to 28, hence 24..31.
    bottom->transform()->SetPosition({0, -4, 0});  // rows 24..31
    RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 8), kBlack);
    EXPECT_EQ(pixel(cx, 28), kWhite);

    top->SetEnabled(false);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 55), kBlack);

    // Nothing in the scene changes this time; only the target's bytes do. The three probes cover a
    // quad that is still there, the place of the disabled one, and a corner no quad has touched.
    std::fill(wide->colorBuffer().begin(), wide->colorBuffer().end(), uint8_t{77});
    RenderPipeline::RenderFrame();
    EXPECT_EQ(pixel(cx, 28), kWhite);
    EXPECT_EQ(pixel(cx, 55), kBlack);
    EXPECT_EQ(pixel(3, 3), kBlack);
}

TEST_F(SceneTest, ViewportRectAndCameraDepthOrder) {
    // A second camera on the same target, drawn after the first (higher depth), over its left
    // half only, clearing to blue.
    AddQuad("Quad", {0, 0, 0}, 16, 16, Unlit(Color::red));
    GameObject* go = GameObject::Create("Second");
    go->transform()->SetPosition({0, 0, -10});
    Camera* second = go->AddComponent<Camera>();
    second->orthographic = true;
    second->orthographicSize = 8;
    second->clearFlags = CameraClearFlags::SolidColor;
    second->backgroundColor = Color::blue;
    // An empty culling mask makes this camera draw no objects, so its blue clear is all it
    // contributes. The rect limits that to columns 0..7: column 2 turns blue while column 13 keeps
    // the first camera's red.
    second->cullingMask = 0;
    second->rect = Rect{0, 0, 0.5f, 1};
    second->targetTexture = target;
    second->depth = 1;
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(2, 8), kBlue);
    EXPECT_EQ(Pixel(13, 8), kRed);
    // Order follows depth and not creation. The full-screen camera now clears and draws last,
    // which wipes the blue half and puts the red quad back at column 2.
    second->depth = -1;  // now drawn first, then overdrawn by the full-screen camera
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(2, 8), kRed);
}

// A camera's work is wasted when a later camera on the same target replaces every pixel of it. The
// test records which cameras run their hooks and expects the first one to be skipped in exactly
// those cases.
TEST_F(SceneTest, CameraClearedOverByALaterFullScreenCameraIsNotDrawn) {
    AddQuad("Quad", {0, 0, 0}, 16, 16, Unlit(Color::red));
    GameObject* go = GameObject::Create("Later");
    go->transform()->SetPosition({0, 0, -10});
    Camera* later = go->AddComponent<Camera>();
    later->orthographic = true;
    later->orthographicSize = 8;
    later->backgroundColor = Color::blue;
    later->targetTexture = target;
    later->depth = 1;
    std::vector<std::string> drawn;
    const int hook = RenderPipeline::AddCameraHook(
        [&](Camera& c, RenderContext&) { drawn.push_back(c.gameObject()->name); });
    struct Case {
        CameraClearFlags clear;
        Rect rect;
        bool firstDrawn;
    };
    // Solid colour and skybox clears over the full rect replace all earlier colour, so the first
    // camera can be left out. Depth and Nothing keep the earlier colour, and a half-width rect
    // leaves the right half visible, so there it must be drawn.
    const Case cases[] = {
        {CameraClearFlags::SolidColor, Rect{0, 0, 1, 1}, false},
        {CameraClearFlags::Skybox, Rect{0, 0, 1, 1}, false},
        {CameraClearFlags::Depth, Rect{0, 0, 1, 1}, true},
        {CameraClearFlags::Nothing, Rect{0, 0, 1, 1}, true},
        {CameraClearFlags::SolidColor, Rect{0, 0, 0.5f, 1}, true},
    };
    for (const Case& c : cases) {
        later->clearFlags = c.clear;
        later->rect = c.rect;
        // The list gathers names over frames, so it is emptied before each case; otherwise the
        // count of one for "Later" would fail from the second case on.
        drawn.clear();
        RenderPipeline::RenderFrame();
        const bool firstDrawn = std::count(drawn.begin(), drawn.end(), camera->gameObject()->name);
        EXPECT_EQ(firstDrawn, c.firstDrawn) << int(c.clear) << " " << c.rect.width;
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Later"), 1);
    }
    // A camera on another target is never hidden by it.
    later->targetTexture = nullptr;
    later->clearFlags = CameraClearFlags::SolidColor;
    later->rect = Rect{0, 0, 1, 1};
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(8, 8), kRed);
    // The hook captures the local list by reference, so it has to be removed before this function
    // returns.
    RenderPipeline::RemoveHook(hook);
}

// The camera stands at z = -10, so red at z = 0 is 10 units away and green at z = 5 is 15. Red
// covers columns 2..9 and green 6..13. Column 8 therefore lies in the overlap, while 3 and 12 each
// belong to one quad only.
TEST_F(SceneTest, DepthOrderOfOverlappingQuads) {
    // Near red quad on the left, far green quad on the right; they overlap in the middle.
    struct Case {
        const char* name;
        bool greenFirst;  // creation order must not matter
        bool nearZWrite;
        Color32 overlap;
    };
    const Case cases[] = {
        {"near wins", false, true, kRed},
        {"near wins, created last", true, true, kRed},
        {"near without depth write loses to the later far quad", false, false, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lifecycle::DestroyAll();
        // A fresh scene for each case: the call replaces the target and also the camera pointer,
        // which must not be used between the destruction above and this line.
        SetUp();
        auto red = Unlit(Color::red);
        // Without a depth write the red quad leaves the cleared depth behind, so the green quad
        // drawn after it passes the depth test although it is farther away.
        if (!c.nearZWrite) red->SetInt("_ZWrite", 0);
        if (c.greenFirst) AddQuad("Far", {2, 0, 5}, 8, 8, Unlit(Color::green));
        AddQuad("Near", {-2, 0, 0}, 8, 8, red);
        if (!c.greenFirst) AddQuad("Far", {2, 0, 5}, 8, 8, Unlit(Color::green));
        camera->Render();
        EXPECT_EQ(Pixel(8, 8), c.overlap);
        EXPECT_EQ(Pixel(3, 8), kRed);
        EXPECT_EQ(Pixel(12, 8), kGreen);
    }
}

// The target must hold straight colour, not colour already multiplied by alpha. Blending all four
// channels by source alpha over a clear background would give red 128 and alpha 64 instead of 255
// and 128, since 0.5 * 0.5 * 255 is about 64.
TEST_F(SceneTest, TransparentClearGivesAlphaZeroWhereNothingIsDrawn) {
    camera->backgroundColor = Color::clear;
    auto sprite = Unlit(Color{1, 0, 0, 0.5f}, "Sprites/Default");
    // The two quads split the target: this one fills columns 0..7 and the opaque one 8..15. Half
    // alpha is 127.5 of 255, which is stored as 128.
    AddQuad("Half", {-4, 0, 0}, 8, 16, sprite);
    AddQuad("Solid", {4, 0, 0}, 8, 16, Unlit(Color::green, "Standard"));
    camera->Render();
    EXPECT_EQ(Pixel(2, 2), (Color32{255, 0, 0, 128}));  // straight colour, half alpha
    EXPECT_EQ(Pixel(12, 2).a, 255);
    // Nothing drawn at all: every pixel transparent.
    Lifecycle::DestroyAll();
    SetUp();
    camera->backgroundColor = Color::clear;
    camera->Render();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(Pixel(x, y).a, 0);
}

TEST_F(SceneTest, RenderTextureReadBackEqualsWhatWasDrawn) {
    auto mat = Unlit(Color::white);
    mat->SetMainTexture(Checker2x2());
    // Width 10 about x = 1 gives columns 4..13, and height 6 about y = -2 gives rows 3..8. That is
    // 10 * 6 = 60 pixels, the count expected at the end.
    AddQuad("Quad", {1, -2, 0}, 10, 6, mat);
    camera->Render();
    // ReadPixels takes its source from the active render texture, so the target has to be made
    // active first. TearDown resets this pointer.
    RenderTexture::active = target.get();
    Texture2D read(W, H);
    read.ReadPixels(Rect{0, 0, float(W), float(H)}, 0, 0);
    read.Apply();
    const std::vector<Color32> px = read.GetPixels32();
    // Both counters add up booleans. Counting the drawn pixels as well keeps two blank images from
    // passing as equal; it works because none of the four texel colours is black.
    int differing = 0, drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            differing += px[y * W + x] != Pixel(x, y);
            drawn += Pixel(x, y) != kBlack;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(drawn, 60);
}

TEST_F(SceneTest, CullingMaskExcludesLayer) {
    MeshRenderer* r = AddQuad("Quad", {0, 0, 0}, 4, 4, Unlit(Color::red));
    // The mask holds one bit per layer, so layer 8 is tested with 1 << 8. The first mask has every
    // bit but that one, the second has that one alone.
    r->gameObject()->SetLayer(8);
    camera->cullingMask = ~(1 << 8);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kBlack);
    camera->cullingMask = 1 << 8;
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kRed);
    // Disabled renderers and inactive objects are not drawn either.
    r->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kBlack);
    // The renderer is switched on again before its object is deactivated, so the black pixel that
    // follows can only come from the inactive object.
    r->SetEnabled(true);
    r->gameObject()->SetActive(false);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kBlack);
}

// Both sprites lie at z = 0, so distance to the camera cannot decide the overlap. The sorting
// layer is compared first, by its position in the list, and the order within the layer counts only
// when the layers are equal.
TEST_F(SceneTest, SortingLayerAndOrderDecideBetweenSprites) {
    // The list runs from back to front. It is shared by all tests, which is why the fixture resets
    // it before and after each one.
    SortingLayer::SetLayers({"Background", "Default", "Front"});
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->SetPixels32(std::vector<Color32>(16, kWhite));
    tex->Apply();
    // The last argument is texels per world unit, so 4 texels at 0.5 make 8 units.
    auto sprite = Sprite::Create(tex, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 0.5f);  // 8 x 8 units
    // The white texels take on the renderer's colour. At x = -2 a sprite covers columns 2..9 and
    // at x = 2 it covers 6..13, so column 8 is shared.
    auto make = [&](const char* name, Color c, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->color = c;
        return sr;
    };
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        const char* greenLayer;
        int greenOrder;
        Color32 overlap;
    };
    // The third case separates the two rules: red has the lower order, -5 against 10, yet wins
    // because "Front" comes after "Default". The fourth is the reverse, where order 5 does not
    // help a sprite in "Background".
    const Case cases[] = {
        {"higher order on top", "Default", 1, "Default", 0, kRed},
        {"lower order below", "Default", -1, "Default", 0, kGreen},
        {"later layer beats order", "Front", -5, "Default", 10, kRed},
        {"earlier layer below", "Background", 5, "Default", 0, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* red = make("Red", Color::red, -2);
        SpriteRenderer* green = make("Green", Color::green, 2);
        red->SetSortingLayerName(c.redLayer);
        red->SetSortingOrder(c.redOrder);
        green->SetSortingLayerName(c.greenLayer);
        green->SetSortingOrder(c.greenOrder);
        camera->Render();
        EXPECT_EQ(Pixel(8, 8), c.overlap);
        EXPECT_EQ(Pixel(3, 8), kRed);
        EXPECT_EQ(Pixel(12, 8), kGreen);
        // The camera and target are kept from case to case, so the sprites must be gone at once;
        // leftovers would be drawn in the next frame.
        Object::DestroyImmediate(red->gameObject());
        Object::DestroyImmediate(green->gameObject());
    }
}

TEST_F(SceneTest, SpriteFlipAndPivot) {
    // 2 x 1 sprite texture: red | green, pivot at its left edge, 1 texel = 4 units.
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixels32(std::vector<Color32>{kRed, kGreen});
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    GameObject* go = GameObject::Create("S");
    auto* sr = go->AddComponent<SpriteRenderer>();
    // With a quarter texel per unit the sprite is 8 units wide and starts at the origin, which is
    // column 8. Red fills columns 8..11 and green 12..15. After the flip red fills 4..7 and green
    // 0..3.
    sr->SetSprite(Sprite::Create(tex, Rect{0, 0, 2, 1}, {0, 0.5f}, 0.25f));
    camera->Render();
    EXPECT_EQ(Pixel(9, 8), kRed);
    EXPECT_EQ(Pixel(14, 8), kGreen);
    EXPECT_EQ(Pixel(6, 8), kBlack);
    sr->flipX = true;  // mirrored about the pivot: now to the left of the origin
    camera->Render();
    EXPECT_EQ(Pixel(6, 8), kRed);
    EXPECT_EQ(Pixel(1, 8), kGreen);
    EXPECT_EQ(Pixel(9, 8), kBlack);
}

TEST_F(SceneTest, BlendShapeWeightsChangeTheDrawnMesh) {
    auto mesh = Quad(4, 4);
    // The shape moves the right edge 4 units further right.
    mesh->AddBlendShape("Stretch", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}});
    GameObject* go = GameObject::Create("Skinned");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(mesh);
    smr->SetSharedMaterial(Unlit(Color::red));
    // Counts the red pixels in one row through the middle, which equals the width of the drawn
    // mesh in world units.
    auto covered = [&] {
        camera->Render();
        int n = 0;
        for (int x = 0; x < W; ++x) n += Pixel(x, 8) == kRed;
        return n;
    };
    EXPECT_EQ(covered(), 4);
    // Weights are percentages. At 100 the right edge moves from x = 2 to 6, and the width from 4
    // to 8. At 50 it moves by half the offset, to x = 4, which gives a width of 6.
    smr->SetBlendShapeWeight(0, 100);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(covered(), 8);
    smr->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(covered(), 6);
    // Baking writes the deformed vertices into a separate mesh at the current weight of 50, so
    // vertex 2 is at 2 + 0.5 * 4 = 4 there.
    Mesh baked;
    smr->BakeMesh(baked);
    EXPECT_FLOAT_EQ(baked.vertices()[2].x, 4.0f);
    EXPECT_FLOAT_EQ(mesh->vertices()[2].x, 2.0f);  // the shared mesh is untouched
    // A bad index is refused without touching the weights.
    smr->SetBlendShapeWeight(3, 100);
    EXPECT_EQ(smr->GetBlendShapeWeight(3), 0.0f);
    // The width is still that of weight 50, which shows that the refused call left the valid
    // weight alone.
    EXPECT_EQ(covered(), 6);
}

TEST_F(SceneTest, LitShaderFollowsTheLight) {
    // Facing the camera (normal -z); a light shining along +z lights it fully, one from behind
    // leaves only the ambient term.
    AddQuad("Lit", {0, 0, 0}, 16, 16, Unlit(Color::white, "Standard"));
    GameObject* lightObject = GameObject::Create("Light");
    Light* light = lightObject->AddComponent<Light>();
    light->intensity = 0.5f;
    // The forward axis is the direction in which the light travels. Against a normal of -z this
    // gives the full 0.5 of the intensity on top of the ambient term.
    lightObject->transform()->SetForward({0, 0, 1});
    camera->Render();
    const int front = Pixel(8, 8).r;
    lightObject->transform()->SetForward({0, 0, -1});
    camera->Render();
    const int back = Pixel(8, 8).r;
    // The ambient value is read from the settings, so the test holds when their default changes.
    // The tolerance of one leaves room for rounding to a byte.
    EXPECT_NEAR(front, Color32::ToByte(RenderSettings::ambientLight.r + 0.5f), 1);
    EXPECT_NEAR(back, Color32::ToByte(RenderSettings::ambientLight.r), 1);
}

TEST_F(SceneTest, HooksDrawIntoTheCameraTargetAfterTheScene) {
    AddQuad("Quad", {0, 0, 0}, 16, 16, Unlit(Color::red));
    int calls = 0;
    const int id = RenderPipeline::AddCameraHook([&](Camera& cam, RenderContext& ctx) {
        ++calls;
        EXPECT_EQ(&cam, camera);
        // A clip-space triangle over the lower-left corner, no depth test.
        RasterVertex v[3];
        // The values are position x, y, z, w, then u, v, then r, g, b, a, so the triangle is blue.
        // In pixels its corners are (0, 0), (0, 8) and (8, 0), which takes in pixel (1, 1) and
        // leaves (12, 12) red.
        v[0] = {-1, -1, 0, 1, 0, 0, 0, 0, 1, 1};
        v[1] = {-1, 0, 0, 1, 0, 0, 0, 0, 1, 1};
        v[2] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 1};
        const uint32_t idx[3] = {0, 1, 2};
        ctx.DrawTriangles(v, 3, idx, 3, nullptr);
    });
    camera->Render();
    // The hook refers to a local counter and must not outlive this test. The second render below
    // confirms that it no longer runs.
    RenderPipeline::RemoveHook(id);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Pixel(1, 1), kBlue);
    EXPECT_EQ(Pixel(12, 12), kRed);
    camera->Render();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, DrawMeshNowIntoARenderTexture) {
    // The target is made without a depth buffer, so this also covers drawing with colour alone.
    auto rt = std::make_shared<RenderTexture>(8, 8, 0);
    rt->Clear(true, true, Color::clear);
    Material mat(Shader::Find("Unlit/Color"));
    mat.SetColor(Color::green);
    auto quad = Quad(1, 1);
    // Unit quad in an orthographic view of [-1, 1]: the middle half of the target.
    RenderPipeline::DrawMeshNow(rt.get(), *quad, mat, Matrix4x4::identity, Matrix4x4::identity,
                                Matrix4x4::Ortho(-1, 1, -1, 1, -1, 1));
    const auto px = rt->colorBuffer();
    // Reads the green channel, at offset 1 of the four bytes. The quad spans -0.5..0.5 of a view 2
    // units wide, so it covers pixels 2..5 of 8 on both axes.
    auto at = [&](int x, int y) { return px[(size_t(y) * 8 + x) * 4 + 1]; };
    EXPECT_EQ(at(4, 4), 255);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(px[(size_t(0) * 8 + 0) * 4 + 3], 0);
}

}  // namespace
}  // namespace rastertest

namespace rastertest {
namespace {

// Here the cameras are drawn by running the render phase, without a direct call to the pipeline.
// Installing twice must leave one stage, or each frame would be rendered twice.
TEST_F(SceneTest, FrameStageRendersTheCameras) {
    RenderPipeline::InstallFrameStage();
    RenderPipeline::InstallFrameStage();  // once only
    const auto names = FrameStages::Names(FramePhase::Render);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Render"), 1);
    AddQuad("Quad", {0, 0, 0}, 16, 16, Unlit(Color::red));
    FrameStages::Run(FramePhase::Render);
    EXPECT_EQ(Pixel(8, 8), (Color32{255, 0, 0, 255}));
    camera->SetEnabled(false);  // the frame skips disabled cameras
    camera->backgroundColor = Color::blue;
    FrameStages::Run(FramePhase::Render);
    EXPECT_EQ(Pixel(8, 8), (Color32{255, 0, 0, 255}));
    // The stage list is global, so it is emptied here to keep the installed stage out of other
    // tests.
    FrameStages::Clear();
}

}  // namespace
}  // namespace rastertest

// The overlay cache against a from-scratch draw: a screen of canvases (sprites, text, a raw
// image, a mask, a group, two canvases that overlap) over a changing "scene" below; each step
// changes one kind of property, then the cached frame must equal a full draw byte for byte.

#include <functional>
#include <memory>
#include <vector>

#include "UiFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayCache.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTweens.h"

namespace engine::test {
namespace {

// Makes a repeatable texture in which neighbouring texels differ and each seed gives other values,
// so a wrong texture or a shifted sample shows up in a byte comparison.
std::shared_ptr<Texture2D> Pattern(int w, int h, uint32_t seed) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The mask keeps v within a byte. For x = 1, y = 0, seed = 1 it is 37 + 13 = 50, which
            // gives the colour (50, 205, 150) and alpha 50 | 7 = 55. Because of the | 7, alpha is
            // 0 only where x + y + seed divides by 4.
            const uint32_t v = (uint32_t(x) * 37u + uint32_t(y) * 91u + seed * 13u) & 255u;
            // Alpha from clear to opaque, so every branch of the blend is met.
            px[size_t(y) * w + x] = Color32{uint8_t(v), uint8_t(255 - v), uint8_t(v * 3),
                                            uint8_t((x + y + seed) % 4 == 0 ? 0 : v | 7u)};
        }
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// Holds one screen of graphics that the tests change through the pointers below, and renders it
// with or without the cache through Frame. The renderer, the cache switch and the back buffer are
// global, so SetUp and TearDown have to set and undo them around each test.
class OverlayCacheTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The screen size and the back buffer are in place before any canvas is made.
        Resize(240, 160);
        UiRenderer::Install();
        UiOverlayCache::SetEnabled(true);

        back_ = MakeCanvas("Back", 0);
        front_ = MakeCanvas("Front", 1);
        Transform* b = back_->transform();
        // The panel is translucent, so the scene below shows through it, and it is the icon's
        // parent, so moving or resizing it can affect the icon too.
        panel = MakeImage("Panel", b, {-40, 10}, {120, 90});
        panel->SetColor(Color{0.2f, 0.6f, 0.9f, 0.5f});
        icon = MakeImage("Icon", panel->transform(), {10, 0}, {40, 40});
        icon->SetSprite(Sprite::Create(Pattern(16, 16, 1)));
        // A 13 x 11 texture over 70 x 50 gives no whole-number scale, so the sampling falls
        // between texels.
        slice = MakeImage("Odd", b, {60, -30}, {70, 50});
        slice->SetSprite(Sprite::Create(Pattern(13, 11, 2)));
        label = MakeRect("Label", b, {0, 50}, {200, 40})->gameObject()->AddComponent<Text>();
        label->SetText("Cached 42");
        label->SetFontSize(24);
        label->SetColor(Color{1, 1, 0.6f, 0.9f});
        raw = MakeRect("Raw", b, {70, 40}, {50, 40})->gameObject()->AddComponent<RawImage>();
        // Kept in a member so that a later step can rewrite the pixels of the very texture the
        // image already uses.
        rawTexture = Pattern(32, 8, 3);
        raw->SetTexture(rawTexture);
        RectTransform* clip = MakeRect("Clip", b, {-80, -50}, {60, 40});
        mask = clip->gameObject()->AddComponent<RectMask2D>();
        // The image reaches from -20 to 50 across a clip that ends at 30, so the mask cuts 20 off
        // its right side.
        clipped = MakeImage("Clipped", clip, {15, 5}, {70, 30});
        clipped->SetColor(Color{1, 0.3f, 0.2f, 0.7f});
        group = MakeRect("Group", front_->transform(), {20, -20}, {80, 60})
                    ->gameObject()
                    ->AddComponent<CanvasGroup>();
        grouped = MakeImage("Grouped", group->transform(), {0, 0}, {80, 60});
        grouped->SetColor(Color{0.9f, 0.9f, 0.9f, 0.6f});
    }
    void TearDown() override {
        UiOverlayCache::SetEnabled(true);
        UiRenderer::Uninstall();
        // Graphics has only a raw pointer to the target, so it is cleared before the target is
        // destroyed.
        Graphics::SetBackBuffer(nullptr);
        target_.reset();
        UiTest::TearDown();
    }

    void Resize(int w, int h) {
        Screen::SetSize(w, h);
        w_ = w;
        h_ = h;
        // The assignment destroys the previous target, so the back buffer must be pointed at the
        // new one straight after.
        target_ = std::make_unique<RenderTexture>(w, h, 24);
        Graphics::SetBackBuffer(target_.get());
    }

    // The 3-D scene's stand-in: a gradient with a block at `blockX` and a clear corner.
    void FillBelow() {
        // Writes the target's bytes as one 32-bit value per pixel, which relies on w_ and h_
        // matching the target's size.
        auto* px = reinterpret_cast<uint32_t*>(target_->colorBuffer().data());
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const bool block = x >= blockX && x < blockX + 20 && y >= 60 && y < 90;
                const bool clear = x < 12 && y < 12;
                // Casting to a byte wraps the blue channel: at x = 100, y = 50 it is 5000 >> 4 =
                // 312, stored as 56. The corner is written as 0, so its alpha is 0 as well and
                // blending over a clear target is covered.
                px[size_t(y) * w_ + x] =
                    clear   ? 0u
                    : block ? PackRGBA(250, 40, 40, 255)
                            : PackRGBA(uint8_t(x), uint8_t(y), uint8_t((x * y) >> 4), uint8_t(255));
            }
    }

    // Renders one frame and returns a copy of its pixels, since the next call overwrites the
    // target. The scene is painted again first because the previous frame's UI is still in the
    // same buffer; cached and uncached frames thus start from the same pixels. The cache is
    // switched back on afterwards, so a following cached frame can go on from what it kept.
    std::vector<uint8_t> Frame(bool cached) {
        FillBelow();
        UiOverlayCache::SetEnabled(cached);
        RenderPipeline::RenderFrame();
        UiOverlayCache::SetEnabled(true);
        auto s = target_->colorBuffer();
        return {s.begin(), s.end()};
    }

    const UiOverlayCache& cache() const { return UiRenderer::overlayCache(); }

    Canvas* back_ = nullptr;
    Canvas* front_ = nullptr;
    Image *panel = nullptr, *icon = nullptr, *slice = nullptr, *clipped = nullptr,
          *grouped = nullptr;
    Text* label = nullptr;
    RawImage* raw = nullptr;
    std::shared_ptr<Texture2D> rawTexture;
    RectMask2D* mask = nullptr;
    CanvasGroup* group = nullptr;
    // Left edge of the scene's block, 20 pixels wide. A change takes effect at the next Frame,
    // when FillBelow reads it.
    int blockX = 100;
    int w_ = 0, h_ = 0;
    // Owned here, while Graphics is only lent the pointer.
    std::unique_ptr<RenderTexture> target_;
};

TEST_F(OverlayCacheTest, EveryKindOfChangeGivesTheFromScratchFrame) {
    // The name is more than a label: the loop below compares it to decide what to expect, so
    // renaming a step can change its check.
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    auto rect = [](Graphic* g) { return g->rectTransform(); };
    // The steps build on one another and their order matters: a graphic has to be disabled before
    // enabling it means anything, and the last step checks a cache that has been through all the
    // others.
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"colour",
         [&] {
             panel->SetColor(Color{0.8f, 0.2f, 0.3f, 0.8f});
         }},
        {"tint",
         [&] {
             icon->SetTintColor(Color{1, 0.5f, 0.5f, 0.7f});
         }},
        {"anchored position",
         [&] {
             rect(slice)->SetAnchoredPosition({50, -25});
         }},
        {"size",
         [&] {
             rect(panel)->SetSizeDelta({100, 70});
         }},
        {"rotation and scale",
         [&] {
             rect(icon)->SetLocalEulerAngles({0, 0, 30});
             rect(icon)->SetLocalScale({1.3f, 0.8f, 1});
         }},
        {"sprite", [&] { icon->SetSprite(Sprite::Create(Pattern(8, 32, 4))); }},
        {"image fill",
         [&] {
             // The type and the method are assigned directly and only the amount goes through a
             // setter, so the cache has to notice the difference in the drawn result.
             slice->type = Image::Type::Filled;
             slice->fillMethod = Image::FillMethod::Horizontal;
             slice->SetFillAmount(0.6f);
         }},
        {"text", [&] { label->SetText("Cached 43!"); }},
        {"font size", [&] { label->SetFontSize(30); }},
        {"texture pixels",
         [&] {
             // The count must match the 32 x 8 of the raw image's texture. The same texture object
             // stays assigned, so only its contents tell the cache that something changed.
             std::vector<Color32> px(32 * 8, Color32{10, 200, 30, 180});
             rawTexture->SetPixels32(px);
             rawTexture->Apply();
         }},
        {"uv rect",
         [&] {
             raw->uvRect = Rect{0.25f, 0, 0.5f, 1};
         }},
        {"material",
         [&] {
             auto m = std::make_shared<Material>(Shader::Find("Sprites/Default"));
             // With the depth test always passing and no depth written, drawing order alone
             // decides what lies on top, as a flat overlay needs.
             m->SetInt("_ZTest", int(CompareFunction::Always));
             m->SetInt("_ZWrite", 0);
             m->SetInt("_Cull", int(CullMode::Off));
             m->SetMainTexture(Pattern(4, 4, 5));
             clipped->material = m;
         }},
        {"mask off", [&] { mask->SetEnabled(false); }},
        {"graphic disabled", [&] { grouped->SetEnabled(false); }},
        {"graphic enabled", [&] { grouped->SetEnabled(true); }},
        {"group alpha", [&] { group->alpha = 0.4f; }},
        {"object inactive", [&] { label->gameObject()->SetActive(false); }},
        {"object active", [&] { label->gameObject()->SetActive(true); }},
        {"sibling order", [&] { rect(slice)->SetAsFirstSibling(); }},
        {"canvas order", [&] { back_->sortingOrder = 5; }},
        {"canvas scale",
         [&] { back_->gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 1.25f; }},
        {"scene below moves", [&] { blockX = 30; }},
        {"scene below moves again", [&] { blockX = 34; }},
        {"screen size", [&] { Resize(200, 180); }},
        {"every canvas off",
         [&] {
             back_->SetEnabled(false);
             front_->SetEnabled(false);
         }},
        {"canvases on again",
         [&] {
             back_->SetEnabled(true);
             front_->SetEnabled(true);
         }},
        {"nothing after all that", [] {}},
    };
    // Fills the cache before the first step. Without it the step that changes nothing would be a
    // full draw.
    ASSERT_EQ(Frame(true), Frame(false));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        const std::vector<uint8_t> cached = Frame(true);
        // Read before the uncached frame below is rendered, so the count belongs to the cached
        // one.
        const size_t redrawn = cache().lastRedrawnPixels();
        // Only a new target, or no UI then UI again, draws without the cache.
        const std::string name = s.name;
        const bool fresh =
            name == "screen size" || name == "every canvas off" || name == "canvases on again";
        ASSERT_EQ(cache().lastDrewAll(), fresh);
        ASSERT_EQ(cached, Frame(false));
        // Matches both steps whose names start this way: the first, and the last one after all the
        // other changes.
        if (std::string(s.name).starts_with("nothing")) {
            EXPECT_EQ(redrawn, 0u);
        }
    }
}

TEST_F(OverlayCacheTest, AStaticScreenRedrawsNothingAndASmallChangeLittle) {
    Frame(true);
    // The first frame has nothing stored to build on, so it draws everything. The second finds no
    // difference and redraws no pixel.
    EXPECT_TRUE(cache().lastDrewAll());
    Frame(true);
    EXPECT_FALSE(cache().lastDrewAll());
    EXPECT_EQ(cache().lastRedrawnPixels(), 0u);
    icon->SetColor(Color{0.5f, 1, 1, 1});
    EXPECT_EQ(Frame(true), Frame(false));
    // The icon's rect and a pixel round it, not the screen.
    EXPECT_GT(cache().lastRedrawnPixels(), 0u);
    // The icon is 40 x 40, or 42 x 42 with a pixel on each side. The limit of 44 x 44 = 1936
    // leaves a little room and is far below the screen's 38400.
    EXPECT_LE(cache().lastRedrawnPixels(), 44u * 44u);
}

TEST_F(OverlayCacheTest, TweensMovingAndFadingFrameByFrame) {
    TweenManager manager;
    // Made current before the tweens are created, and withdrawn at the end, because the manager is
    // a local object.
    TweenManager::SetCurrent(&manager);
    Tw::DOFade(group, 0.2f, 0.25f);
    Tw::DOAnchorPos(slice->rectTransform(), {-30, -40}, 0.25f);
    Tw::DOFade(panel, 0.9f, 0.25f);
    Frame(true);
    // A tween of 0.25 seconds lasts 15 frames at 60 per second, so the 20 frames cover the whole
    // movement, its end and a few still frames. The fades and the move overlap on screen, so
    // several areas change in the same frame.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        manager.Update(1 / 60.0f, 1 / 60.0f);
        ASSERT_EQ(Frame(true), Frame(false));
    }
    Frame(true);  // the tweens are over
    EXPECT_EQ(cache().lastRedrawnPixels(), 0u);
    TweenManager::SetCurrent(nullptr);
}

// Every texel opaque unless `clearTexel`: then one is alpha 0.
std::shared_ptr<Texture2D> Solid(int w, int h, bool clearTexel) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(size_t(w) * h);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = Color32{uint8_t(i * 7), uint8_t(200 - i), uint8_t(i * 3), 255};
    // In an 8 x 8 texture this is index 32, the first texel of the fifth row. A single hole is
    // enough for the texture to stop hiding what is below.
    if (clearTexel) px[px.size() / 2].a = 0;
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// A banner at alpha 1 over the moving block hides it: the block's moves there redraw nothing,
// and every change of the banner (or its move away) still gives the from-scratch frame, also
// where the pixels below changed while hidden.
TEST_F(OverlayCacheTest, WhatAnOpaqueRectangleHidesIsNotCompared) {
    // Across the screen over the block's rows (60-90), drawn last.
    Image* banner = MakeImage("Banner", front_->transform(), {0, -5}, {240, 60});
    banner->SetColor(Color{0.95f, 0.8f, 0.1f, 1});
    struct Step {
        const char* name;
        std::function<void()> change;
        // Tells the loop which way to check: true demands 0 redrawn pixels, false demands more
        // than 0.
        bool redrawsNothing;
    };
    // Changes alpha alone, so the banner switches between hiding the scene and letting it through
    // without any other difference.
    const auto opaque = [&](bool on) {
        banner->SetColor(Color{0.95f, 0.8f, 0.1f, on ? 1.0f : 0.5f});
    };
    // Each step starts from the state the last one left. The block first moves from 100 to 30
    // unseen with nothing redrawn; when the banner then turns translucent, the block must appear
    // at 30, so pixels remembered from before the hidden move would give a wrong frame.
    const std::vector<Step> steps = {
        {"below moves under the banner", [&] { blockX = 30; }, true},
        {"banner translucent", [&] { opaque(false); }, false},
        {"below moves under the translucent banner", [&] { blockX = 60; }, false},
        {"banner opaque again", [&] { opaque(true); }, false},
        {"below moves again", [&] { blockX = 90; }, true},
        {"below and the banner's colour change",
         [&] {
             // The block moves unseen in the same frame in which the banner is repainted, so the
             // banner's own change must be drawn although the move below needs nothing.
             blockX = 120;
             banner->SetColor(Color{0.2f, 0.3f, 0.9f, 1});
         },
         false},
        {"banner moves off the block",
         [&] {
             // Uncovers the block, which last moved to 120 while hidden and has to show up there.
             banner->rectTransform()->SetAnchoredPosition({0, 50});
         },
         false},
        {"below moves where the banner was", [&] { blockX = 100; }, false},
        {"banner back",
         [&] {
             banner->rectTransform()->SetAnchoredPosition({0, -5});
         },
         false},
        {"below moves under it once more", [&] { blockX = 40; }, true},
        {"opaque texture", [&] { banner->SetSprite(Sprite::Create(Solid(8, 8, false))); }, false},
        {"below moves under the textured banner", [&] { blockX = 70; }, true},
        {"a clear texel", [&] { banner->SetSprite(Sprite::Create(Solid(8, 8, true))); }, false},
        {"below moves under the texture with a hole", [&] { blockX = 20; }, false},
        {"turned a little",
         [&] {
             // The sprite with the hole is removed first, so the slant is the only thing left that
             // can stop the banner from counting as a cover.
             banner->SetSprite(nullptr);
             banner->rectTransform()->SetLocalEulerAngles({0, 0, 5});
         },
         false},
        {"below moves under the slanted banner", [&] { blockX = 50; }, false},
    };
    // The first frame draws everything and fills the cache; from here on each step must get by
    // without a full draw.
    Frame(true);
    ASSERT_EQ(Frame(true), Frame(false));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        const std::vector<uint8_t> cached = Frame(true);
        const size_t redrawn = cache().lastRedrawnPixels();
        ASSERT_FALSE(cache().lastDrewAll());
        ASSERT_EQ(cached, Frame(false));
        if (s.redrawsNothing)
            EXPECT_EQ(redrawn, 0u);
        else
            EXPECT_GT(redrawn, 0u);
    }
}

// With this material on one graphic the cache is not used: all three frames are full draws,
// although nothing changes between them, and they still have to match the uncached result.
TEST_F(OverlayCacheTest, AnOpaqueMaterialDrawsEverythingEveryFrame) {
    auto opaque = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
    opaque->SetInt("_ZTest", int(CompareFunction::Always));
    opaque->SetInt("_ZWrite", 0);
    opaque->SetInt("_Cull", int(CullMode::Off));
    panel->material = opaque;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Frame(true), Frame(false));
        EXPECT_TRUE(cache().lastDrewAll());
    }
    panel->material = nullptr;
    // The first frame after the material is gone fills the cache again, so the next one can be
    // checked for 0 redrawn pixels.
    Frame(true);
    EXPECT_EQ(Frame(true), Frame(false));
    EXPECT_EQ(cache().lastRedrawnPixels(), 0u);
}

}  // namespace
}  // namespace engine::test

#include <algorithm>

#include "UiFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine::test {
namespace {

// Draws the frame's canvases into a 200 x 200 back buffer cleared to black.
class TextRenderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(kSize, kSize);
        back = std::make_unique<RenderTexture>(kSize, kSize, 24);
        Graphics::SetBackBuffer(back.get());
        UiRenderer::Install();
    }
    void TearDown() override {
        UiRenderer::Uninstall();
        Graphics::SetBackBuffer(nullptr);
        back.reset();
        UiTest::TearDown();
    }
    void Render() {
        back->Clear(true, true, Color::black);
        RenderPipeline::RenderFrame();
    }
    // Brightness (red channel) at a pixel, y up.
    int At(int x, int y) { return back->colorBuffer()[(size_t(y) * kSize + size_t(x)) * 4]; }

    Text* MakeText(const std::string& s, int size) {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rt =
            MakeRect("Label", canvas->transform(), {0, 0}, {float(kSize), float(kSize)});
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        t->SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }

    static constexpr int kSize = 200;
    std::unique_ptr<RenderTexture> back;
};

TEST_F(TextRenderTest, CapitalHHasInkInItsStemsAndNoneBetweenThem) {
    ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans is missing";
    MakeText("H", 120);
    Render();
    // The ink's bounding box.
    int x0 = kSize, x1 = -1, y0 = kSize, y1 = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (At(x, y) > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "nothing was drawn";
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // A capital about 0.73 em high, centred.
    EXPECT_NEAR(h, 87, 6);
    EXPECT_GT(w, 50);
    EXPECT_NEAR((x0 + x1) / 2.0, 100, 4);
    EXPECT_NEAR((y0 + y1) / 2.0, 100, 12);
    auto column = [&](int x, int ya, int yb) {
        int ink = 0;
        for (int y = ya; y <= yb; ++y) ink += At(x, y) > 128;
        return ink;
    };
    // Both stems are solid from top to bottom.
    EXPECT_GE(column(x0 + w / 12, y0, y1), h - 2);
    EXPECT_GE(column(x1 - w / 12, y0, y1), h - 2);
    // Between them: blank above and below the bar, ink at the bar.
    const int mid = (x0 + x1) / 2;
    EXPECT_EQ(column(mid, y1 - h / 5, y1), 0);
    EXPECT_EQ(column(mid, y0, y0 + h / 5), 0);
    EXPECT_GT(column(mid, y0 + h * 2 / 5, y0 + h * 3 / 5), 3);
}

TEST_F(TextRenderTest, CjkAndBrokenUtf8DrawBoxesWithoutCrashing) {
    Text* t =
        MakeText("\xE4\xBD\xA0\xE5\xA5\xBD \xFF\xC3", 40);  // 你好, a stray byte, a cut sequence
    EXPECT_FALSE(t->font()->HasCharacter(U'\u4F60'));
    Render();
    UiMesh mesh;
    t->OnPopulateMesh(mesh);
    // Four boxes (two characters, two replacement marks or boxes): a quad each.
    EXPECT_EQ(mesh.vertices.size(), 16u);
    int ink = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ink += At(x, y) > 128;
    EXPECT_GT(ink, 50);
}

TEST_F(TextRenderTest, WrapsTruncatesAndReportsPreferredSizes) {
    Text* t = MakeText("one two three four five six", 20);
    const float oneLine = t->preferredWidth();
    EXPECT_GT(oneLine, float(kSize));
    t->rectTransform()->SetSizeDelta({120, 200});
    const auto lines = t->LayoutLines(120, true);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) {
        EXPECT_FALSE(l.empty());
        EXPECT_NE(l.back(), U' ');
    }
    const float lineHeight = t->preferredHeight() / float(lines.size());
    EXPECT_GT(lineHeight, 20);
    EXPECT_LT(lineHeight, 30);
    // Overflowing sideways keeps one line.
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->LayoutLines(120, false).size(), 1u);

    // The geometry-changed callback hears text and size changes, not a repeat of the same text.
    int changes = 0;
    t->RegisterDirtyVerticesCallback([&] { ++changes; });
    t->SetText("other");
    t->SetText("other");
    t->SetFontSize(30);
    EXPECT_EQ(changes, 2);

    // Truncated to the rect's height: too big a font shows nothing rather than spilling out.
    t->rectTransform()->SetSizeDelta({200, 10});
    UiMesh mesh;
    t->OnPopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    t->OnPopulateMesh(mesh);
    EXPECT_FALSE(mesh.vertices.empty());
}

TEST_F(TextRenderTest, MaskClipsAndGroupsFadeDrawing) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect("Viewport", canvas->transform(), {-50, 0}, {100, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* img = MakeImage("Wide", viewport, {50, 0}, {200, 200});
    img->SetColor(Color::white);
    Render();
    EXPECT_GT(At(50, 100), 200);  // inside the mask
    EXPECT_EQ(At(150, 100), 0);   // clipped away
    // Half alpha through a group.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Render();
    EXPECT_NEAR(At(50, 100), 128, 3);
}

// Rich text: each glyph's ink takes its run's colour. The ink's box is cut into one band per
// glyph and each band's brightest ink pixel is classified.
TEST_F(TextRenderTest, RichTextColourRunsNestAndKeepTheLabelsAlpha) {
    struct Case {
        const char* text;
        float labelAlpha;
        const char* bands;  // R, G or W per glyph, left to right
        int peak;           // brightest channel value expected
    };
    const Case cases[] = {
        {"<color=#FF0000>HH</color>HH", 1.0f, "RRWW", 255},
        {"<color=#FF0000>H<color=#00FF00>H</color>H</color>H", 1.0f, "RGRW", 255},
        {"<color=\"#00FF00FF\">HH</color>HH", 0.5f, "GGWW", 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lifecycle::DestroyAll();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rt =
            MakeRect("Label", canvas->transform(), {0, 0}, {float(kSize), float(kSize)});
        auto* t = rt->gameObject()->AddComponent<RichText>();
        t->SetText(c.text);
        t->SetFontSize(40);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(Color{1, 1, 1, c.labelAlpha});
        Render();
        const auto px = back->colorBuffer();
        auto channel = [&](int x, int y, int k) {
            return int(px[(size_t(y) * kSize + x) * 4 + k]);
        };
        auto ink = [&](int x, int y) {
            return std::max({channel(x, y, 0), channel(x, y, 1), channel(x, y, 2)}) > 40;
        };
        int x0 = kSize, x1 = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (ink(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        ASSERT_GE(x1, 0) << "nothing was drawn";
        const int n = int(std::string(c.bands).size());
        for (int b = 0; b < n; ++b) {
            // The brightest pixel of the band's middle half, clear of the neighbours' edges.
            const float w = float(x1 - x0 + 1) / float(n);
            const int xa = x0 + int(w * (float(b) + 0.25f)), xb = x0 + int(w * (float(b) + 0.75f));
            int best[3] = {0, 0, 0};
            for (int y = 0; y < kSize; ++y)
                for (int x = xa; x <= xb; ++x)
                    if (channel(x, y, 0) + channel(x, y, 1) + channel(x, y, 2) >
                        best[0] + best[1] + best[2])
                        for (int k = 0; k < 3; ++k) best[k] = channel(x, y, k);
            const char want = c.bands[b];
            SCOPED_TRACE(std::string("band ") + char('0' + b) + " " + want);
            EXPECT_NEAR(std::max({best[0], best[1], best[2]}), c.peak, 3);
            EXPECT_EQ(best[0] > 64, want == 'R' || want == 'W');
            EXPECT_EQ(best[1] > 64, want == 'G' || want == 'W');
            EXPECT_EQ(best[2] > 64, want == 'W');
        }
    }
}

TEST_F(TextRenderTest, OnlyWellFormedColourTagsAreTakenTheRestShowsAsWritten) {
    struct Case {
        bool rich;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {true, "<color=#FF0000>ab</color>c", "abc"},
        {true, "<color=#FF000080>a<color=#00FF00>b</color></color>", "ab"},
        {true, "<color=#FF00>ab</color>", "<color=#FF00>ab</color>"},  // short colour
        {true, "<color=#GG0000>ab", "<color=#GG0000>ab"},
        {true, "a</color>b", "a</color>b"},  // nothing open
        {true, "<b>a</b> <size=20>b", "<b>a</b> <size=20>b"},
        {true, "<color=#FF0000>never closed", "never closed"},
        {true, "a<color=#FF0000", "a<color=#FF0000"},
        {true, "\xF3\xB0\x80\x80x", "\xEF\xBF\xBDx"},  // the text's own private-use character
        {false, "<color=#FF0000>ab</color>", "<color=#FF0000>ab</color>"},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    Text* t = MakeRect("Label", canvas->transform(), {0, 0}, {2000, 200})
                  ->gameObject()
                  ->AddComponent<Text>();
    Text* plain = MakeRect("Plain", canvas->transform(), {0, 0}, {2000, 200})
                      ->gameObject()
                      ->AddComponent<Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t->supportRichText = c.rich;
        t->SetText(c.text);
        const auto lines = t->LayoutLines(2000, false);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0] == DecodeUtf8(c.shown));
        // Tags taken take no room.
        plain->SetText(c.shown);
        EXPECT_NEAR(t->preferredWidth(), plain->preferredWidth(), 0.01f);
    }
}

}  // namespace
}  // namespace engine::test

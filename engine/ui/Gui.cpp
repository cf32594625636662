/*
 * Runs immediate-mode GUI code once per overlay pass and draws what it asked for. Installing hooks
 * the pass into the render pipeline; the pass calls OnGUI on the live, enabled behaviours, and the
 * label and box calls made there only record items. The items are then sorted by depth and drawn
 * as quads over the screen, a box's background before its text. Recording relies on a shared pass
 * state that names the behaviour now running, so calls made at other times leave no trace.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Lifecycle.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kDefaultFontSize = 14;

// A function-local static, so it exists by the time the first behaviour registers, whatever the
// order of static initialization.
std::vector<GuiBehaviour*>& registry() {
    static std::vector<GuiBehaviour*> all;
    return all;
}

struct PassState {
    GuiBehaviour* current = nullptr;  // whose OnGUI runs
    std::vector<GUI::Item> items;
    // -1 while no hook is installed.
    int hook = -1;
};

PassState& pass() {
    static PassState s;
    return s;
}

const Material* GuiMaterial() {
    static std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        mat->name = "GUI Material";
        // With the depth test always passing and no depth written, draw order alone decides what
        // is on top.
        mat->SetInt("_ZTest", int(CompareFunction::Always));
        mat->SetInt("_ZWrite", 0);
        mat->SetInt("_Cull", int(CullMode::Off));
        return mat;
    }();
    return m.get();
}

// Quads in screen pixels (y up), turned into clip space when drawn.
struct Quads {
    std::vector<RasterVertex> verts;
    std::vector<uint32_t> idx;
    void Add(float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1, Color c) {
        // Indices are relative to the vertices already collected, so many quads can share one draw
        // call.
        const uint32_t b = uint32_t(verts.size());
        auto v = [&](float x, float y, float u, float w) {
            RasterVertex r;
            r.x = x;
            r.y = y;
            r.u = u;
            r.v = w;
            r.r = c.r;
            r.g = c.g;
            r.b = c.b;
            r.a = c.a;
            verts.push_back(r);
        };
        v(x0, y0, uv0.x, uv0.y);
        v(x0, y1, uv0.x, uv1.y);
        v(x1, y1, uv1.x, uv1.y);
        v(x1, y0, uv1.x, uv0.y);
        for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) idx.push_back(b + k);
    }
    // Converts the vertices in place, then clears them so that none is converted twice. On an
    // 800-pixel-wide screen x = 400 becomes 0 and x = 800 becomes 1.
    void Draw(RenderContext& ctx, float sw, float sh, const Texture* texture) {
        if (idx.empty()) return;
        for (RasterVertex& v : verts) {
            v.x = v.x * 2.0f / sw - 1.0f;
            v.y = v.y * 2.0f / sh - 1.0f;
        }
        ctx.DrawTriangles(verts.data(), verts.size(), idx.data(), idx.size(), GuiMaterial(),
                          texture);
        verts.clear();
        idx.clear();
    }
};

void DrawText(RenderContext& ctx, const GUI::Item& item, float sw, float sh) {
    const std::shared_ptr<Font> font = Font::Default();
    if (!font || item.text.empty()) return;
    const int px = Mathf::Clamp(item.style.fontSize > 0 ? item.style.fontSize : kDefaultFontSize, 1,
                                Font::kMaxPixelSize);
    std::vector<std::u32string> lines(1);
    for (char32_t ch : DecodeUtf8(item.text)) {
        if (ch == U'\n')
            lines.emplace_back();
        else if (ch != U'\r')
            lines.back().push_back(ch);
    }
    const Font::Metrics m = font->GetMetrics(px);
    // From the top of the first line to the bottom of the last: two lines with line height 17,
    // ascender 13 and descender -3 take 17 + 16 = 33 pixels.
    const float block = float(lines.size() - 1) * m.lineHeight + (m.ascender - m.descender);
    // Reads the alignment as row * 3 + column: a value of 5 is column 2, row 1, giving 1 across
    // and 0.5 down.
    const int a = int(item.style.alignment);
    const float hAlign = float(a % 3) * 0.5f, vAlign = float(a / 3) * 0.5f;
    // The rect in y-up pixels.
    const float left = item.rect.x, top = sh - item.rect.y;
    const float textTop = top - (item.rect.height - block) * vAlign;
    Quads q;
    for (size_t li = 0; li < lines.size(); ++li) {
        float width = 0;
        // The width is needed before the first quad, since centred and right-aligned lines start
        // at a point that depends on it.
        for (char32_t ch : lines[li]) width += font->GetGlyph(ch, px).advance;
        // Lines start on whole pixels, which keeps the glyph bitmaps sharp.
        float pen = std::round(left + (item.rect.width - width) * hAlign);
        const float baseline = std::round(textTop - m.ascender - float(li) * m.lineHeight);
        for (char32_t ch : lines[li]) {
            const Font::Glyph& g = font->GetGlyph(ch, px);
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + g.bearingX, y1 = baseline + g.bearingY;
                q.Add(x0, y1 - float(g.height), x0 + float(g.width), y1, g.uvMin, g.uvMax,
                      item.style.normal.textColor);
            }
            pen += g.advance;
        }
    }
    // Glyphs first made for this text must be applied to the atlas before the draw that samples
    // it.
    font->Flush();
    q.Draw(ctx, sw, sh, font->atlas());
}

void RunPass(RenderContext& ctx) {
    PassState& s = pass();
    // Cleared at the start rather than the end, so LastPass can still show the items after
    // drawing.
    s.items.clear();
    // OnGUI may create or destroy behaviours and so change the registry. The copy keeps the loop
    // valid, a destroyed one reads as null, and a new one waits for the next pass.
    std::vector<Ref<GuiBehaviour>> live(registry().begin(), registry().end());
    for (const Ref<GuiBehaviour>& r : live) {
        GuiBehaviour* b = r.Get();
        if (!b || !b->isActiveAndEnabled() || b->IsDestroying()) continue;
        s.current = b;
        Lifecycle::Guard(b, "OnGUI", [b] { b->OnGUI(); });
        s.current = nullptr;
    }
    // Higher depths first, so lower ones end on top; calls of one depth in call order.
    std::stable_sort(s.items.begin(), s.items.end(),
                     [](const GUI::Item& x, const GUI::Item& y) { return x.depth > y.depth; });
    // At least 1, because Draw divides by these.
    const float sw = float(Screen::width() > 0 ? Screen::width() : 1);
    const float sh = float(Screen::height() > 0 ? Screen::height() : 1);
    for (const GUI::Item& item : s.items) {
        if (item.kind == GUI::Item::Kind::Box && item.style.normal.background.a > 0) {
            Quads q;
            // GUI rects measure y downwards from the top: on a 600-pixel-high screen, y = 10 with
            // height 50 covers 540 to 590.
            q.Add(item.rect.x, sh - item.rect.y - item.rect.height, item.rect.x + item.rect.width,
                  sh - item.rect.y, {0, 0}, {0, 0}, item.style.normal.background);
            q.Draw(ctx, sw, sh, nullptr);
        }
        DrawText(ctx, item, sw, sh);
    }
}

// Stores copies of the text and style, so the caller's may go away before drawing. The depth is
// read at the time of the call, so one OnGUI can put its items at different depths.
void Record(GUI::Item::Kind kind, Rect rect, const std::string& text, const GUIStyle& style) {
    PassState& s = pass();
    if (!s.current) return;
    s.items.push_back(GUI::Item{kind, rect, text, style, s.current->guiDepth});
}

}  // namespace

GUIStyle GUIStyle::Box() {
    GUIStyle s;
    s.normal.background = Color{0.1f, 0.1f, 0.1f, 0.7f};
    s.alignment = TextAnchor::UpperCenter;
    return s;
}

GuiBehaviour::GuiBehaviour() {
    registry().push_back(this);
}

GuiBehaviour::~GuiBehaviour() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<GuiBehaviour*>& GuiBehaviour::All() {
    return registry();
}

void GUI::Label(Rect rect, const std::string& text, const GUIStyle& style) {
    Record(Item::Kind::Label, rect, text, style);
}

void GUI::Box(Rect rect, const std::string& text, const GUIStyle& style) {
    Record(Item::Kind::Box, rect, text, style);
}

// This is the live list, not a copy: the next pass overwrites it.
const std::vector<GUI::Item>& GUI::LastPass() {
    return pass().items;
}

void GUI::Install() {
    // A repeated call does nothing, so the pass is not hooked in twice.
    if (pass().hook < 0) pass().hook = RenderPipeline::AddOverlayHook(&RunPass);
}

void GUI::Uninstall() {
    if (pass().hook >= 0) RenderPipeline::RemoveHook(pass().hook);
    // Back to -1, so that Install can add the hook again.
    pass().hook = -1;
}

}  // namespace engine

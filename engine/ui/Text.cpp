/*
 * Turns a UTF-8 string into a mesh of glyph quads. The text is decoded, colour tags become
 * zero-width markers, lines are broken by measured advances, and BuildMesh aligns them and emits
 * quads, looking up each marker's colour in the table made with it. Glyphs are measured in pixels
 * at the canvas scale and divided back to local units. Setters only store a value and mark the
 * vertices dirty, while the preferred sizes run the same layout without building a mesh.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Malformed input does not stop it: a bad byte yields U+FFFD and decoding resumes at the very next
// byte. E2 82 41 therefore gives two U+FFFD and then 'A'.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    while (i < s.size()) {
        const unsigned char c = p[i];
        int n = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= n; ++k) {
            // The length test comes first, so a sequence cut off at the end of the string is not
            // read past it.
            if (i + size_t(k) >= s.size() || (p[i + size_t(k)] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (p[i + size_t(k)] & 0x3F);
        }
        // Rejects values written with more bytes than they need, such as C0 AF for '/'. Surrogates
        // and values above 0x10FFFF are refused below, as they are not valid characters.
        const bool overlong =
            (n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}

namespace {

// Colour changes travel through layout as characters of a private-use plane: zero width, never
// a space, so they stay in order with the glyphs around them.
constexpr char32_t kMarkerBase = 0xF0000;
constexpr char32_t kMarkerLast = 0xFFFFD;
bool IsMarker(char32_t c) {
    return c >= kMarkerBase && c <= kMarkerLast;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    if (c >= U'a' && c <= U'f') return int(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return int(c - U'A') + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", optionally in double quotes.
bool ParseTagColor(std::u32string_view v, Color& out) {
    if (v.size() >= 2 && v.front() == U'"' && v.back() == U'"') v = v.substr(1, v.size() - 2);
    // Only these two lengths pass, so the digits come in whole pairs and v[i + 1] stays in range
    // below.
    if (v.empty() || v[0] != U'#' || (v.size() != 7 && v.size() != 9)) return false;
    // Alpha stays 1 when the tag gives only six digits.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
        const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = float(hi * 16 + lo) / 255.0f;
    }
    out = Color{ch[0], ch[1], ch[2], ch[3]};
    return true;
}

}  // namespace

Text::Text() : font_(Font::Default()) {}

// Replaces each recognised colour tag by one marker, whose distance from kMarkerBase is its index
// in runColors. A tag that does not parse, or has no closing bracket, stays in the text as
// written.
std::u32string Text::Shown(std::vector<Color>* runColors) const {
    std::u32string all = DecodeUtf8(text_);
    if (!supportRichText) return all;
    std::u32string out;
    out.reserve(all.size());
    std::vector<Color> stack;  // open colour runs
    std::vector<Color> table;  // what each marker sets
    auto mark = [&](Color c) {
        // Once the markers run out, further colour changes are dropped, though their tags still
        // disappear from the text.
        if (table.size() > size_t(kMarkerLast - kMarkerBase)) return;
        out.push_back(kMarkerBase + char32_t(table.size()));
        table.push_back(c);
    };
    // Parsed alphas lie in 0..1, so -1 cannot clash with a real colour; BuildMesh tests for it.
    const Color backToBase{0, 0, 0, -1};  // the label's own colour, whatever it is when drawn
    size_t i = 0;
    while (i < all.size()) {
        const char32_t ch = all[i];
        if (ch == U'<') {
            const size_t close = all.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::u32string_view tag(all.data() + i + 1, close - i - 1);
                constexpr std::u32string_view open = U"color=";
                Color c;
                if (tag.substr(0, open.size()) == open &&
                    ParseTagColor(tag.substr(open.size()), c)) {
                    stack.push_back(c);
                    mark(c);
                    i = close + 1;
                    continue;
                }
                // A closing tag with nothing open is shown as plain text.
                if (tag == U"/color" && !stack.empty()) {
                    stack.pop_back();
                    // Closing returns to the enclosing run: blue nested in red goes back to red,
                    // and closing red goes back to the label's colour.
                    mark(stack.empty() ? backToBase : stack.back());
                    i = close + 1;
                    continue;
                }
            }
        }
        // Text that already holds marker characters shows them as unknown characters.
        out.push_back(IsMarker(ch) ? char32_t(0xFFFD) : ch);
        ++i;
    }
    if (runColors) *runColors = std::move(table);
    return out;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetVerticesDirty();
}
void Text::SetFontSize(int size) {
    // A negative size becomes 0, for which BuildMesh draws nothing.
    size = Mathf::Max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    hOverflow_ = m;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    vOverflow_ = m;
    SetVerticesDirty();
}

const Texture* Text::mainTexture() const {
    return font_ ? font_->atlas() : nullptr;
}

float Text::PixelScale() const {
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative scale is replaced by 1.
    return s > 0 ? s : 1.0f;
}

// Adds up advances in pixels and returns local units: advances of 10 and 12 at scale 2 give 11.
// The font must be set; callers check that first.
float Text::Measure(const std::u32string& line, int px, float scale) const {
    float w = 0;
    for (char32_t ch : line)
        if (!IsMarker(ch)) w += font_->GetGlyph(ch, px).advance;
    return w / scale;
}

std::vector<std::u32string> Text::LayoutLines(float maxWidth, bool wrap) const {
    std::vector<std::u32string> lines = Lines(Shown(nullptr), maxWidth, wrap);
    // The markers have done their work in layout and mean nothing to callers that only want the
    // text.
    for (auto& l : lines) std::erase_if(l, IsMarker);
    return lines;
}

// Splits at newlines, then fills each line with as many words as fit. maxWidth is in local units
// and is ignored when wrap is false. An empty string still yields one empty line; only a missing
// font yields none.
std::vector<std::u32string> Text::Lines(const std::u32string& all, float maxWidth,
                                        bool wrap) const {
    std::vector<std::u32string> lines;
    if (!font_) return lines;
    const float scale = PixelScale();
    // Size 14 at scale 1.5 is rasterised at 21 pixels. The other functions that need px repeat
    // this formula, and it must stay the same in all of them or measured and drawn widths drift
    // apart.
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    std::u32string para;
    auto flushParagraph = [&](const std::u32string& p) {
        if (!wrap) {
            lines.push_back(p);
            return;
        }
        std::u32string line;
        float lineW = 0;
        size_t i = 0;
        while (i < p.size()) {
            // Next word with the spaces after it.
            size_t j = i;
            while (j < p.size() && p[j] != U' ') ++j;
            size_t k = j;
            while (k < p.size() && p[k] == U' ') ++k;
            const std::u32string word = p.substr(i, j - i);
            const std::u32string spaces = p.substr(j, k - j);
            const float ww = Measure(word, px, scale);
            // If 60 units are used and the next word takes 45, a width of 100 breaks here. The
            // 0.01 absorbs float rounding, so text that just fits is not wrapped, and testing for
            // an empty line avoids a blank one before a long word.
            if (!line.empty() && lineW + ww > maxWidth + 0.01f) {
                // Trailing spaces do not count at a break.
                while (!line.empty() && line.back() == U' ') line.pop_back();
                lines.push_back(line);
                line.clear();
                lineW = 0;
            }
            if (line.empty() && ww > maxWidth + 0.01f) {
                // A word longer than the line breaks between characters.
                for (char32_t ch : word) {
                    const float cw = Measure(std::u32string(1, ch), px, scale);
                    // The first character is placed even if it is wider than the line, so each
                    // line holds something and the loop ends. The tail of the word stays open for
                    // the words after it.
                    if (!line.empty() && lineW + cw > maxWidth + 0.01f) {
                        lines.push_back(line);
                        line.clear();
                        lineW = 0;
                    }
                    line.push_back(ch);
                    lineW += cw;
                }
            } else {
                line += word;
                lineW += ww;
            }
            line += spaces;
            lineW += Measure(spaces, px, scale);
            i = k;
        }
        while (!line.empty() && line.back() == U' ') line.pop_back();
        // Pushed even when empty, which is how blank lines in the text keep their height.
        lines.push_back(line);
    };
    for (char32_t ch : all) {
        if (ch == U'\n') {
            flushParagraph(para);
            // Carriage returns are skipped below, so a CR LF pair makes one break.
            para.clear();
        } else if (ch != U'\r') {
            para.push_back(ch);
        }
    }
    // The last paragraph has no newline to flush it. Text ending in a newline gets a final empty
    // line from this.
    flushParagraph(para);
    return lines;
}

float Text::preferredWidth() const {
    if (!font_ || text_.empty()) return 0;
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    float w = 0;
    // Wrapping is off, so only newlines in the text limit the width.
    for (const auto& l : Lines(Shown(nullptr), 0, false)) w = Mathf::Max(w, Measure(l, px, scale));
    return w;
}

float Text::preferredHeight() const {
    if (!font_ || text_.empty()) return 0;
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0;
    const size_t n = LayoutLines(width, hOverflow_ == HorizontalWrapMode::Wrap).size();
    const Font::Metrics m = font_->GetMetrics(px);
    // With a font set there is at least one line, so n - 1 does not wrap around. Three lines at
    // height 20, spacing 1, ascender 15 and descender -5 give 2 * 20 + 20 = 60 at scale 1.
    return (float(n - 1) * m.lineHeight * lineSpacing_ + (m.ascender - m.descender)) / scale;
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    // The atlas may start over while the text is built: then build it once more.
    if (!BuildMesh(mesh)) BuildMesh(mesh);
}

// Returns false if the font's generation changed during the build, since quads added earlier may
// then hold outdated atlas coordinates. Having nothing to draw counts as success.
bool Text::BuildMesh(UiMesh& mesh) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt || !font_ || text_.empty() || fontSize_ <= 0) return true;
    const Rect r = rt->rect();
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    // Taken before layout because measuring fetches glyphs too and could already change the
    // generation.
    const uint32_t gen = font_->generation();
    std::vector<Color> runColors;
    std::vector<std::u32string> lines =
        Lines(Shown(&runColors), r.width, hOverflow_ == HorizontalWrapMode::Wrap);
    const Font::Metrics m = font_->GetMetrics(px);
    const float lineH = m.lineHeight * lineSpacing_ / scale;
    const float asc = m.ascender / scale, desc = m.descender / scale;
    auto blockHeight = [&](size_t n) {
        // n is unsigned, so zero lines must be caught before n - 1.
        return n == 0 ? 0.0f : float(n - 1) * lineH + (asc - desc);
    };
    // Drops whole lines from the end until the block fits, possibly all of them.
    if (vOverflow_ == VerticalWrapMode::Truncate)
        while (!lines.empty() && blockHeight(lines.size()) > r.height + 0.01f) lines.pop_back();
    const int a = int(alignment_);
    // Relies on the enum running row by row, three columns to a row: value 5 gives column 2, so
    // 1.0 (right), and row 1, so 0.5 (middle). The integer division below is intended.
    const float hAlign = float(a % 3) * 0.5f;
    const float vAlign = float(a / 3) * 0.5f;
    const float top = r.yMax() - (r.height - blockHeight(lines.size())) * vAlign;
    const Color base = color();
    // Lives outside the line loop so that a colour run carries on across line breaks.
    Color c = base;
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::u32string& line = lines[li];
        const float width = Measure(line, px, scale);
        float pen = r.xMin() + (r.width - width) * hAlign;
        // Whole pixels keep the glyphs crisp.
        pen = std::round(pen * scale) / scale;
        const float baseline = std::round((top - asc - float(li) * lineH) * scale) / scale;
        for (char32_t ch : line) {
            if (IsMarker(ch)) {
                const Color run = runColors[size_t(ch - kMarkerBase)];
                // Multiplying the alphas lets coloured runs fade with the label: 0.5 in a label at
                // 0.8 draws at 0.4.
                c = run.a < 0 ? base : Color{run.r, run.g, run.b, run.a * base.a};
                continue;
            }
            const Font::Glyph g = font_->GetGlyph(ch, px);
            // Glyphs without a bitmap add no quad but still advance the pen.
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + g.bearingX / scale;
                const float y1 = baseline + g.bearingY / scale;
                mesh.AddQuad({x0, y1 - float(g.height) / scale}, {x0 + float(g.width) / scale, y1},
                             g.uvMin, g.uvMax, c);
            }
            pen += g.advance / scale;
        }
    }
    return font_->generation() == gen;
}

}  // namespace engine

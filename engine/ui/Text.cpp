#include "engine/ui/Text.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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
            if (i + size_t(k) >= s.size() || (p[i + size_t(k)] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i + size_t(k)] & 0x3F);
        }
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

Text::Text() : font_(Font::Default()) {}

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
    return s > 0 ? s : 1.0f;
}

float Text::Measure(const std::u32string& line, int px, float scale) const {
    float w = 0;
    for (char32_t ch : line) w += font_->GetGlyph(ch, px).advance;
    return w / scale;
}

std::vector<std::u32string> Text::LayoutLines(float maxWidth, bool wrap) const {
    std::vector<std::u32string> lines;
    if (!font_) return lines;
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    const std::u32string all = DecodeUtf8(text_);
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
        lines.push_back(line);
    };
    for (char32_t ch : all) {
        if (ch == U'\n') {
            flushParagraph(para);
            para.clear();
        } else if (ch != U'\r') {
            para.push_back(ch);
        }
    }
    flushParagraph(para);
    return lines;
}

float Text::preferredWidth() const {
    if (!font_ || text_.empty()) return 0;
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    float w = 0;
    for (const auto& l : LayoutLines(0, false)) w = Mathf::Max(w, Measure(l, px, scale));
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
    return (float(n - 1) * m.lineHeight * lineSpacing_ + (m.ascender - m.descender)) / scale;
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    // The atlas may start over while the text is built: then build it once more.
    if (!BuildMesh(mesh)) BuildMesh(mesh);
}

bool Text::BuildMesh(UiMesh& mesh) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt || !font_ || text_.empty() || fontSize_ <= 0) return true;
    const Rect r = rt->rect();
    const float scale = PixelScale();
    const int px = Mathf::Clamp(int(std::lround(float(fontSize_) * scale)), 1, Font::kMaxPixelSize);
    const uint32_t gen = font_->generation();
    std::vector<std::u32string> lines =
        LayoutLines(r.width, hOverflow_ == HorizontalWrapMode::Wrap);
    const Font::Metrics m = font_->GetMetrics(px);
    const float lineH = m.lineHeight * lineSpacing_ / scale;
    const float asc = m.ascender / scale, desc = m.descender / scale;
    auto blockHeight = [&](size_t n) {
        return n == 0 ? 0.0f : float(n - 1) * lineH + (asc - desc);
    };
    if (vOverflow_ == VerticalWrapMode::Truncate)
        while (!lines.empty() && blockHeight(lines.size()) > r.height + 0.01f) lines.pop_back();
    const int a = int(alignment_);
    const float hAlign = float(a % 3) * 0.5f;
    const float vAlign = float(a / 3) * 0.5f;
    const float top = r.yMax() - (r.height - blockHeight(lines.size())) * vAlign;
    const Color c = color();
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::u32string& line = lines[li];
        const float width = Measure(line, px, scale);
        float pen = r.xMin() + (r.width - width) * hAlign;
        // Whole pixels keep the glyphs crisp.
        pen = std::round(pen * scale) / scale;
        const float baseline = std::round((top - asc - float(li) * lineH) * scale) / scale;
        for (char32_t ch : line) {
            const Font::Glyph g = font_->GetGlyph(ch, px);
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

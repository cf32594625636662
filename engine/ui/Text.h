#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 label drawn with a Font (DejaVu Sans unless set) in its rect: size in canvas units,
// colour, one of nine alignments, word wrapping or overflow sideways, truncation or overflow
// downwards, a line spacing factor. With supportRichText, runs marked <color=#RRGGBB[AA]> ...
// </color> (nestable) draw in that colour, the label's alpha still applied; any other or
// malformed tag is shown as written. Best fit is not done. Glyphs are rasterised at the canvas's
// pixel scale so they stay sharp.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool supportRichText = false;
    bool resizeTextForBestFit = false;

    const Texture* mainTexture() const override;
    void OnPopulateMesh(UiMesh& mesh) override;

    // Unwrapped width of the widest line; height of the lines wrapped at the rect's width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Lines as laid out for the current rect (tests, hit tests), without the rich-text tags.
    std::vector<std::u32string> LayoutLines(float maxWidth, bool wrap) const;

private:
    // The shown characters; with rich text, colour changes as marker characters that index
    // `runColors` (which may be null when only the layout is wanted).
    std::u32string Shown(std::vector<Color>* runColors) const;
    std::vector<std::u32string> Lines(const std::u32string& all, float maxWidth, bool wrap) const;
    bool BuildMesh(UiMesh& mesh);
    float PixelScale() const;
    float Measure(const std::u32string& line, int px, float scale) const;
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
};

// The rich-text label: a Text with its tags on from the start.
class RichText : public Text {
public:
    RichText() { supportRichText = true; }
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace engine

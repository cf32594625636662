/*
 * Parses colour text, derives greys and adjusted colours, and moves pixels between textures,
 * colour rows and bytes. The row blend is passed to ColorFold, whose scalar path calls back to the
 * single-pixel AddColor, so that formula defines the result of both. GetGrayTex applies GetFitGray
 * to each pixel of a readable texture; TextureToTexture2D makes a readable copy of one that may
 * not be.
 */
#include "foundation/ColorUtil.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include "foundation/ColorFold.h"

using engine::Color;
using engine::Color32;

namespace {

// Returns -1 for a character that is no hex digit, which the parser uses to reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtil::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int v[8];
    for (size_t i = 0; i < n; ++i)
        if ((v[i] = HexDigit(hex[i])) < 0) return false;
    // Alpha starts at 255, so the forms without an alpha part give an opaque colour.
    int ch[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // A short digit stands for itself doubled: 8 becomes 8 * 17 = 136, or 0x88, and f becomes 255.
    // In the long form "80" gives 8 * 16 + 0 = 128.
    for (size_t i = 0; i < channels; ++i)
        ch[i] = shortForm ? v[i] * 17 : v[2 * i] * 16 + v[2 * i + 1];
    color = static_cast<Color>(Color32{static_cast<uint8_t>(ch[0]), static_cast<uint8_t>(ch[1]),
                                       static_cast<uint8_t>(ch[2]), static_cast<uint8_t>(ch[3])});
    return true;
}

Color ColorUtil::HexToColor(std::string_view hexColor) {
    Color c{0, 0, 0, 0};
    // The result can be ignored because a rejected text leaves c at transparent black.
    TryParseHtmlString(hexColor, c);
    return c;
}

Color ColorUtil::GetFitGray(Color baseColor) {
    const float lum = gray.r * baseColor.r + gray.g * baseColor.g + gray.b * baseColor.b;
    // Black gives 70 / 255, about 0.27, and white 224 / 255, about 0.88.
    const float v = (min_g + lum * (max_g - min_g)) / 255.0f;
    return {v, v, v, 1.0f};
}

Color ColorUtil::AdjustHSV(Color baseColor) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(baseColor, h, s, v);
    // Hue is kept. A saturation of 0.99 stops at 1, and a value of 0.1 stops at 0.
    Color out =
        Color::HSVToRGB(h, std::clamp(s + 0.03f, 0.0f, 1.0f), std::clamp(v - 0.2f, 0.0f, 1.0f));
    out.a = 1.0f;
    return out;
}

void ColorUtil::AddColor(std::span<Color> c1, std::span<const Color> c2) {
    const size_t n = std::min(c1.size(), c2.size());
    for (size_t i = 0; i < n; ++i) AddColor(c1[i], c2[i]);
}

void ColorUtil::AddColorRows(std::span<const Color32* const> layers, std::span<Color32> out) {
    ColorFold::Fold(layers, out);
}

std::shared_ptr<engine::Texture2D> ColorUtil::GetGrayTex(const engine::Texture2D& ori,
                                                         std::vector<Color>& colorCount) {
    // Emptied before the readability check, so a failed call leaves no colours from an earlier
    // one.
    colorCount.clear();
    if (!ori.isReadable()) {
        engine::Log::Get("ColorUtil").error("GetGrayTex: texture '{}' is not readable", ori.name);
        return nullptr;
    }
    auto out = std::make_shared<engine::Texture2D>(ori.width(), ori.height(),
                                                   engine::TextureFormat::RGBA32, false);
    out->wrapMode = engine::TextureWrapMode::Clamp;
    out->filterMode = engine::FilterMode::Point;
    const std::vector<Color> src = ori.GetPixels();  // row by row from the bottom
    std::vector<Color> grey(src.size());
    std::unordered_set<uint32_t> seen;
    for (size_t i = 0; i < src.size(); ++i) {
        // Source colours come from bytes, so equal components are equal bytes.
        const Color32 c = static_cast<Color32>(src[i]);
        // One byte per channel makes the key unique to each colour. Alpha is widened to unsigned
        // first, since shifting a large one into the sign bit of an int is best avoided.
        const uint32_t key = c.r | (c.g << 8) | (c.b << 16) | (static_cast<uint32_t>(c.a) << 24);
        if (seen.insert(key).second) colorCount.push_back(src[i]);
        grey[i] = GetFitGray(src[i]);
        // Replaces the alpha of 1 that GetFitGray sets.
        grey[i].a = 0.5f;
    }
    out->SetPixels(grey);
    out->Apply();
    return out;
}

std::shared_ptr<engine::Texture2D> ColorUtil::TextureToTexture2D(const engine::Texture& texture) {
    const int w = texture.width(), h = texture.height();
    auto out = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    // Remembered before the blit, so the caller's render target can be put back whatever happens
    // to the active one in between.
    engine::RenderTexture* previous = engine::RenderTexture::active;
    std::shared_ptr<engine::RenderTexture> temp = engine::RenderTexture::GetTemporary(w, h, 32);
    engine::Graphics::Blit(&texture, temp.get());
    // ReadPixels reads from the active render target, so temp must be active first.
    engine::RenderTexture::active = temp.get();
    out->ReadPixels(engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    out->Apply();
    // Restored before the release, so that the temporary target is not still active when it goes
    // back.
    engine::RenderTexture::active = previous;
    engine::RenderTexture::ReleaseTemporary(temp);
    return out;
}

std::optional<std::vector<uint8_t>> ColorUtil::ConvertColor32ArrayToByteArray(
    std::span<const Color32> colors) {
    if (colors.empty()) return std::nullopt;
    std::vector<uint8_t> bytes(colors.size() * 4);
    static_assert(sizeof(Color32) == 4);
    // Copies the memory as it lies, so the byte order of the output is the member order of
    // Color32; the size check above rules out padding.
    std::memcpy(bytes.data(), colors.data(), bytes.size());
    return bytes;
}

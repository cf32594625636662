#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
class Texture;
class Texture2D;
}  // namespace engine

// Colour helpers: HTML colour text, grey versions for pickers, and the alpha-over blend that folds
// a finger's paint layers into one image. The blend keeps no state and allocates nothing, so the
// finger save runs it on worker threads; the other colour operations may also run on any thread.
class ColorUtil {
public:
    static constexpr engine::Color gray{0.299f, 0.587f, 0.114f, 1.0f};  // luminance weights
    static constexpr float min_g = 70.0f;                               // grey range, 0-255 scale
    static constexpr float max_g = 224.0f;

    // Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case). On a rejected
    // text `color` is left as it was and false is returned.
    static bool TryParseHtmlString(std::string_view text, engine::Color& color);

    // The colour of `hexColor` as given (no "#" added); transparent black when it is rejected.
    static engine::Color HexToColor(std::string_view hexColor);

    // (70 + luminance x 154) / 255 as an opaque grey.
    static engine::Color GetFitGray(engine::Color baseColor);
    // Saturation + 0.03 and value - 0.2, both kept within [0, 1]; alpha 1.
    static engine::Color AdjustHSV(engine::Color baseColor);
    static float GetGray(engine::Color color) { return (color.r + color.g + color.b) / 3.0f; }

    // Lays c2 over c1: rgb = c2.rgb * c2.a + c1.rgb * (1 - c2.a); alpha = max(c1.a, c2.a)
    // (the largest alpha of the layers, not the alpha of the usual over operator).
    static void AddColor(engine::Color& c1, const engine::Color& c2) {
        const float keep = 1.0f - c2.a;
        c1.r = c2.r * c2.a + c1.r * keep;
        c1.g = c2.g * c2.a + c1.g * keep;
        c1.b = c2.b * c2.a + c1.b * keep;
        c1.a = c1.a < c2.a ? c2.a : c1.a;
    }

    // AddColor element by element over two rows of the same length (the shorter length is used).
    static void AddColor(std::span<engine::Color> c1, std::span<const engine::Color> c2);

    // Folds rows of 8-bit layers into `out`: each pixel starts from transparent black and takes
    // AddColor of each present layer (a null row is an absent layer), bottom layer first, with
    // every byte read as byte / 255; the result is stored as bytes (clamped, x 255, to the
    // nearest). Gives exactly what the per-pixel AddColor path gives. Every row holds at least
    // `out.size()` pixels. Allocation-free and safe to run on several threads at once.
    static void AddColorRows(std::span<const engine::Color32* const> layers,
                             std::span<engine::Color32> out);

    // A new RGBA texture of `ori`'s size (no mipmaps, clamped, point-filtered) whose every pixel
    // is GetFitGray of the source pixel with alpha 0.5; `colorCount` becomes the distinct colours
    // of `ori` in first-seen order (rows from the bottom). Null, logged, for an unreadable source.
    // Main thread only.
    static std::shared_ptr<engine::Texture2D> GetGrayTex(const engine::Texture2D& ori,
                                                         std::vector<engine::Color>& colorCount);
    // A readable RGBA copy of any texture (render targets included), drawn through a temporary
    // render target. Main thread only.
    static std::shared_ptr<engine::Texture2D> TextureToTexture2D(const engine::Texture& texture);

    // 4 bytes per colour (r, g, b, a) in order; nothing for an empty array.
    static std::optional<std::vector<uint8_t>> ConvertColor32ArrayToByteArray(
        std::span<const engine::Color32> colors);
};

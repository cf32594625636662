#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture2D;

// PNG to and from textures: rows are flipped on the way (PNG is top-first, textures bottom-first).
class ImageConversion {
public:
    // Replaces the texture's size and pixels with the decoded image and applies it. The texture
    // becomes RGBA32, unless it was RGB24 and the image has no alpha, in which case it stays RGB24
    // (no alpha is ever dropped). Empty, truncated or non-PNG input: false, logged, texture
    // unchanged.
    static bool LoadImage(Texture2D& texture, std::span<const uint8_t> bytes,
                          bool markNonReadable = false);

    // The texture as a PNG file (RGBA for RGBA32, RGB for RGB24); empty if it is not readable.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace engine

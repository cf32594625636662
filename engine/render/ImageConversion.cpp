/*
 * Moves images between PNG bytes and a Texture2D, with PngCodec doing the coding and this code
 * choosing the format and logging codec failures. Loading decodes into a separate image first, so
 * bad input fails before the texture is touched.
 */
#include "engine/render/ImageConversion.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const uint8_t> bytes,
                                bool markNonReadable) {
    PngImage image;
    std::string error;
    const bool keepAlpha = texture.format() == TextureFormat::RGBA32;
    if (!PngCodec::Decode(bytes, image, true, keepAlpha, &error)) {
        Log::Get("ImageConversion").error("LoadImage '{}': {}", texture.name, error);
        return false;
    }
    // The format follows the channels actually decoded, so the pixel data matches the size and
    // layout that Reinitialize sets up just before the load.
    const TextureFormat format = image.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    if (!texture.Reinitialize(image.width, image.height, format) ||
        !texture.LoadRawTextureData(image.pixels))
        return false;
    // Comes last because it may make the texture non-readable, and EncodeToPNG refuses such
    // textures.
    texture.Apply(false, markNonReadable);
    return true;
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    if (!texture.isReadable()) {
        Log::Get("ImageConversion")
            .error("EncodeToPNG: texture '{}' is not readable", texture.name);
        return {};
    }
    auto data = texture.GetRawTextureData();
    std::vector<uint8_t> png =
        PngCodec::Encode(data.data(), texture.width(), texture.height(), texture.channels(), true);
    if (png.empty())
        Log::Get("ImageConversion").error("EncodeToPNG: could not encode '{}'", texture.name);
    return png;
}

}  // namespace engine

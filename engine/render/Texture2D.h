#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

// A CPU image asset: 8-bit RGBA or RGB pixels with row 0 at the bottom. The pixels are the one copy
// the renderer samples, so there is no separate upload; Apply marks a change (updateCount) for
// renderers and painters. Pixel reads and writes on a texture that is no longer readable are
// refused with a logged error, as the content pipeline would not keep such a copy around.
class Texture2D : public Texture {
public:
    // The mip chain is accepted for familiarity and ignored: we sample level 0 only.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false);

    TextureFormat format() const { return format_; }
    int channels() const { return format_ == TextureFormat::RGBA32 ? 4 : 3; }
    bool isReadable() const { return readable_; }

    // Out-of-range coordinates wrap or clamp per wrapMode.
    Color GetPixel(int x, int y) const;
    // Out-of-range writes are ignored.
    void SetPixel(int x, int y, Color color);

    // Normalised coordinates, texel centres at (i + 0.5) / size, wrapMode applied.
    Color GetPixelBilinear(float u, float v) const;

    // Whole image or a block, row by row from the bottom. A block must lie inside the texture and
    // the span must hold exactly its pixels, else nothing happens and an error is logged.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight,
                     std::span<const Color32> colors);

    // The pixel bytes in place (channels() bytes per texel, bottom row first).
    std::span<uint8_t> GetRawTextureData() { return pixels_; }
    std::span<const uint8_t> GetRawTextureData() const { return pixels_; }
    // Replaces the pixels with `data`, which must be exactly width * height * channels bytes.
    bool LoadRawTextureData(std::span<const uint8_t> data);

    // Publishes pixel changes (updateCount grows). makeNoLongerReadable drops CPU-side access for
    // game code; the renderer still samples the pixels.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // New size (and format); the pixels become transparent black. False (and logged) for sizes
    // that are not positive or too large.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain = false);
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // Copies `source` (pixels of the active render texture, or of the back buffer when none is
    // active; bottom-left origin) to (destX, destY) of this texture. Parts outside either image
    // are clipped. Takes effect for renderers after Apply, as usual.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // PNG in and out (see ImageConversion).
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    std::vector<uint8_t> EncodeToPNG() const;

    TexelView GetTexelView() const override;

    // Largest width or height accepted.
    static constexpr int kMaxSize = 16384;

private:
    bool CheckReadable(const char* what) const;
    bool CheckBlock(const char* what, int x, int y, int w, int h, size_t count) const;
    size_t Offset(int x, int y) const {
        return (size_t(y) * size_t(width()) + size_t(x)) * size_t(channels());
    }
    void StoreTexel(size_t offset, Color32 c);

    TextureFormat format_;
    bool readable_ = true;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine

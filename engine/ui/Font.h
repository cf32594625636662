#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A TrueType face (FreeType) and the glyph atlas its texts draw from: white texels whose alpha is
// the glyph coverage, packed in shelves and made on first use per pixel size. A character the
// face lacks (CJK in DejaVu Sans, say) gets a hollow box glyph. When the atlas is full it is
// emptied and refilled from scratch (logged; `generation` grows), so texts rebuild their quads.
class Font : public Object {
public:
    struct Glyph {
        float advance = 0;                 // pixels
        float bearingX = 0, bearingY = 0;  // pixels, from the pen to the bitmap's top-left
        int width = 0, height = 0;
        Vector2 uvMin, uvMax;
        bool missing = false;  // drawn as a box
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;  // pixels (descender is negative)
    };

    ~Font() override;
    // Null (logged) when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // From the file's bytes (a content asset); null (logged with `name`) when not a font.
    static std::shared_ptr<Font> FromMemory(std::string bytes, const std::string& name);
    // DejaVu Sans from the system fonts (null, logged, when it is not installed).
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Pixel sizes are clamped to 1..kMaxPixelSize.
    static constexpr int kMaxPixelSize = 256;
    static constexpr int kAtlasSize = 1024;

    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    bool HasCharacter(uint32_t codepoint) const;

    Texture2D* atlas() const { return atlas_.get(); }
    uint32_t generation() const { return generation_; }
    // Marks new glyphs as uploaded (the atlas's update count) once a frame's texts are built.
    void Flush();

private:
    Font() = default;
    struct Impl;
    static std::shared_ptr<Font> Make(std::unique_ptr<Impl> impl, const std::string& name);
    bool Place(int w, int h, int& x, int& y);
    void Reset();
    Glyph Rasterize(uint32_t codepoint, int px);
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Texture2D> atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    uint32_t generation_ = 0;
    bool dirty_ = false;
};

}  // namespace engine

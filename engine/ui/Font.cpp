/*
 * Opens font faces with FreeType and rasterizes their glyphs on demand into one square atlas per
 * font. A glyph request looks in the cache first; on a miss the glyph is rendered at the wanted
 * size, given a place on a shelf, and its coverage copied into the atlas alpha. A full atlas is
 * wiped together with the glyph cache, which bumps the generation so that holders of old UVs can
 * tell. Pixel changes only set a dirty flag, so Flush has to run after the glyph requests and
 * before the atlas is drawn.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
Logger& log() {
    return Log::Get("Font");
}

// One FreeType library shared by the fonts, started on first use. A failed start is remembered as
// null, so later loads return null without trying again.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            log().error("FreeType could not start");
            return FT_Library(nullptr);
        }
        return l;
    }();
    return lib;
}
}  // namespace

// The destructor body runs before the members are destroyed, so the face is closed while `bytes`
// is still alive.
struct Font::Impl {
    FT_Face face = nullptr;
    std::string bytes;  // FreeType reads a memory face in place
    int currentSize = 0;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
    // The size is state of the whole face, so it must be set before metrics or glyphs are read. On
    // failure `currentSize` keeps its old value and the next call tries again.
    bool SetSize(int px) {
        if (px == currentSize) return true;
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(px)) != 0) return false;
        currentSize = px;
        return true;
    }
};

// Defined here because the unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(lib, path.c_str(), 0, &impl->face) != 0 || !impl->face) {
        log().error("cannot read the font '{}'", path);
        // Cleared so that Impl's destructor does not close a face that never opened.
        impl->face = nullptr;
        return nullptr;
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    return Make(std::move(impl), path.substr(path.find_last_of('/') + 1));
}

std::shared_ptr<Font> Font::FromMemory(std::string bytes, const std::string& name) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    // Moved to their final home before the face opens, since the face keeps pointing at them;
    // handing on the unique_ptr later does not move the string.
    impl->bytes = std::move(bytes);
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(impl->bytes.data()),
                           FT_Long(impl->bytes.size()), 0, &impl->face) != 0 ||
        !impl->face) {
        log().error("'{}' is not a font", name);
        impl->face = nullptr;
        return nullptr;
    }
    return Make(std::move(impl), name);
}

// Uses new because make_shared cannot reach the private constructor. The atlas must exist before
// Reset, which writes into it.
std::shared_ptr<Font> Font::Make(std::unique_ptr<Impl> impl, const std::string& name) {
    std::shared_ptr<Font> f(new Font());
    f->name = name;
    f->impl_ = std::move(impl);
    f->atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::RGBA32);
    f->atlas_->name = f->name + " atlas";
    f->atlas_->wrapMode = TextureWrapMode::Clamp;
    f->Reset();
    return f;
}

// Tried once per process; a null result is kept as well.
std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> def = Load(kDefaultPath);
    return def;
}

bool Font::HasCharacter(uint32_t codepoint) const {
    return impl_ && FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

// Invalidates every reference GetGlyph has returned and every UV taken from them. Packing restarts
// at (2, 2), clear of the solid texel at (0, 0). Metrics stay cached, as they do not depend on the
// atlas.
void Font::Reset() {
    auto data = atlas_->GetRawTextureData();
    for (size_t i = 0; i + 3 < data.size(); i += 4) {
        data[i] = data[i + 1] = data[i + 2] = 255;
        data[i + 3] = 0;
    }
    // A solid texel for untextured quads drawn with this atlas.
    data[3] = 255;
    glyphs_.clear();
    shelfX_ = 2;
    shelfY_ = 2;
    shelfH_ = 0;
    ++generation_;
    dirty_ = true;
}

// Fills shelves from left to right with a one-texel gap, so that neighbours do not bleed into each
// other. From a fresh atlas a 10x12 glyph lands at (2, 2) and the next one starts at x = 13; when
// the row is full, the next shelf starts at y = 2 + 12 + 1 = 15.
bool Font::Place(int w, int h, int& x, int& y) {
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

Font::Metrics Font::GetMetrics(int px) {
    px = Mathf::Clamp(px, 1, kMaxPixelSize);
    if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
    Metrics m;
    if (impl_ && impl_->SetSize(px)) {
        // FreeType gives these in 1/64 pixel: 832 means 13 pixels.
        const FT_Size_Metrics& sm = impl_->face->size->metrics;
        m.ascender = float(sm.ascender) / 64.0f;
        m.descender = float(sm.descender) / 64.0f;
        m.lineHeight = float(sm.height) / 64.0f;
    } else {
        m = {float(px) * 0.8f, -float(px) * 0.2f, float(px) * 1.2f};
    }
    metrics_[px] = m;
    return m;
}

Font::Glyph Font::Rasterize(uint32_t codepoint, int px) {
    Glyph g;
    std::vector<uint8_t> coverage;
    if (impl_ && impl_->SetSize(px)) {
        FT_Face face = impl_->face;
        const FT_UInt index = FT_Get_Char_Index(face, codepoint);
        // Index 0 is the face's "no such character" glyph; a load error is treated the same way.
        if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.advance = float(slot->advance.x) / 64.0f;
            g.bearingX = float(slot->bitmap_left);
            g.bearingY = float(slot->bitmap_top);
            // A glyph without pixels, such as a space, keeps zero size but still has its advance.
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                g.width = int(bm.width);
                g.height = int(bm.rows);
                coverage.resize(size_t(g.width) * size_t(g.height));
                // Copied row by row because the bitmap's pitch may differ from its width.
                for (int row = 0; row < g.height; ++row)
                    std::memcpy(coverage.data() + size_t(row) * size_t(g.width),
                                bm.buffer + ptrdiff_t(row) * bm.pitch, size_t(g.width));
            }
        } else {
            g.missing = true;
        }
    } else {
        g.missing = true;
    }
    // At 32 px the box is 17 wide and 22 high with a 2-pixel border, and the pen advances 21.8.
    if (g.missing) {
        // A hollow box about the size of a capital letter.
        const int w = std::max(3, int(float(px) * 0.55f));
        const int h = std::max(3, int(float(px) * 0.7f));
        const int t = std::max(1, px / 16);
        g.width = w;
        g.height = h;
        g.advance = float(w) + std::max(1.0f, float(px) * 0.15f);
        g.bearingX = std::max(1.0f, float(px) * 0.07f);
        g.bearingY = float(h);
        coverage.assign(size_t(w) * size_t(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < t || y < t || x >= w - t || y >= h - t)
                    coverage[size_t(y) * size_t(w) + size_t(x)] = 255;
    }
    if (g.width == 0 || g.height == 0) return g;
    int ax = 0, ay = 0;
    if (!Place(g.width, g.height, ax, ay)) {
        log().warning("glyph atlas of '{}' is full: starting it over", name);
        Reset();
        if (!Place(g.width, g.height, ax, ay)) {
            g.width = g.height = 0;  // larger than the atlas: drawn as a gap
            return g;
        }
    }
    // Bitmap rows run top-down; the texture's row 0 is the bottom.
    auto data = atlas_->GetRawTextureData();
    // With ay = 2 and a height of 3, bitmap row 0 goes to texture row 4 and row 2 to texture row
    // 2.
    for (int row = 0; row < g.height; ++row) {
        const int ty = ay + (g.height - 1 - row);
        for (int x = 0; x < g.width; ++x)
            data[(size_t(ty) * kAtlasSize + size_t(ax + x)) * 4 + 3] =
                coverage[size_t(row) * size_t(g.width) + size_t(x)];
    }
    const float s = 1.0f / float(kAtlasSize);
    g.uvMin = {float(ax) * s, float(ay) * s};
    g.uvMax = {float(ax + g.width) * s, float(ay + g.height) * s};
    dirty_ = true;
    return g;
}

// The size fills the key's upper 32 bits and the codepoint the lower. Later insertions leave the
// returned reference valid, but a call that resets the atlas does not, so use it before asking for
// another glyph.
const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    const int px = Mathf::Clamp(pixelSize, 1, kMaxPixelSize);
    const uint64_t key = (uint64_t(px) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Rasterize may empty the cache through Reset, so the entry is inserted only afterwards.
    Glyph g = Rasterize(codepoint, px);
    return glyphs_.emplace(key, g).first->second;
}

void Font::Flush() {
    if (!dirty_) return;
    atlas_->Apply();
    dirty_ = false;
}

}  // namespace engine

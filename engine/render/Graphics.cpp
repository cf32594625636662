/*
 * Holds the pointer to the back buffer and copies a texture's pixels into a render target on the
 * CPU. Blit resolves a null destination to the back buffer, then either copies the bytes whole or
 * samples the source once per target pixel.
 */
#include "engine/render/Graphics.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

RenderTexture* g_backBuffer = nullptr;

}  // namespace

void Graphics::SetBackBuffer(RenderTexture* backBuffer) {
    g_backBuffer = backBuffer;
}

RenderTexture* Graphics::GetBackBuffer() {
    return g_backBuffer;
}

void Graphics::Blit(const Texture* source, RenderTexture* dest) {
    RenderTexture* target = dest ? dest : g_backBuffer;
    if (!source || !target) {
        Log::Get("Graphics").error("Blit: missing {}", source ? "target" : "source");
        return;
    }
    TexelView src = source->GetTexelView();
    if (src.empty()) {
        Log::Get("Graphics").error("Blit: source '{}' has no pixels", source->name);
        return;
    }
    if (static_cast<const Texture*>(target) == source)
        return;  // a copy onto itself changes nothing
    uint8_t* out = target->colorBuffer().data();
    const int w = target->width(), h = target->height();
    // At equal sizes each pixel centre falls on a texel centre, so no sampling is needed; the
    // source must also have 4 channels to match the target's 4 bytes per pixel.
    if (src.width == w && src.height == h && src.channels == 4) {
        std::memcpy(out, src.data, size_t(w) * size_t(h) * 4);
    } else {
        // Blit samples with clamping so edges do not pick up the opposite side.
        for (int y = 0; y < h; ++y) {
            // The half offset samples at pixel centres: for h = 4 the rows read v = 0.125, 0.375,
            // 0.625 and 0.875.
            const float v = (y + 0.5f) / float(h);
            for (int x = 0; x < w; ++x) {
                Color32 c = Texture::Sample(src, (x + 0.5f) / float(w), v, TextureWrapMode::Clamp,
                                            source->filterMode);
                uint8_t* p = out + (size_t(y) * w + x) * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
    }
    target->IncrementUpdateCount();
    RenderTexture::active = dest;
}

}  // namespace engine

#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

// Whole-target operations that are not tied to a camera: Blit, and the back buffer that stands for
// the screen (the host installs it; rendering and ReadPixels with no active target use it).
class Graphics {
public:
    // Copies `source` into `dest` (the back buffer when null), scaled to fill it: nearest texel for
    // point-filtered sources, bilinear otherwise. Makes `dest` the active target, as a render into
    // it would. Missing source or target: logged, nothing drawn.
    static void Blit(const Texture* source, RenderTexture* dest);

    // The screen's colour target; null until a host installs one. Not owned.
    static void SetBackBuffer(RenderTexture* backBuffer);
    static RenderTexture* GetBackBuffer();
};

}  // namespace engine

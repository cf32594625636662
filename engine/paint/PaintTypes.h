#pragma once

namespace engine {

// Registers the painting components and their template fields (PaintableTexture,
// MaterialCloner, PaintSphere, PaintDecal, HitNearby, HitScreen, GradualFade, ChangeCounter).
// Texture fields are read as Texture2D assets. The host calls it once at start-up; idempotent.
void RegisterPaintTypes();

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/paint/IHitPoint.h"
#include "engine/paint/PaintCommon.h"

namespace engine {

class PaintableTexture;
class Texture;

// Stamps a shape texture (PaintStamp::Decal) at each hit point into the active layers it reaches
// (layer mask `layers`, group `group`). The shape is `2 * radius` high and as wide as the
// texture's aspect makes it, turned by `angle` degrees about the projection axis (the hit
// rotation's forward axis); it reaches `depth` along that axis (0: as deep as it is high).
// With `randomTextures` non-empty each stamp takes one of them, picked by the hit's seed and a
// per-decal counter, instead of `texture`. Preview hits draw into the layers' previews of the
// current frame (PaintableTexture::PreviewCanvas) and change no content.
class PaintDecal : public Behaviour, public IHitPoint {
public:
    std::shared_ptr<Texture> texture;
    Color color = Color::white;
    float radius = 0.1f;
    float angle = 0;
    float depth = 0;
    float opacity = 1.0f;
    PaintBlendMode blendMode = PaintBlendMode::AlphaOver;
    int layers = ~0;
    int group = 0;
    std::vector<std::shared_ptr<Texture>> randomTextures;

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, Vector3 position,
                        Quaternion rotation) override;
    // One stamp through a hit point; the number of layers changed.
    int Stamp(Vector3 position, Quaternion rotation, float pressure = 1.0f, int seed = 0);
    // One stamp at this object's own position, projecting along its forward axis.
    int StampHere(float pressure = 1.0f);

    // The shape the last stamp used (null before any).
    const std::shared_ptr<Texture>& lastTexture() const { return lastTexture_; }

private:
    std::shared_ptr<Texture> PickTexture(int seed);
    int Draw(Vector3 position, Quaternion rotation, float pressure, int seed, bool preview);

    std::shared_ptr<Texture> lastTexture_;
    uint32_t stamps_ = 0;
};

}  // namespace engine

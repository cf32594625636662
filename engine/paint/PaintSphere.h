#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/paint/IHitPoint.h"
#include "engine/paint/PaintCommon.h"

namespace engine {

class PaintableTexture;

// Paints a ball of colour (PaintStamp::Sphere) into every active layer it reaches at each hit
// point: layers whose object is in `layers` (a layer mask) and whose group is `group`.
class PaintSphere : public Behaviour, public IHitPoint {
public:
    Color color = Color::white;
    float radius = 0.1f;  // world units
    float hardness = 1.0f;
    float opacity = 1.0f;
    PaintBlendMode blendMode = PaintBlendMode::AlphaOver;
    int layers = ~0;
    int group = 0;

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, Vector3 position,
                        Quaternion rotation) override;
    // A stamp at `position` with full pressure; the number of layers changed.
    int Paint(Vector3 position, float pressure = 1.0f);
    // Does this painter paint `layer` (layer mask, group, reach)?
    bool Accepts(PaintableTexture& layer, Vector3 position, float reach) const;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/PaintCommon.h"

namespace engine {

class PaintableTexture;
class Texture;

// The stamps painters make, applied to one layer through its texel map: only the texels in the
// grid cells near the stamp are visited. Both respect the layer's local mask (read now) and tell
// the layer which texels changed.
class PaintStamp {
public:
    // A ball of paint in world space. Strength at distance d from the centre is
    // 1 - (d / radius)^hardness (hardness 1: linear fall-off; large: a hard edge), times opacity,
    // times the colour's alpha for AlphaOver; nothing at or beyond the radius.
    struct Sphere {
        Vector3 position;
        float radius = 0.1f;
        float hardness = 1.0f;
        float opacity = 1.0f;
        Color color = Color::white;
        PaintBlendMode blend = PaintBlendMode::AlphaOver;
    };
    // A shape texture projected along rotation's forward axis onto the surface: a box of
    // width x height (world units, before `angle` turns it about the projection axis, degrees)
    // and `depth` along the axis, centred on position. Paint = shape texel times colour; the
    // shape's alpha times opacity is the strength.
    struct Decal {
        Vector3 position;
        Quaternion rotation;
        Vector2 size{0.1f, 0.1f};
        float depth = 0.1f;
        float angle = 0;
        float opacity = 1.0f;
        Color color = Color::white;
        PaintBlendMode blend = PaintBlendMode::AlphaOver;
        const Texture* shape = nullptr;  // null: a solid rectangle
    };

    // Lane width of the sphere stamp: every width writes the same bytes. Auto (the default) is
    // the widest the CPU has; a wider one than it has gives the widest it has.
    enum class Simd { Auto, Scalar, Sse2, Avx2 };
    static void SetSimd(Simd level);
    static Simd simd();  // the width in use

    // True when any texel changed.
    static bool Apply(PaintableTexture& layer, const Sphere& sphere);
    static bool Apply(PaintableTexture& layer, const Decal& decal);
    // The decal drawn into the layer's preview of this frame only
    // (PaintableTexture::PreviewCanvas).
    static bool Preview(PaintableTexture& layer, const Decal& decal);

private:
    static bool ApplyDecal(PaintableTexture& layer, const Decal& decal, bool preview);
};

}  // namespace engine

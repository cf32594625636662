#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
struct RgbaBuffer;
}
class SvgVectorAsset;

// A display of one vector-graphics asset, drawn by the camera that looks at it: the asset's
// filled shapes fitted into the camera's target (document top at the texture's top).
class SVGImage : public engine::Behaviour {
public:
    std::shared_ptr<SvgVectorAsset> sprite;

    // Draws the asset over `target`; false when there is nothing to draw.
    bool DrawInto(engine::RgbaBuffer& target) const;
};

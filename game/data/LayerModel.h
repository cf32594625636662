#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// One layer of a guided step: the names (without extension) of the images a tool paints or
// shows, and where a placed layer sits. Level data set in the tool templates.
class LayerModel : public engine::Component {
public:
    std::string LayerImageName;
    std::string LayerImageMaskName;
    std::string LayerImageTipName;
    std::string LayerImagePreviewName;
    std::string LayerImagePaperName;
    int32_t LayerImagePositionX = 0;
    int32_t LayerImagePositionY = 0;
};

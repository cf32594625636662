#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

// Analytics record of one sticker or decoration placed on a nail: what it was, whether it was
// an ad item, and whether the player moved or resized it (told by the last position and size).
class PointData {
public:
    std::string sticker_name;
    std::string category;
    bool isWatchAd = false;
    int32_t order = 1;
    bool isZoom = false;
    bool isMove = false;
    engine::Vector3 lastPos;
    float lastScale = 0.0f;
};

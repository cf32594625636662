#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// A fill as SVG writes it: a colour or "none". Colours accepted: #rgb, #rrggbb, #rrggbbaa,
// rgb()/rgba() with numbers or percentages, and the basic named colours.
struct SvgPaint {
    bool none = false;
    Color color{0, 0, 0, 1};

    // nullopt when the text is not a paint we understand (the caller keeps the inherited one).
    static std::optional<SvgPaint> Parse(std::string_view text);
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

// A second colour-text parser that tolerates a missing "#" (the base-map picker's icons use it),
// and the persistent data folder as a URL.
class Extend {
public:
    // "#" is put in front when the text has none anywhere; then parsed like ColorUtil::HexToColor,
    // but a rejected text gives opaque white.
    static engine::Color ExchangeColor(std::string_view FFFFFF);
    static engine::Color ToColor(std::string_view a) { return ExchangeColor(a); }
    static std::vector<engine::Color> ExchangeColors(const std::vector<std::string>& htmls);

    // "file://" + the persistent data folder.
    static std::string GetLoadPersistentPath();
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Layer numbers 0..31 and their name table, and masks of layers (bit n = layer n). The usual
// built-in names are present from the start: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the game names the rest with SetLayerName.
struct LayerMask {
    int value = 0;

    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed or out of range
    static void SetLayerName(int layer, std::string name);
    static int GetMask(const std::vector<std::string>& names);  // unknown names are skipped
    static constexpr int Everything = ~0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1; }
};

}  // namespace engine

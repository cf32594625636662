#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting-layer name table. Renderers and canvases name a layer; drawing order across layers
// follows the table's order ("Default", id 0, is always present). Content defines the rest once at
// start-up; an unknown name reads as "Default", with a warning, as a typo should not hide a
// renderer.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;  // position in the drawing order, 0 first

    // Replaces the table with `names` in drawing order (duplicates ignored); "Default" keeps id 0
    // and goes first unless `names` places it.
    static void SetLayers(const std::vector<std::string>& names);
    // Appends a layer at the end of the order; the id of the existing one when the name is known.
    static int Add(const std::string& name);

    static std::vector<SortingLayer> layers();
    static int NameToID(std::string_view name);     // 0 for unknown names
    static std::string IDToName(int id);             // "Default" for unknown ids
    static bool IsValid(int id);
    static int GetLayerValueFromID(int id);          // 0 for unknown ids
    static int GetLayerValueFromName(std::string_view name);

    // Back to the table with only "Default".
    static void ResetForTests();
};

}  // namespace engine

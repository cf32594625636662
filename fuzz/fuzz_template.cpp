// Templates (".prefab") from content and downloaded packages.
#include "FuzzSupport.h"
#include "engine/core/Template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto tpl = engine::Template::Parse(fuzz::Text(data, size), "fuzz");
    // A refused input gives no template, so there is nothing to walk.
    if (tpl) {
        size_t nodes = 0;
        // Reads each root's child list; a root with two children adds 3.
        for (const auto& root : tpl->roots()) nodes += root.children.size() + 1;
        (void)nodes;
    }
    return 0;
}

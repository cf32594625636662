/*
 * Maps the 32 layer numbers to names in one process-wide table guarded by a mutex, and builds bit
 * masks from names.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Table {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast",
                                      "",        "Water",         "UI"};
};

Table& T() {
    static Table* t = new Table();
    return *t;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    std::lock_guard lock(T().mutex);
    for (int i = 0; i < 32; ++i)
        if (T().names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    std::lock_guard lock(T().mutex);
    // Returned as a copy made under the lock, so a later rename cannot affect it.
    return T().names[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Get("LayerMask").error("layer {} out of range", layer);
        return;
    }
    std::lock_guard lock(T().mutex);
    T().names[layer] = std::move(name);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) {
        // NameToLayer locks for each name, so the mutex must not be held here. Unknown names add
        // no bit; "Water" and "UI" under the initial names give 16 | 32 = 48.
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine

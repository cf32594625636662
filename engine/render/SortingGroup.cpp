/*
 * Tracks living sorting groups and finds those that apply to a transform. Groups enter a shared
 * list on construction and leave it on destruction, while ChainFor ignores that list and walks up
 * the parents instead.
 */
#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {

// A function-local static exists from its first use, so a group may be constructed at any point of
// start-up.
std::vector<SortingGroup*>& registry() {
    static std::vector<SortingGroup*> all;
    return all;
}

uint64_t nextSerial = 1;

}  // namespace

SortingGroup::SortingGroup() : serial_(nextSerial++) {
    registry().push_back(this);
}

SortingGroup::~SortingGroup() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<SortingGroup*>& SortingGroup::All() {
    return registry();
}

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerId_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
}

void SortingGroup::SetSortingLayerID(int id) {
    // An unknown id becomes 0, the id of "Default", without a log entry.
    sortingLayerId_ = SortingLayer::IsValid(id) ? id : 0;
}

void SortingGroup::ChainFor(const Transform* t, std::vector<const SortingGroup*>& out) {
    out.clear();
    for (; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!go) continue;
        for (const auto& c : go->components()) {
            const auto* g = dynamic_cast<const SortingGroup*>(c.get());
            // A disabled or dying group does not end the search, so a later one on the same object
            // can still count.
            if (g && g->isActiveAndEnabled() && !g->IsDestroying()) {
                out.push_back(g);
                break;  // one group per object counts
            }
        }
    }
    // The walk meets the innermost group first: with A on the root and B on its child it collects
    // B, A, and callers get A, B.
    std::reverse(out.begin(), out.end());
}

}  // namespace engine

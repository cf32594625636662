#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// Sorts every renderer at and below its object as one unit among the transparent draws: the
// unit takes the group's sorting layer and order (and the distance of the group's own position),
// so nothing outside the group draws between its members; inside, the members sort by their own
// layer, order and distance as usual. Groups nest: an inner group is one unit inside the outer.
// A disabled group, or one on an inactive object, groups nothing. Opaque draws are unaffected.
class SortingGroup : public Behaviour {
public:
    SortingGroup();
    ~SortingGroup() override;

    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Creation order; breaks ties between groups that sort alike.
    uint64_t serial() const { return serial_; }

    // The enabled groups at and above `t`, outermost first (cleared first).
    static void ChainFor(const class Transform* t, std::vector<const SortingGroup*>& out);
    // Every group alive.
    static const std::vector<SortingGroup*>& All();

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace engine

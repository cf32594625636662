#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one below the other from the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine

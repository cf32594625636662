#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Editor data kept with the scene content: one guided design's name and unlock kinds.
class MetaModel : public engine::Component {
public:
    std::string MetaName;
    std::vector<int32_t> UnlockType;
};

// Editor data kept with the scene content: the list of guided designs. Read by no flow.
class GameNailList : public engine::Component {
public:
    std::vector<engine::Ref<MetaModel>> Resouces;
};

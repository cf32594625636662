#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/BigStepModel.h"

// One selectable sub-step of a free-design big step: a base-map group, a pattern kind, ... with
// its entries, either numbered ("01" to the count) or named. Also used alone to pass one choice
// on to the step controller.
class SubStepModel {
public:
    enum class SubStepEnum : int32_t {
        None = 0,
        FreeModeFixNail = 1,
        FreeModeSelectNailPlate = 2,
        FreeModeBaseMap = 3,
        FreeModeSponge = 4,
        FreeModePaperMask = 5,
        FreeModeSvgShape = 6,
        FreeModeGraffiti = 7,
        FreeModeSticker = 8,
        FreeModeDecorations = 9,
    };

    BigStepModel::FreeModeStepEnum stepType = BigStepModel::FreeModeStepEnum::None;
    SubStepEnum subStepType = SubStepEnum::None;
    std::string subStepName;
    int32_t listCount = 0;
    std::vector<std::string> list;

    // The entries offered: "01" to `listCount` (two digits at least) when it is above 0,
    // otherwise the names of `list`.
    std::vector<std::string> Entries() const;
};

void from_json(const nlohmann::json& j, SubStepModel& m);

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameData.h"

// A stand-in for the free-design screen's bottom pickers: tests that play the flow without
// tapping the pickers hand back their own choices here. Unset, the screen's own pickers show.
struct GameplayHooks {
    using ResPtr = std::shared_ptr<GameData::BaseRes>;
    using PickCallback = std::function<void(ResPtr)>;
    static inline std::function<void(const std::string&, const std::string&,
                                     const std::vector<ResPtr>&, PickCallback, bool)>
        ShowPicker;

    static void ResetForTests() { ShowPicker = {}; }
};

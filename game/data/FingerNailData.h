#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/DecorationSaveData.h"
#include "engine/math/Vector3.h"

// The saved design of one finger: plate, composited nail image, the pose of its painted layer
// under the finger bone and the decorations on it. Filled by the game flow while the finger is
// played, stored by `UserData` as JSON text (keys are the field names, in this order).
class FingerNailData {
public:
    int32_t FingerNum = 0;  // 0 little finger to 4 thumb
    int32_t NailShape = 0;  // plate number 1 to 5
    std::string FinalMap;   // finger number + ".png", under "/Fingers/" of the data folder
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
    engine::Vector3 localScale;
    std::vector<DecorationSaveData> Decorations;

    bool operator==(const FingerNailData&) const = default;

    std::string ToJson() const;
    // Nothing (and a logged error) for text that is not a finger record.
    static std::optional<FingerNailData> FromJson(const std::string& text);
};

void to_json(nlohmann::ordered_json& j, const FingerNailData& d);
void from_json(const nlohmann::ordered_json& j, FingerNailData& d);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SubStepModel;

// One big step of a finger in the free-design game (fix the nail, choose the plate, base colour,
// pattern, decorations) with the sub-steps it offers. The step list is the built-in JSON array
// "Other/Json/FreeModeJson.json"; keys are the property names, enumerations their numbers.
class BigStepModel {
public:
    enum class FreeModeStepEnum : int32_t {
        None = 0,
        FreeModeFixNail = 1,
        FreeModeSelectNailPlate = 2,
        FreeModeDrawBaseColor = 3,
        FreeModeDrawPattern = 4,
        FreeModeDrawDecoration = 5,
    };

    static constexpr const char* kFreeModeJsonPath = "Other/Json/FreeModeJson.json";

    FreeModeStepEnum stepType = FreeModeStepEnum::None;
    std::vector<SubStepModel> subSteps;  // in display order

    BigStepModel();
    ~BigStepModel();
    BigStepModel(const BigStepModel&);
    BigStepModel(BigStepModel&&) noexcept;
    BigStepModel& operator=(const BigStepModel&);
    BigStepModel& operator=(BigStepModel&&) noexcept;

    // Parses a step list; nothing (and a logged error) for text that is not one.
    static std::optional<std::vector<BigStepModel>> ParseList(const std::string& text);
    // Reads the built-in step list; nothing (and a logged error) when it is missing or malformed.
    static std::optional<std::vector<BigStepModel>> LoadFreeModeSteps();
};

void from_json(const nlohmann::json& j, BigStepModel& m);

#include "game/data/SubStepModel.h"

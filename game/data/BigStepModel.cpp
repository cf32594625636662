/*
 * Turns the free-design JSON array into big steps. `LoadFreeModeSteps` fetches the text and hands
 * it to `ParseList`, which converts each element through `from_json`, and that converts the nested
 * sub-steps. Conversion errors travel as exceptions up to `ParseList`, so a caller gets the whole
 * list or nothing.
 */
#include "game/data/BigStepModel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"

// Defaulted here, where SubStepModel is complete: the header defines the class after a mere
// forward declaration, and the vector member needs the full type to be copied or destroyed.
BigStepModel::BigStepModel() = default;
BigStepModel::~BigStepModel() = default;
BigStepModel::BigStepModel(const BigStepModel&) = default;
BigStepModel::BigStepModel(BigStepModel&&) noexcept = default;
BigStepModel& BigStepModel::operator=(const BigStepModel&) = default;
BigStepModel& BigStepModel::operator=(BigStepModel&&) noexcept = default;

void from_json(const nlohmann::json& j, BigStepModel& m) {
    if (!j.is_object()) throw std::invalid_argument("a big step must be a JSON object");
    // Filled apart from the target, so a throw leaves `m` untouched.
    BigStepModel r;
    if (auto it = j.find("stepType"); it != j.end() && !it->is_null())
        r.stepType = static_cast<BigStepModel::FreeModeStepEnum>(it->get<int32_t>());
    if (auto it = j.find("subSteps"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("subSteps must be a JSON array");
        for (const auto& e : *it) r.subSteps.push_back(e.get<SubStepModel>());
    }
    m = std::move(r);
}

std::optional<std::vector<BigStepModel>> BigStepModel::ParseList(const std::string& text) {
    auto& log = engine::Log::Get("BigStepModel");
    // The false argument makes bad syntax give a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        log.error("the free-design step list is not a JSON array");
        return std::nullopt;
    }
    try {
        std::vector<BigStepModel> steps;
        for (const auto& e : j) steps.push_back(e.get<BigStepModel>());
        return steps;
    } catch (const std::exception& e) {
        log.error("the free-design step list is malformed: {}", e.what());
        return std::nullopt;
    }
}

std::optional<std::vector<BigStepModel>> BigStepModel::LoadFreeModeSteps() {
    auto asset = engine::Resources::Load<engine::TextAsset>(kFreeModeJsonPath);
    if (!asset) {
        engine::Log::Get("BigStepModel")
            .error("the free-design step list \"{}\" is missing", kFreeModeJsonPath);
        return std::nullopt;
    }
    return ParseList(asset->text());
}

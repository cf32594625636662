/*
 * Lists the entries of a sub-step and reads one from JSON.
 */
#include "game/data/SubStepModel.h"

#include <spdlog/fmt/fmt.h>

#include <stdexcept>

std::vector<std::string> SubStepModel::Entries() const {
    if (listCount <= 0) return list;
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(listCount));
    // A count of 3 gives "01", "02", "03"; 100 gives "100", as the width is only a minimum.
    for (int32_t i = 1; i <= listCount; ++i) entries.push_back(fmt::format("{:02d}", i));
    return entries;
}

void from_json(const nlohmann::json& j, SubStepModel& m) {
    if (!j.is_object()) throw std::invalid_argument("a sub-step must be a JSON object");
    // Filled apart from `m`, so a value of the wrong type throws with `m` untouched, and missing
    // keys get the defaults instead of its old values.
    SubStepModel r;
    auto present = [&](const char* key) {
        auto it = j.find(key);
        // An explicit null counts as a missing key.
        return it != j.end() && !it->is_null() ? &*it : nullptr;
    };
    if (auto* v = present("stepType"))
        r.stepType = static_cast<BigStepModel::FreeModeStepEnum>(v->get<int32_t>());
    if (auto* v = present("subStepType"))
        r.subStepType = static_cast<SubStepModel::SubStepEnum>(v->get<int32_t>());
    if (auto* v = present("subStepName")) v->get_to(r.subStepName);
    if (auto* v = present("listCount")) v->get_to(r.listCount);
    if (auto* v = present("list")) v->get_to(r.list);
    m = std::move(r);
}

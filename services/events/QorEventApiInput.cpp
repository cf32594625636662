#include "services/events/QorEventApiInput.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"

namespace QorEventSystem {

std::string QorEventApiInput::ToJson() const {
    nlohmann::ordered_json j;
    j["data"] = data;
    return j.dump();
}

std::optional<QorEventApiOutput> QorEventApiOutput::FromJson(std::string_view text) {
    // The collector's answer is outside input: bounded before it is parsed.
    auto j = engine::ParseJsonWithin(text, engine::JsonLimits{1u << 20, 64});
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto st = j.find("status");
    if (st == j.end() || !st->is_number_integer()) return std::nullopt;
    auto v = st->get<long long>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    QorEventApiOutput out;
    out.status = static_cast<std::int32_t>(v);
    if (auto m = j.find("msg"); m != j.end()) {
        if (m->is_string())
            out.msg = m->get<std::string>();
        else if (!m->is_null())
            return std::nullopt;
    }
    return out;
}

}  // namespace QorEventSystem

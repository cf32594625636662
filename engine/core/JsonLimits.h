#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Bounds for JSON that comes from outside the game (server answers, files on disk,
// downloaded content). The JSON library copies, compares and writes trees
// recursively, so a document nested tens of thousands deep would overflow the stack
// long after it was parsed: such text is refused before it is parsed at all.
struct JsonLimits {
    size_t maxBytes = 16u << 20;
    int maxDepth = 256;
};

// Empty when `text` is within `limits`, else why not. A cheap scan: it does not
// check that the text is JSON, only how large and how deeply nested it is.
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits);

// Parses `text` as JSON within `limits`, without exceptions. Gives a discarded value
// (is_discarded()) when the text is over the limits or not JSON; `why` (when given)
// then says which.
template <class Json = nlohmann::json>
Json ParseJsonWithin(std::string_view text, const JsonLimits& limits, std::string* why = nullptr) {
    std::string over = CheckJsonLimits(text, limits);
    if (!over.empty()) {
        if (why) *why = std::move(over);
        return Json(nlohmann::json::value_t::discarded);
    }
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (why) *why = j.is_discarded() ? "not valid JSON" : "";
    return j;
}

}  // namespace engine

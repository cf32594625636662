#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

// A content file parsed as JSON, objects kept in document order (data assets
// such as the build configuration, lists, product definitions).
class JsonAsset : public Object {
public:
    JsonAsset(std::string name, nlohmann::ordered_json json)
        : Object(std::move(name)), json_(std::move(json)) {}

    const nlohmann::ordered_json& json() const { return json_; }

private:
    nlohmann::ordered_json json_;
};

}  // namespace engine

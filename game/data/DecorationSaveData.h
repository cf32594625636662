#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"

// The stored record of one decoration on a nail, kept in a finger record. It belongs to the
// gameplay's decoration layer but lives here, below it, because the finger record stores it.
// JSON keys are the field names, written in this order; vectors as {"x","y","z"} objects.
struct DecorationSaveData {
    int32_t NailNum = 0;
    engine::Vector3 RootPos;
    engine::Vector3 RootRot;
    engine::Vector3 RootScale;
    engine::Vector3 DecalRot;
    std::string TexName;
    int32_t Order = 0;

    bool operator==(const DecorationSaveData&) const = default;
};

// Shared with the finger record: the writer and reader of a three-float value.
nlohmann::ordered_json Vector3ToJson(const engine::Vector3& v);
// Throws on a value that is not an {"x","y","z"} object of numbers.
engine::Vector3 Vector3FromJson(const nlohmann::ordered_json& j);

void to_json(nlohmann::ordered_json& j, const DecorationSaveData& d);
void from_json(const nlohmann::ordered_json& j, DecorationSaveData& d);

/*
 * Carries a finger's saved design between memory and JSON text. `ToJson` and `FromJson` handle the
 * text, while the free `to_json` and `from_json` pair maps the fields and is found by the JSON
 * library through the argument type. Decorations go through their own pair. The field reader
 * throws on bad data, and `FromJson` turns that into a log line and an empty result.
 */
#include "game/data/FingerNailData.h"

#include <stdexcept>

#include "engine/core/Log.h"

using nlohmann::ordered_json;

void to_json(ordered_json& j, const FingerNailData& d) {
    // The ordered JSON type keeps this insertion order; the library's default type would sort the
    // keys.
    j = ordered_json::object();
    j["FingerNum"] = d.FingerNum;
    j["NailShape"] = d.NailShape;
    j["FinalMap"] = d.FinalMap;
    j["localPosition"] = Vector3ToJson(d.localPosition);
    j["localEulerAngles"] = Vector3ToJson(d.localEulerAngles);
    j["localScale"] = Vector3ToJson(d.localScale);
    j["Decorations"] = d.Decorations;
}

void from_json(const ordered_json& j, FingerNailData& d) {
    if (!j.is_object()) throw std::invalid_argument("a finger record must be a JSON object");
    FingerNailData r;
    // Null counts as absent, so the field keeps its default and the vector reader, which refuses
    // null, is not reached.
    auto has = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && !it->is_null();
    };
    if (has("FingerNum")) j.at("FingerNum").get_to(r.FingerNum);
    if (has("NailShape")) j.at("NailShape").get_to(r.NailShape);
    if (has("FinalMap")) j.at("FinalMap").get_to(r.FinalMap);
    if (has("localPosition")) r.localPosition = Vector3FromJson(j.at("localPosition"));
    if (has("localEulerAngles")) r.localEulerAngles = Vector3FromJson(j.at("localEulerAngles"));
    if (has("localScale")) r.localScale = Vector3FromJson(j.at("localScale"));
    if (has("Decorations")) {
        const ordered_json& list = j.at("Decorations");
        if (!list.is_array()) throw std::invalid_argument("Decorations must be a JSON array");
        for (const ordered_json& e : list) r.Decorations.push_back(e.get<DecorationSaveData>());
    }
    d = std::move(r);
}

std::string FingerNailData::ToJson() const {
    return ordered_json(*this).dump();
}

std::optional<FingerNailData> FingerNailData::FromJson(const std::string& text) {
    ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Get("FingerNailData").error("a finger record is not JSON text");
        return std::nullopt;
    }
    // Catches the library's type errors and the readers' own throws alike; one bad decoration
    // therefore rejects the whole record.
    try {
        return j.get<FingerNailData>();
    } catch (const std::exception& e) {
        engine::Log::Get("FingerNailData").error("a finger record is malformed: {}", e.what());
        return std::nullopt;
    }
}

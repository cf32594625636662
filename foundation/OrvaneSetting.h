#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/Base64.h"

// Typed access to the engine's preference store: flags as the ints 0 and 1, ints, floats, texts,
// and objects stored as Base64 text. None of the setters saves: call Save() (the host also saves
// on pause and quit). Main thread.
class OrvaneSetting {
public:
    static void Save() { engine::PlayerPrefs::Save(); }
    static bool Has(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
    static void Remove(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }

    // Any stored int but 0 reads as true.
    static bool GetBool(const std::string& key, bool defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
    }
    static void SetBool(const std::string& key, bool val) {
        engine::PlayerPrefs::SetInt(key, val ? 1 : 0);
    }
    static int GetInt(const std::string& key, int defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int val) { engine::PlayerPrefs::SetInt(key, val); }
    static float GetFloat(const std::string& key, float defaultValue) {
        return engine::PlayerPrefs::GetFloat(key, defaultValue);
    }
    static void SetFloat(const std::string& key, float val) {
        engine::PlayerPrefs::SetFloat(key, val);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return engine::PlayerPrefs::GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& val) {
        engine::PlayerPrefs::SetString(key, val);
    }

    // Objects of a type with nlohmann to_json/from_json, kept as CBOR (a self-describing binary
    // form) in Base64 text. Typed on purpose: the stored text only ever becomes a T.
    template <class T>
    static void SetObject(const std::string& key, const T& obj) {
        std::vector<uint8_t> bytes = nlohmann::json::to_cbor(nlohmann::json(obj));
        SetString(key, Base64::Encode(bytes));
    }

    // Nothing, without reading, when no default is given. A key without stored text throws
    // std::invalid_argument; text that does not decode to a T is logged and gives the default.
    template <class T>
    static std::optional<T> GetObject(const std::string& key,
                                      const std::optional<T>& defaultValue) {
        if (!defaultValue) return std::nullopt;
        std::string text = GetString(key, "");
        if (text.empty()) throw std::invalid_argument("no stored object under key '" + key + "'");
        std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
        if (!bytes) {
            engine::Log::Get("OrvaneSetting").error("stored object '{}' is not Base64 text", key);
            return defaultValue;
        }
        nlohmann::json j = nlohmann::json::from_cbor(*bytes, true, false);
        if (j.is_discarded()) {
            engine::Log::Get("OrvaneSetting").error("stored object '{}' is corrupt", key);
            return defaultValue;
        }
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Get("OrvaneSetting")
                .error("stored object '{}' does not fit its type: {}", key, e.what());
            return defaultValue;
        }
    }
};

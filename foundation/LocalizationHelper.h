#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "foundation/ILocalization.h"
#include "foundation/LocalizationPlayerPrefs.h"
#include "foundation/SingletonClass.h"

// Local key-value storage on the preference store (not translation): a read by the kind of the
// requested type, a write followed at once by a save to disk. Types the storage does not keep
// read as the default and store nothing (the save still happens).
class LocalizationHelper : public SingletonClass<LocalizationHelper> {
public:
    template <class T>
    T Get(const std::string& key, const T& defaultValue) {
        if constexpr (std::is_constructible_v<LocalValue, T> && Kept<T>()) {
            LocalValue v = _localization->Get(key, LocalValue(std::in_place_type<T>, defaultValue));
            if (const T* got = std::get_if<T>(&v)) return *got;
        }
        return defaultValue;
    }
    std::string Get(const std::string& key, const char* defaultValue) {
        return Get<std::string>(key, defaultValue ? defaultValue : "");
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        if constexpr (Kept<T>())
            _localization->Save(key, LocalValue(std::in_place_type<T>, value));
        else
            _localization->Save(key, LocalValue{});
    }
    void Save(const std::string& key, const char* value) {
        Save<std::string>(key, value ? value : "");
    }

private:
    friend class SingletonClass<LocalizationHelper>;
    LocalizationHelper() : _localization(std::make_unique<LocalizationPlayerPrefs>()) {}

    template <class T>
    static constexpr bool Kept() {
        return std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
               std::is_same_v<T, std::string> || std::is_same_v<T, double> ||
               std::is_same_v<T, int64_t>;
    }

    std::unique_ptr<ILocalization> _localization;
};

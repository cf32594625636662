#pragma once

#include <string>

#include "foundation/ILocalization.h"

// ILocalization over the engine's preference store. Ints and floats and texts are stored as
// such, flags as the ints 1 and 0 (only 1 reads as true), doubles and 64-bit ints as their text;
// any other kind stores nothing. Every write saves the store to disk at once. A key that is not
// common data is scoped to the active scene as "orvane_{key}_{scene}". Main thread.
class LocalizationPlayerPrefs : public ILocalization {
public:
    LocalValue Get(const std::string& key, const LocalValue& defaultValue) override;
    void Save(const std::string& key, const LocalValue& value) override;

    void SaveValue(const std::string& key, const LocalValue& value, bool isCommonData);
    void SaveToCache(const std::string& key, const LocalValue& value, bool isCommonData);
    LocalValue GetValue(const std::string& key, const LocalValue& defaultValue, bool isCommonData);
    std::string GetCurrenLevelKey(const std::string& key, bool isCommonData);

    void Save(const std::string& key, int value, bool isCommonData);
    void Save(const std::string& key, float value, bool isCommonData);
    void Save(const std::string& key, const std::string& value, bool isCommonData);
    int GetIntValue(const std::string& key, int defaultValue, bool isCommonData);
    float GetFloatValue(const std::string& key, float defaultValue, bool isCommonData);
    std::string GetStringValue(const std::string& key, const std::string& defaultValue,
                               bool isCommonData);
    bool GetBooleanValue(const std::string& key, bool defaultValue, bool isCommonData);

    void SaveAllToDisk();
};

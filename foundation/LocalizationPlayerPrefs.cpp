/*
 * Maps typed values onto the int, float and string entries of the preference store. In both
 * directions the alternative held by the variant, the value on a write and the default on a read,
 * picks the entry kind. Calls through ILocalization pass common data as true and so use the key
 * unchanged. SaveValue sets the entry through SaveToCache and then flushes with SaveAllToDisk; the
 * other writing methods leave that flush to their caller.
 */
#include "foundation/LocalizationPlayerPrefs.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/TextFormatter.h"

using engine::PlayerPrefs;

namespace {

// Text counts as a number only when it is consumed to its last character: "12" gives 12, while
// "12x" gives the fallback. A 64-bit integer outside its range also gives the fallback, since
// from_chars then reports an error.
template <class T>
T ParseOr(const std::string& text, T fallback) {
    if (text.empty()) return fallback;
    if constexpr (std::is_same_v<T, int64_t>) {
        int64_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        return ec == std::errc() && end == text.data() + text.size() ? v : fallback;
    } else {
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        return end == text.c_str() + text.size() ? v : fallback;
    }
}

// Writes 0.1 as "0.1", and the same double comes back when ParseOr reads it. The shortest form of
// any double fits well within 64 characters, so the to_string branch is only a backstop.
std::string ToText(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

LocalValue LocalizationPlayerPrefs::Get(const std::string& key, const LocalValue& defaultValue) {
    return GetValue(key, defaultValue, true);
}

void LocalizationPlayerPrefs::Save(const std::string& key, const LocalValue& value) {
    SaveValue(key, value, true);
}

void LocalizationPlayerPrefs::SaveValue(const std::string& key, const LocalValue& value,
                                        bool isCommonData) {
    SaveToCache(key, value, isCommonData);
    SaveAllToDisk();
}

// The kind written has to match the kind read later: an int 5 becomes an int entry, but an int64_t
// 5 becomes the text "5", and float and double differ in the same way. Changing the type used for
// an existing key therefore changes where its value is looked up.
void LocalizationPlayerPrefs::SaveToCache(const std::string& key, const LocalValue& value,
                                          bool isCommonData) {
    const std::string k = GetCurrenLevelKey(key, isCommonData);
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>)
                PlayerPrefs::SetInt(k, v);
            else if constexpr (std::is_same_v<V, bool>)
                PlayerPrefs::SetInt(k, v ? 1 : 0);
            else if constexpr (std::is_same_v<V, float>)
                PlayerPrefs::SetFloat(k, v);
            else if constexpr (std::is_same_v<V, std::string>)
                PlayerPrefs::SetString(k, v);
            else if constexpr (std::is_same_v<V, double>)
                PlayerPrefs::SetString(k, ToText(v));
            else if constexpr (std::is_same_v<V, int64_t>)
                PlayerPrefs::SetString(k, std::to_string(v));
            // any other kind: nothing is stored
        },
        value);
}

// The result holds the same alternative as the default, which LocalizationHelper::Get relies on
// when it takes the value out by type. The key is passed on unscoped because the typed getters
// scope it themselves; scoping it here too would apply the prefix twice. Doubles and 64-bit
// integers are read as text, and a key without stored text ends in the default.
LocalValue LocalizationPlayerPrefs::GetValue(const std::string& key, const LocalValue& defaultValue,
                                             bool isCommonData) {
    return std::visit(
        [&](const auto& d) -> LocalValue {
            using V = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<V, int>)
                return GetIntValue(key, d, isCommonData);
            else if constexpr (std::is_same_v<V, bool>)
                return GetBooleanValue(key, d, isCommonData);
            else if constexpr (std::is_same_v<V, float>)
                return GetFloatValue(key, d, isCommonData);
            else if constexpr (std::is_same_v<V, std::string>)
                return GetStringValue(key, d, isCommonData);
            else if constexpr (std::is_same_v<V, double>)
                return ParseOr<double>(GetStringValue(key, "", isCommonData), d);
            else if constexpr (std::is_same_v<V, int64_t>)
                return ParseOr<int64_t>(GetStringValue(key, "", isCommonData), d);
            else
                return d;
        },
        defaultValue);
}

// With key "coins" and active scene "Level1" the stored key is "orvane_coins_Level1". The scene is
// looked up on every call, so a scoped value is found again only while a scene of the same name is
// active.
std::string LocalizationPlayerPrefs::GetCurrenLevelKey(const std::string& key, bool isCommonData) {
    if (isCommonData) return key;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    return TextFormatter::Format("orvane_{0}_{1}", std::string_view(key), std::string_view(scene));
}

// Like the two overloads below, sets the entry without flushing it to disk.
void LocalizationPlayerPrefs::Save(const std::string& key, int value, bool isCommonData) {
    PlayerPrefs::SetInt(GetCurrenLevelKey(key, isCommonData), value);
}
void LocalizationPlayerPrefs::Save(const std::string& key, float value, bool isCommonData) {
    PlayerPrefs::SetFloat(GetCurrenLevelKey(key, isCommonData), value);
}
void LocalizationPlayerPrefs::Save(const std::string& key, const std::string& value,
                                   bool isCommonData) {
    PlayerPrefs::SetString(GetCurrenLevelKey(key, isCommonData), value);
}
int LocalizationPlayerPrefs::GetIntValue(const std::string& key, int defaultValue,
                                         bool isCommonData) {
    return PlayerPrefs::GetInt(GetCurrenLevelKey(key, isCommonData), defaultValue);
}
float LocalizationPlayerPrefs::GetFloatValue(const std::string& key, float defaultValue,
                                             bool isCommonData) {
    return PlayerPrefs::GetFloat(GetCurrenLevelKey(key, isCommonData), defaultValue);
}
std::string LocalizationPlayerPrefs::GetStringValue(const std::string& key,
                                                    const std::string& defaultValue,
                                                    bool isCommonData) {
    return PlayerPrefs::GetString(GetCurrenLevelKey(key, isCommonData), defaultValue);
}
// The default travels as 1 or 0 through the same comparison, so a missing key yields the default,
// while a stored 2 reads as false even when the default is true.
bool LocalizationPlayerPrefs::GetBooleanValue(const std::string& key, bool defaultValue,
                                              bool isCommonData) {
    return PlayerPrefs::GetInt(GetCurrenLevelKey(key, isCommonData), defaultValue ? 1 : 0) == 1;
}

void LocalizationPlayerPrefs::SaveAllToDisk() {
    PlayerPrefs::Save();
}

#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Null-tolerant dictionary access used when building parameter tables and caches. Works on any
// map-like container (std::map, std::unordered_map, ordered maps); "the dictionary's order" is the
// container's iteration order. A null dictionary is a null pointer.
class CommonExtendtion {
public:
    // Replaces the value of an existing key, otherwise adds the entry.
    template <class Map, class K, class V>
    static void SetValue(Map& dic, K&& key, V&& value) {
        dic.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
    template <class Map, class K, class V>
    static void SetValue(Map* dic, K&& key, V&& value) {
        if (dic) SetValue(*dic, std::forward<K>(key), std::forward<V>(value));
    }

    // The stored value; a default value for an empty dictionary (without looking up the key) or
    // a missing key.
    template <class Map>
    static typename Map::mapped_type GetValue(const Map& dic, const typename Map::key_type& key) {
        if (dic.empty()) return {};
        auto it = dic.find(key);
        return it == dic.end() ? typename Map::mapped_type{} : it->second;
    }
    template <class Map>
    static typename Map::mapped_type GetValue(const Map* dic, const typename Map::key_type& key) {
        return dic ? GetValue(*dic, key) : typename Map::mapped_type{};
    }

    // The values in order as a new list; nothing for a null or empty dictionary.
    template <class Map>
    static std::optional<std::vector<typename Map::mapped_type>> GetValues(const Map& dic) {
        if (dic.empty()) return std::nullopt;
        std::vector<typename Map::mapped_type> out;
        out.reserve(dic.size());
        for (const auto& [k, v] : dic) out.push_back(v);
        return out;
    }
    template <class Map>
    static std::optional<std::vector<typename Map::mapped_type>> GetValues(const Map* dic) {
        return dic ? GetValues(*dic) : std::nullopt;
    }

    // Calls `action` once per entry over snapshots of keys and values, so the action may change
    // the dictionary. Nothing for a null action or an empty dictionary.
    template <class Map>
    static void Foreach(const Map& dic,
                        const std::function<void(const typename Map::key_type&,
                                                 const typename Map::mapped_type&)>& action) {
        if (!action || dic.empty()) return;
        std::vector<typename Map::key_type> keys;
        std::vector<typename Map::mapped_type> values;
        keys.reserve(dic.size());
        values.reserve(dic.size());
        for (const auto& [k, v] : dic) {
            keys.push_back(k);
            values.push_back(v);
        }
        for (size_t i = 0; i < keys.size(); ++i) action(keys[i], values[i]);
    }
    template <class Map>
    static void Foreach(const Map* dic,
                        const std::function<void(const typename Map::key_type&,
                                                 const typename Map::mapped_type&)>& action) {
        if (dic) Foreach(*dic, action);
    }
};

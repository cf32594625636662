#pragma once

#include <utility>

namespace Qor::Utils {

// Replace-or-add on a dictionary, for the maker's service code.
class DictionaryUtils {
public:
    template <class Map, class K, class V>
    static void UpdateDic(Map& dic, K&& key, V&& value) {
        dic.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
};

}  // namespace Qor::Utils

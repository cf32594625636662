#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine {

// The one way the core reaches assets: templates name them by resource path and the platform
// layer (Resources) installs the function that loads them. Without a resolver every load answers
// null (logged once per path by the caller).
class AssetResolver {
public:
    using Function =
        std::function<std::shared_ptr<Object>(std::string_view path, std::type_index type)>;

    static void Install(Function resolver);  // nullptr uninstalls
    static bool IsInstalled();

    static std::shared_ptr<Object> Load(std::string_view path, std::type_index type);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
    }
};

}  // namespace engine

#pragma once

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/CommonEnum.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Singleton.h"
#include "foundation/SourceCacheManager.h"

// The typed front above ResourcesManager: a load type names a file extension, and UI items come
// through the UI item cache. Failures are logged at fatal level and answered with nothing.
// Main thread.
class SourceManager : public Singleton<SourceManager> {
public:
    using LoadType = CommonEnum::GAME_LOAD_TYPE;
    using Params = std::vector<std::any>;
    // T is engine::GameObject* for UI_ICON, else std::shared_ptr of the asset type.
    template <class T>
    using SourceDelegate = std::function<void(T, const Params&)>;

    static engine::Logger& log() { return engine::Log::Get("SourceManager"); }

    bool initFag = false;

    // Once per instance: the extension map, routines stopped, the UI item cache and the store set
    // up.
    void InitSourceManager();
    static void InitExtMap();
    void ReSetSourceManager();

    // `path` plus the load type's extension; unchanged for a type without one.
    static std::string GetPathByType(const std::string& path, LoadType type);

    engine::GameObject* LoadSyncSource(const std::string& path);

    template <class T>
    void LoadSource(const std::string& path, LoadType loadTyp, SourceDelegate<T> callBack,
                    Params param) {
        InitSourceManager();
        if (TryGetCatch<T>(path, loadTyp, callBack, param)) return;
        try {
            ResourcesManager::LoadAssetAsync(
                GetPathByType(path, loadTyp), AssetTypeOf<T>(loadTyp),
                [path, loadTyp, callBack, param](ResourcesManager::Asset asset, const Params&) {
                    if (!callBack) return;
                    if constexpr (std::is_same_v<T, engine::GameObject*>) {
                        if (loadTyp == LoadType::UI_ICON) {
                            auto prefab = std::dynamic_pointer_cast<engine::Template>(asset);
                            callBack(SourceCacheManager::Instance()->PushUIItemCache(path, prefab),
                                     param);
                        } else {
                            callBack(nullptr, param);
                        }
                    } else {
                        callBack(std::dynamic_pointer_cast<typename T::element_type>(asset), param);
                    }
                },
                {});
        } catch (const std::exception& e) {
            log().fatal("{}", e.what());
        }
    }

    // UI_ICON only: a free cached item of `path` handed to the callback at once.
    template <class T>
    static bool TryGetCatch(const std::string& path, LoadType loadTyp,
                            const SourceDelegate<T>& callBack, const Params& param) {
        if constexpr (std::is_same_v<T, engine::GameObject*>) {
            if (loadTyp != LoadType::UI_ICON) return false;
            engine::GameObject* item =
                SourceCacheManager::Instance()->GetUIItemCachePoolCatch(path);
            if (item && callBack) {
                callBack(item, param);
                return true;
            }
        }
        return false;
    }

    void RecoverSource(const std::string& path, engine::GameObject* obj);

private:
    template <class T>
    static std::type_index AssetTypeOf(LoadType loadTyp) {
        if constexpr (std::is_same_v<T, engine::GameObject*>)
            return typeid(engine::Template);
        else
            return typeid(typename T::element_type);
    }

    static inline std::map<LoadType, std::string> extMap;
};

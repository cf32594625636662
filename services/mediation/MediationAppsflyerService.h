#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/mediation/MediationSingleton.h"

namespace MivraMediation {

// The facade's attribution service. Unlike the other services it does not go to the Java side:
// it forwards to the game's attribution manager, whose conversion data and properties it
// answers with. Main thread (the manager is a scene object).
class MediationAppsflyerService
    : public GameMediation::Scripts::MediationSingleton<MediationAppsflyerService> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId);
    void AddUserCategoryChangedListener(std::function<void(bool)> callback);
    void AddAppsflyerConversationDataChangedListener(std::function<void(bool)> callback);
    // No parameters count as none.
    void TrackEvent(const std::string& eventName, const std::optional<Parameters>& parameters);

    // The raw conversion data text as stored ("" before any arrived).
    std::string GetConversationData();
    std::string GetUserCategory();
    std::string GetAfChannel();
    std::string GetCampaignID();
    std::string GetMediaSource();
    std::string GetAFSiteId();
    std::string GetCampaign();
    bool IsFirstLaunch();

    // The conversion data's value for `key` as T; the default when the data or the key is
    // missing or the value is null. A value of another type throws std::bad_cast.
    template <class T>
    T GetData(const std::string& key, T defaultValue) {
        const nlohmann::json value = DataValue(key);
        if (value.is_null()) return defaultValue;
        try {
            return value.get<T>();
        } catch (const nlohmann::json::type_error&) {
            throw std::bad_cast();
        }
    }

private:
    friend class GameMediation::Scripts::MediationSingleton<MediationAppsflyerService>;
    MediationAppsflyerService() = default;
    // Null when the data, the key or its value is missing (unreadable data is logged).
    nlohmann::json DataValue(const std::string& key);
};

}  // namespace MivraMediation

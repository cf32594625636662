#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "services/analytics/AnalyticsEvent.h"

namespace MonetizationAppsFlyer {

// The install's attribution as the conversion data tells it.
struct AppsFlyerConversionInfo {
    std::string UserCategory = "Organic";
    std::string AFChannel;
    std::string CampaignID;
    std::string MediaSource;
    std::string AFSiteId;
    std::string Campaign;
    std::string IsFirstLaunch = "true";

    // Built from a conversion-data text: the defaults when it is missing or not a JSON object;
    // otherwise IsFirstLaunch "false" unless the data says otherwise, and each field from its key
    // when that holds a value.
    static AppsFlyerConversionInfo FromConversionData(const std::optional<std::string>& data);
};

// Wraps the attribution SDK: starts it with the build's key, keeps the install's conversion data
// (stored, so the next launch knows the attribution before the SDK answers), tells listeners when
// data arrives and whether the user category changed, and keeps the SDK's device id. A scene
// object singleton; main thread, except that any thread may subscribe.
class MonetizationAppsFlyerManager : public Singleton<MonetizationAppsFlyerManager> {
public:
    static constexpr const char* kLocalAppsflyerDeviceId = "key_orvane_apps_flyer_local_device_id";
    static constexpr const char* kConversionDataKey = "orvane_apps_flyer_conversion_data";

    AnalyticsEvent<bool> UserCategoryChanged;
    AnalyticsEvent<bool> UserAppsFlyerConversationDataChanged;

    const std::string& UserCategory() const { return conversionInfo.UserCategory; }
    const std::string& AFChannel() const { return conversionInfo.AFChannel; }
    const std::string& CampaignID() const { return conversionInfo.CampaignID; }
    const std::string& MediaSource() const { return conversionInfo.MediaSource; }
    const std::string& AFSiteId() const { return conversionInfo.AFSiteId; }
    const std::string& Campaign() const { return conversionInfo.Campaign; }
    bool IsFirstLaunch() const { return conversionInfo.IsFirstLaunch == "true"; }
    bool IsADUser() const { return conversionInfo.UserCategory != "Organic"; }
    const std::string& AppsflyerDeviceId() const { return appsflyerDeviceId; }
    const std::optional<std::string>& AppsflyerConversationData() const {
        return appsflyerConversationData;
    }

    // Starts the SDK; the attribution key is a setting of the build and is never logged.
    void Init(const std::string& appsflyerKey, const std::string& iosAppID);
    void Track(const std::string& eventName,
               const std::vector<std::pair<std::string, std::string>>& values);
    static AppsFlyerConversionInfo defaultConversionInfo() { return {}; }

    // The SDK's callbacks.
    virtual void onConversionDataSuccess(const std::optional<std::string>& conversionData);
    virtual void onConversionDataFail(const std::string&) {}
    virtual void onAppOpenAttribution(const std::string&) {}
    virtual void onAppOpenAttributionFailure(const std::string&) {}

    // What this layer needs from the event system above it, connected when the game is
    // composed: its customer user id and the device's Android id. Unset, the SDK starts without
    // them and the missing hook is logged as an error.
    static inline std::function<std::string()> CustomUserIdSource;
    static inline std::function<std::string()> AndroidIdSource;

protected:
    void Awake() override;

private:
    AppsFlyerConversionInfo conversionInfo;
    std::string appsflyerDeviceId;
    std::optional<std::string> appsflyerConversationData;
};

// Writes to the engine console behind the component's prefix.
class MonetizationAppsFlyerLog {
public:
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
};

}  // namespace MonetizationAppsFlyer

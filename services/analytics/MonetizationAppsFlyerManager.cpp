/*
 * Keeps the install's attribution in step between the SDK, the local store and the listeners.
 * Awake restores the last stored conversion data and device id, Init configures and starts the
 * SDK, and onConversionDataSuccess replaces the attribution when an answer arrives.
 * AppsFlyerConversionInfo::FromConversionData parses both the stored and the fresh text, so the
 * two follow the same rules.
 */
#include "services/analytics/MonetizationAppsFlyerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/plugins/AttributionSdk.h"
#include "foundation/LocalizationHelper.h"
#include "foundation/OrvaneSetting.h"
#include "state/GameSetupConfig.h"

namespace MonetizationAppsFlyer {

namespace {

engine::Logger& log() {
    return engine::Log::Get("MonetizationAppsFlyerManager");
}

std::string TextOf(const nlohmann::json& v) {
    // dump() would leave the quotes around a string, so text is taken out directly. A JSON true
    // becomes "true", the spelling IsFirstLaunch() compares with.
    if (v.is_string()) return v.get<std::string>();
    return v.dump();  // numbers and booleans in their JSON spelling ("true", "1")
}

std::optional<std::string> StoredText(const char* key) {
    // Keeps a key that was never stored (nullopt) apart from one stored as an empty text.
    if (!OrvaneSetting::Has(key)) return std::nullopt;
    return LocalizationHelper::Instance().Get<std::string>(key, "");
}

}  // namespace

AppsFlyerConversionInfo AppsFlyerConversionInfo::FromConversionData(
    const std::optional<std::string>& data) {
    AppsFlyerConversionInfo info;
    if (!data) return info;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    auto j = nlohmann::json::parse(*data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return info;
    // Set before the fields are read, so the data can still override it. For example,
    // {"af_status":"Non-organic"} gives UserCategory "Non-organic" and IsFirstLaunch "false",
    // while no data at all leaves "Organic" and "true".
    info.IsFirstLaunch = "false";
    auto take = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        // A missing or null key leaves the field at its default.
        if (it != j.end() && !it->is_null()) field = TextOf(*it);
    };
    take("af_status", info.UserCategory);
    take("af_channel", info.AFChannel);
    take("campaign_id", info.CampaignID);
    take("media_source", info.MediaSource);
    take("af_siteid", info.AFSiteId);
    take("campaign", info.Campaign);
    take("is_first_launch", info.IsFirstLaunch);
    return info;
}

// Restores state without raising either event, so code that needs the stored attribution reads it
// from the accessors.
void MonetizationAppsFlyerManager::Awake() {
    Singleton::Awake();
    if (Existing() != this) return;  // a duplicate on its way out
    appsflyerConversationData = StoredText(kConversionDataKey);
    conversionInfo = AppsFlyerConversionInfo::FromConversionData(appsflyerConversationData);
    std::string stored = StoredText(kLocalAppsflyerDeviceId).value_or("");
    // The id is asked from the SDK once and then reused from the store. An empty stored text
    // counts as missing, so the next launch asks again.
    if (stored.empty()) {
        appsflyerDeviceId = engine::AttributionSdk::GetAppsFlyerId();
        LocalizationHelper::Instance().Save(kLocalAppsflyerDeviceId, appsflyerDeviceId);
    } else {
        appsflyerDeviceId = stored;
    }
}

void MonetizationAppsFlyerManager::Init(const std::string& appsflyerKey,
                                        const std::string& iosAppID) {
    engine::Debug::Log("the device id before appsflyer init is " +
                       engine::AttributionSdk::GetAppsFlyerId());
    engine::AttributionSdk::InitSDK(appsflyerKey, iosAppID, [](const std::string& data) {
        // Delivered by the object's name, as the SDK addresses its messages.
        if (auto* self = Existing()) self->onConversionDataSuccess(data);
    });
    engine::AttributionSdk::SetIsDebug(QorGameSetup::AppConfig().InDebugMode);
    auto read = [](const std::function<std::string()>& source, const char* name) {
        if (source) return source();
        engine::Log::Get("MonetizationAppsFlyerManager")
            .error("MonetizationAppsFlyerManager::{} is not connected", name);
        return std::string();
    };
    engine::AttributionSdk::SetCustomerUserId(read(CustomUserIdSource, "CustomUserIdSource"));
    engine::AttributionSdk::SetCollectIMEI(false);
    engine::AttributionSdk::SetAndroidIdData(read(AndroidIdSource, "AndroidIdSource"));
    engine::AttributionSdk::GetConversionData(gameObject()->name);
    // Started last, after the debug flag, the user id and the device settings have been handed
    // over.
    engine::AttributionSdk::StartSDK();
}

void MonetizationAppsFlyerManager::Track(
    const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& values) {
    engine::AttributionSdk::SendEvent(eventName, values);
}

void MonetizationAppsFlyerManager::onConversionDataSuccess(
    const std::optional<std::string>& conversionData) {
    // A null answer is ignored completely: no event is raised and nothing is stored.
    if (!conversionData) return;
    auto parsed = nlohmann::json::parse(*conversionData, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // Keep what we knew; listeners still learn that the answer came, with nothing changed.
        log().error("conversion data is not a JSON object ({} bytes); the stored attribution stays",
                    conversionData->size());
        UserCategoryChanged.Raise(false);
        UserAppsFlyerConversationDataChanged.Raise(IsFirstLaunch());
        return;
    }
    AppsFlyerConversionInfo info = AppsFlyerConversionInfo::FromConversionData(conversionData);
    // Both comparisons need the old attribution, so they come before conversionInfo is
    // overwritten.
    bool categoryChanged = info.UserCategory != conversionInfo.UserCategory;
    bool channelChanged = info.AFChannel != conversionInfo.AFChannel;
    conversionInfo = info;
    appsflyerConversationData = conversionData;
    LocalizationHelper::Instance().Save(kConversionDataKey, *conversionData);
    // Raised after the fields and the store are updated, so listeners that read the accessors see
    // the new data.
    UserCategoryChanged.Raise(categoryChanged);
    // True when the category or channel changed, or else when this is a first launch. Going from
    // "Organic" to "Non-organic" raises true on both events; the same data arriving again, without
    // is_first_launch, raises false on both.
    UserAppsFlyerConversationDataChanged.Raise(categoryChanged || channelChanged ? true
                                                                                 : IsFirstLaunch());
}

void MonetizationAppsFlyerLog::Log(const std::string& message) {
    engine::Debug::Log("【appsfler】" + message);
}

void MonetizationAppsFlyerLog::LogError(const std::string& message) {
    engine::Debug::LogError("【appsfler】" + message);
}

}  // namespace MonetizationAppsFlyer

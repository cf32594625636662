/*
 * Forwards the facade's calls to the one MonetizationAppsFlyerManager and keeps no state of its
 * own. Listeners are subscribed to the manager's events, and the getters answer with what the
 * manager holds at that moment. DataValue goes further and looks a key up in the conversion data
 * for the header's GetData template.
 */
#include "services/mediation/MediationAppsflyerService.h"

#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "engine/core/Log.h"

namespace MivraMediation {

namespace {
MonetizationAppsFlyer::MonetizationAppsFlyerManager& Manager() {
    // Instance() is dereferenced directly, so the manager must exist before a service method is
    // called.
    return *MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance();
}
}  // namespace

void MediationAppsflyerService::SetAppsflyerKey(const std::string& appsflyerKey,
                                                const std::string& iosAppId) {
    Manager().Init(appsflyerKey, iosAppId);
}

void MediationAppsflyerService::AddUserCategoryChangedListener(std::function<void(bool)> callback) {
    Manager().UserCategoryChanged.Subscribe(std::move(callback));
}

void MediationAppsflyerService::AddAppsflyerConversationDataChangedListener(
    std::function<void(bool)> callback) {
    Manager().UserAppsFlyerConversationDataChanged.Subscribe(std::move(callback));
}

void MediationAppsflyerService::TrackEvent(const std::string& eventName,
                                           const std::optional<Parameters>& parameters) {
    // The manager gets a list either way; an absent one becomes an empty list.
    Manager().Track(eventName, parameters.value_or(Parameters{}));
}

std::string MediationAppsflyerService::GetConversationData() {
    // A caller cannot tell data that has not arrived from data that is empty text.
    return Manager().AppsflyerConversationData().value_or("");
}
std::string MediationAppsflyerService::GetUserCategory() {
    return Manager().UserCategory();
}
std::string MediationAppsflyerService::GetAfChannel() {
    return Manager().AFChannel();
}
std::string MediationAppsflyerService::GetCampaignID() {
    return Manager().CampaignID();
}
std::string MediationAppsflyerService::GetMediaSource() {
    return Manager().MediaSource();
}
std::string MediationAppsflyerService::GetAFSiteId() {
    return Manager().AFSiteId();
}
std::string MediationAppsflyerService::GetCampaign() {
    return Manager().Campaign();
}
bool MediationAppsflyerService::IsFirstLaunch() {
    return Manager().IsFirstLaunch();
}

nlohmann::json MediationAppsflyerService::DataValue(const std::string& key) {
    const std::optional<std::string>& data = Manager().AppsflyerConversationData();
    // Null makes GetData answer its default. Missing data is not logged, unlike unreadable data
    // below.
    if (!data) return nullptr;
    // The false turns parse exceptions off, so bad text gives a discarded value, tested next. The
    // text is parsed anew on each call.
    const nlohmann::json parsed = nlohmann::json::parse(*data, nullptr, false);
    // Valid JSON of another kind is refused too, as the lookup needs an object: [1] is logged and
    // answered with null.
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Get("MediationAppsflyerService")
            .error("conversion data is not a JSON object; answering the default");
        return nullptr;
    }
    auto it = parsed.find(key);
    // With {"a":1}, key a gives 1 and key b gives null. The value is copied out because parsed
    // ends with this call.
    return it == parsed.end() ? nlohmann::json() : *it;
}

}  // namespace MivraMediation

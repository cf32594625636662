/*
 * Fills the three parts of the sign-in body. Most values are not stored in the input records but
 * fetched from the user cache, the device fetcher and the engine while Write runs, so the body
 * shows their state at that moment.
 */
#include "services/backend/LoginAPIOperation.h"

#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "engine/platform/Application.h"

namespace {

const char* ReachabilityName(engine::NetworkReachability r) {
    switch (r) {
        case engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only for a value outside the three named cases, which is then reported as no
    // connection.
    return "NotReachable";
}

}  // namespace

void LoginInputUserInfo::Write(QorJsonValue& j) const {
    // The name comes from the cached current user, and country and time zone from the device. The
    // remaining fields are the record's own members, which the caller sets before the body is
    // written.
    QorJson::Put(j, "name", QorUserInfoCache::Instance().CurrentUser().name);
    QorJson::Put(j, "country_code", QorDeviceCommonInfoFetcher::CountryCode());
    QorJson::Put(j, "timezone", QorDeviceCommonInfoFetcher::TimeZone());
    QorJson::Put(j, "category", category);
    QorJson::Put(j, "media_source", media_source);
    QorJson::Put(j, "af_channel", af_channel);
    QorJson::Put(j, "campaign_id", campaign_id);
    QorJson::Put(j, "ut", ut);
    QorJson::Put(j, "custom_group", custom_group);
}

void LoginInputDeviceInfo::Write(QorJsonValue& j) const {
    // The device id, model and OS version are written again by LoginInputCommonInfo under the same
    // keys. Change a key or source in both places.
    QorJson::Put(j, "device_id", QorDeviceCommonInfoFetcher::DeviceId());
    QorJson::Put(j, "advertise_id", QorDeviceCommonInfoFetcher::AdvertiseId());
    QorJson::Put(j, "localizedModel", QorDeviceCommonInfoFetcher::LocalizedModel());
    QorJson::Put(j, "device_model", QorDeviceCommonInfoFetcher::DeviceModel());
    QorJson::Put(j, "os_TypeVersion", QorDeviceCommonInfoFetcher::OSTypeVersion());
    QorJson::Put(j, "platform", QorDeviceCommonInfoFetcher::Platform());
    QorJson::Put(j, "message_name", message_name);
}

void LoginInputCommonInfo::Write(QorJsonValue& j) const {
    QorJson::Put(j, "country_code", QorDeviceCommonInfoFetcher::CountryCode());
    QorJson::Put(j, "device_id", QorDeviceCommonInfoFetcher::DeviceId());
    QorJson::Put(j, "device_model", QorDeviceCommonInfoFetcher::DeviceModel());
    // Assigned directly because ReachabilityName returns a text in every case, so there is no
    // missing value to handle.
    j["network_type"] = ReachabilityName(engine::Application::internetReachability());
    QorJson::Put(j, "network_config", QorDeviceCommonInfoFetcher::NewtworkConfig());
    QorJson::Put(j, "carrier", QorDeviceCommonInfoFetcher::Carrier());
    QorJson::Put(j, "os_TypeVersion", QorDeviceCommonInfoFetcher::OSTypeVersion());
}

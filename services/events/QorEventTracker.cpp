#include "services/events/QorEventTracker.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/events/QorEventClock.h"
#include "services/events/QorEventDeviceCommonInfoFetcher.h"
#include "services/events/QorEventsSendingFailRetryController.h"
#include "services/events/QorEventsSendingScheduler.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/RandomStrUtils.h"

namespace QorEventSystem {

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorEventTracker");
}

// Reads back a time written in the event system's format.
std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text) {
    int y, mo, d, h, mi, s, ms;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &y, &mo, &d, &h, &mi, &s, &ms,
                    &z) != 8 ||
        z != 'Z')
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    std::time_t t = timegm(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(ms);
}

// A device fact of the event system's bridge; when the bridge fails the fact is sent empty, so
// the event system still starts, and the failure is logged with the fact's name.
std::string DeviceFact(const char* name, std::optional<std::string> (*read)()) {
    try {
        return read().value_or("");
    } catch (const std::exception& e) {
        log().error("device fact {} unavailable, sent empty: {}", name, e.what());
        return "";
    }
}

template <class D>
std::int64_t SinceEpoch(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<D>(t.time_since_epoch()).count();
}

}  // namespace

QorEventTracker::QorEventTracker() {
    CreateHandlers();
}

QorEventsSendHooks QorEventTracker::Hooks() {
    QorEventsSendHooks h;
    h.now = [] { return QorEventClock::UtcNow(); };
    h.reachable = [] {
        return engine::Application::internetReachability() !=
               engine::NetworkReachability::NotReachable;
    };
    h.gateOpen = [] { return QorEventsSendingFailRetryController::CanSendEvents(); };
    h.reportToGate = [](bool ok) {
        QorEventsSendingFailRetryController::EventsSendingComplete(ok);
    };
    h.commonData = [this] { return CommonData(); };
    h.milisecsInSession = [] { return MiliSecondsSinceSession(); };
    h.unscaledTime = [] { return QorEventClock::UnscaledTime(); };
    h.miliSecondsSinceFirstLaunch = [this] { return MiliSecondsSinceFirstLaunch(); };
    return h;
}

void QorEventTracker::CreateHandlers() {
    auto sender = [](Channel c) {
        return SenderFactory ? SenderFactory(c) : std::shared_ptr<QorEventSender>();
    };
    mMonetizationEventHandler =
        std::make_unique<QorMonetizationEventHandler>(Hooks(), sender(Channel::Monetization));
    mBehaviorEventHandler =
        std::make_unique<QorBehaviorEventHandler>(Hooks(), sender(Channel::Behavior));
    mAdSDKInternalEventHandler =
        std::make_unique<QorAdSDKInternalEventHandler>(Hooks(), sender(Channel::AdSDKInternal));
}

void QorEventTracker::InitQorEvent(const std::string& app_name, const std::string& user_group) {
    if (_hasInitQorEvent) return;
    _hasInitQorEvent = true;

    auto data = std::make_unique<QorEventBaseData>();
    data->app_name = app_name;
    data->user_group = user_group;
    data->app_version = engine::Application::version();
    data->bundle_id = engine::Application::identifier();
    using Facts = QorEventDeviceCommonInfoFetcher;
    data->country_code = DeviceFact("CountryCode", &Facts::CountryCode);
    data->os_version = DeviceFact("OSTypeVersion", &Facts::OSTypeVersion);
    data->device_type = DeviceFact("DeviceModel", &Facts::DeviceModel);
    data->platform = DeviceFact("Platform", &Facts::Platform);
    data->wifi = engine::Application::internetReachability() ==
                 engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    data->customer_user_id = GetCustomUserId();
    data->appsflyer_device_id =
        MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance()->AppsflyerDeviceId();
    data->session = data->customer_user_id + "_" +
                    std::to_string(SinceEpoch<std::chrono::seconds>(QorEventClock::UtcNow()));
    data->init_time = FirstLaunchTime();
    mCommonData = std::move(data);

    mTimeSinceStart = static_cast<float>(QorEventClock::UnscaledTime());

    std::string deviceId = OrvaneSetting::GetString(kDeviceId, "");
    if (deviceId.empty()) {
        deviceId = DeviceFact("OriginalDeviceId", &Facts::OriginalDeviceId);
        // An id the bridge could not give is not stored: the next run asks again.
        if (!deviceId.empty()) OrvaneSetting::SetString(kDeviceId, deviceId);
    }
    mCommonData->android_id = deviceId;

    std::string gaid = OrvaneSetting::GetString(kAdvertizeId, "");
    if (!gaid.empty()) {
        mCommonData->gaid = gaid;
        LaunchEvents();
        StartScheduler();
        return;
    }
    QorEventDeviceCommonInfoFetcher::StartFetch([this, run = runGeneration_](bool) {
        if (run != runGeneration_) return;
        std::string id = QorEventDeviceCommonInfoFetcher::OriginalAdvertiseId().value_or("");
        if (mCommonData) mCommonData->gaid = id;
        LaunchEvents();
        OrvaneSetting::SetString(kAdvertizeId, id);
        StartScheduler();
    });
}

std::string QorEventTracker::FirstLaunchTime() {
    std::string stored = OrvaneSetting::GetString(kInitTime, "");
    if (!stored.empty()) return stored;
    mIsFirstLaunch = true;
    std::string now = QorEventBaseData::FormatTime(QorEventClock::UtcNow());
    OrvaneSetting::SetString(kInitTime, now);
    OrvaneSetting::Save();
    return now;
}

void QorEventTracker::LaunchEvents() {
    if (!mCommonData) return;
    if (mIsFirstLaunch) mMonetizationEventHandler->TrackAppFirstLaunchEvent();
    mMonetizationEventHandler->TrackAppSessionLaunchEvent();
}

void QorEventTracker::StartScheduler() {
    if (schedulerObject_.Get()) return;  // one per run
    engine::GameObject* go = engine::GameObject::Create("QorEventsSendingScheduler");
    auto* scheduler = go->AddComponent<QorEventsSendingScheduler>();
    scheduler->MonetizationEventHandler = mMonetizationEventHandler.get();
    scheduler->BehaviorEventHandler = mBehaviorEventHandler.get();
    scheduler->AdSDKInternalEventHandler = mAdSDKInternalEventHandler.get();
    schedulerObject_ = go;
    scheduler->Activate();
}

QorEventsSendingScheduler* QorEventTracker::Scheduler() const {
    engine::GameObject* go = schedulerObject_.Get();
    return go ? go->GetComponent<QorEventsSendingScheduler>() : nullptr;
}

void QorEventTracker::ConfigUserId(const std::string& userId) {
    if (mCommonData) mCommonData->user_id = userId;
}

void QorEventTracker::ConfigSDKVersion(const std::string& version) {
    if (mCommonData) mCommonData->ad_sdk_version = version;
}

void QorEventTracker::ConfigMonetizationEventsSendingInterval(int count) {
    if (count > 0) mMonetizationEventHandler->ConfigSendingInterval(count);
}

void QorEventTracker::ConfigBehaviorEventsSendingInterval(int count) {
    if (count > 0) mBehaviorEventHandler->ConfigSendingInterval(count);
}

void QorEventTracker::ConfigADSDKEventsSendingInterval(int count) {
    if (count > 0) mAdSDKInternalEventHandler->ConfigSendingInterval(count);
}

std::string QorEventTracker::GetCustomUserId() {
    if (OrvaneSetting::Has(kCustomeUserId)) return OrvaneSetting::GetString(kCustomeUserId, "");
    std::string id =
        engine::Application::identifier() + "_" +
        std::to_string(SinceEpoch<std::chrono::milliseconds>(QorEventClock::UtcNow())) + "_" +
        RandomStrUtils::GenerateRandomString(8);
    OrvaneSetting::SetString(kCustomeUserId, id);
    return id;
}

std::int64_t QorEventTracker::MiliSecondsSinceSession() {
    return static_cast<std::int64_t>(std::llround(
        (QorEventClock::UnscaledTime() - static_cast<double>(mTimeSinceStart)) * 1000.0));
}

std::int64_t QorEventTracker::MiliSecondsSinceFirstLaunch() const {
    std::string stored =
        mCommonData ? mCommonData->init_time : OrvaneSetting::GetString(kInitTime, "");
    auto first = ParseTime(stored);
    if (!first) {
        log().error("the stored first-launch time cannot be read; retention time 0");
        return 0;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(QorEventClock::UtcNow() - *first)
        .count();
}

void QorEventTracker::TrackAdEvent(QorMonetizationEventEnum adEvent,
                                   QorEventAdPlatformEnum adPlatform,
                                   const std::string& placementKey, const std::string& placementId,
                                   const std::string& scenario, bool receivedReward) {
    if (!mCommonData) return;
    mMonetizationEventHandler->TrackAdEvent(adEvent, adPlatform, placementKey, placementId,
                                            scenario, receivedReward);
}

void QorEventTracker::TrackBehaviorEvent(QorBehaviorEventModel eventModel,
                                         const std::optional<std::string>& log_only_once_key) {
    if (!mCommonData) return;
    mBehaviorEventHandler->TrackBehaviorEvent(std::move(eventModel), log_only_once_key);
}

void QorEventTracker::TrackAdSDKLaunchEvent() {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackAdSDKLaunchEvent(mAdConfig.value_or(""));
}

void QorEventTracker::TrackAdSDKInternalEvent(QorEventAdSDKInternalEventEnum adEvent,
                                              QorAdFormatNameEnum ad_format,
                                              QorEventAdPlatformEnum ad_platform,
                                              const std::string& placement_key,
                                              const std::string& placement_id, int placement_order,
                                              bool receivedReward, const std::string& msg) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackAdEvent(adEvent, ad_format, ad_platform, placement_key,
                                             placement_id, placement_order, receivedReward, msg);
}

void QorEventTracker::TrackAdSDKInternalFillEvent(QorAdFormatNameEnum ad_format,
                                                  QorEventAdPlatformEnum ad_platform,
                                                  const std::string& placement_key,
                                                  const std::string& placement_id,
                                                  int placement_order, int fillCountSinceLaunch,
                                                  int fillCountInPlatformSinceLaunch) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackAdFillEvent(
        ad_format, ad_platform, placement_key, placement_id, placement_order, fillCountSinceLaunch,
        fillCountInPlatformSinceLaunch);
}

void QorEventTracker::TrackAdSDKMediationEvent(QorEventAdSDKInternalEventEnum adEvent,
                                               QorAdFormatNameEnum ad_format) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackMediationEvent(adEvent, ad_format);
}

void QorEventTracker::TrackAdSDKAdStatus(bool isReady, QorAdFormatNameEnum ad_format,
                                         const std::string& place,
                                         const std::string& top_ready_placement_id) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackAdSDKAdStatus(isReady, ad_format, place,
                                                   top_ready_placement_id);
}

void QorEventTracker::TrackTryPlay(QorAdFormatNameEnum ad_format, const std::string& place,
                                   const std::string& result) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackTryPlay(ad_format, place, result);
}

void QorEventTracker::TrackScan(QorAdFormatNameEnum ad_format, const std::string& request_ids) {
    if (!mCommonData || !mISAdInternalEventEnabled) return;
    mAdSDKInternalEventHandler->TrackScan(ad_format, request_ids);
}

void QorEventTracker::ResetForTests() {
    if (engine::GameObject* go = schedulerObject_.Get()) engine::Object::DestroyImmediate(go);
    schedulerObject_.Reset();
    ++runGeneration_;  // a fetch answer of the old run is ignored
    mCommonData.reset();
    mIsFirstLaunch = false;
    _hasInitQorEvent = false;
    mAdConfig.reset();
    mISAdInternalEventEnabled = false;
    mTimeSinceStart = 0;
    mAdSDKInternalEventHandler.reset();
    mBehaviorEventHandler.reset();
    mMonetizationEventHandler.reset();
    CreateHandlers();
}

}  // namespace QorEventSystem

#include "services/events/AnalyticsHooks.h"

#include "engine/core/Log.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/backend/Client.h"
#include "services/backend/QorSwitcherConfig.h"
#include "services/events/QorEventDeviceCommonInfoFetcher.h"
#include "services/events/QorEventTracker.h"
#include "services/mediation/MediationFacade.h"

void InstallAnalyticsHooks() {
    using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

    MediationEventLogger::TrackBehaviourEvent = [](const std::string& name,
                                                   const nlohmann::ordered_json* parameters) {
        MivraMediation::MediationSdk::Instance().TrackBehaviourEvent(
            name, parameters ? *parameters : nlohmann::ordered_json());
    };

    QorSwitcherConfig::ABClassifiedEvent = [](const std::string& eventName,
                                              const std::string& onceKey) {
        EventLogger::Instance()->LogEvent(eventName, static_cast<const EventParams*>(nullptr),
                                          onceKey);
    };

    Client::AttributionSource = [] {
        auto* m = MonetizationAppsFlyerManager::Instance();
        QorLoginAttribution a;
        a.category = m->UserCategory();
        a.campaign_id = m->CampaignID();
        a.af_channel = m->AFChannel();
        a.media_source = m->MediaSource();
        return a;
    };

    // The ad layer's reserved entry points of the event tracker.
    AdsSettings::setAdInternalEventEnable = [](bool enabled) {
        QorEventSystem::QorEventTracker::Instance()
            .OnlyMonetizationAdsInternalCall_SetAdInternalEventEnable(enabled);
    };
    AdsSettings::configSdkVersion = [](const std::string& version) {
        QorEventSystem::QorEventTracker::Instance()
            .OnlyMonetizationAdsInternalCall_ConfigSDKVersion(version);
    };
    AdsSettings::trackAdSdkLaunchEvent = [] {
        QorEventSystem::QorEventTracker::Instance()
            .OnlyMonetizationAdsInternalCall_TrackAdSDKLaunchEvent();
    };

    MonetizationAppsFlyerManager::CustomUserIdSource = [] {
        return QorEventSystem::QorEventTracker::Instance().GetCustomUserId();
    };
    MonetizationAppsFlyerManager::AndroidIdSource = []() -> std::string {
        try {
            return QorEventSystem::QorEventDeviceCommonInfoFetcher::OriginalDeviceId().value_or("");
        } catch (const std::exception& e) {
            // The attribution SDK starts without it rather than not at all.
            engine::Log::Get("AnalyticsHooks")
                .error("device fact OriginalDeviceId unavailable for attribution: {}", e.what());
            return "";
        }
    };
}

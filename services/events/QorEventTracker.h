/*
 * Ties the event channels to one shared tracker that ad code and game code both call. The tracker
 * owns a handler for each channel and the common data, and a batcher asks for that data through
 * its hooks whenever a record is added instead of keeping the pointer. The entry points with the
 * long ad-layer prefix hold no logic and forward to the plain methods, so a change to a plain
 * method reaches both kinds of caller. SenderFactory and mTimeSinceStart are static and therefore
 * belong to the process, not to an instance.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "services/events/QorAdFormatNameEnum.h"
#include "services/events/QorAdSDKInternalEventHandler.h"
#include "services/events/QorBehaviorEventHandler.h"
#include "services/events/QorEventAdPlatformEnum.h"
#include "services/events/QorEventAdSDKInternalEventEnum.h"
#include "services/events/QorEventBaseData.h"
#include "services/events/QorMonetizationEventEnum.h"
#include "services/events/QorMonetizationEventHandler.h"
#include "foundation/SingletonClass.h"

namespace engine {
class GameObject;
}

namespace QorEventSystem {

// A forward declaration is enough because Scheduler returns a pointer; code that calls into the
// scheduler has to include its own header.
class QorEventsSendingScheduler;

// The front of the maker's event system: owns the three channels, builds once per run the common
// data that heads every batch, keeps the install's identities for the event server, queues the
// launch records, starts the sending scheduler once the advertising id is known and offers the
// tracking calls. Every tracking call is ignored until InitQorEvent ran; the ad-SDK calls also
// while the ad layer has not switched them on. Main thread.
class QorEventTracker : public SingletonClass<QorEventTracker> {
public:
    // The value handed to SenderFactory to say which channel a sender is for; there is one for
    // each handler below.
    enum class Channel { Monetization, Behavior, AdSDKInternal };

    static inline float mTimeSinceStart = 0;
    // The three identity keys must stay stable between releases, because a value stored under the
    // old text is not found under a new one.
    static constexpr const char* kDeviceId = "key_orvane_qor_event_device_id";
    static constexpr const char* kAdvertizeId = "key_orvane_qor_event_advertize_id";
    static constexpr const char* kCustomeUserId = "key_orvane_qor_event_custome_user_id";
    static constexpr const char* kInitTime = "init_time";

    // The tracker is the sole owner. Replacing a handler destroys the old one, so a raw pointer
    // taken from here must not be kept across ResetForTests, which builds the channels again.
    std::unique_ptr<QorMonetizationEventHandler> mMonetizationEventHandler;
    std::unique_ptr<QorBehaviorEventHandler> mBehaviorEventHandler;
    std::unique_ptr<QorAdSDKInternalEventHandler> mAdSDKInternalEventHandler;

    void InitQorEvent(const std::string& app_name, const std::string& user_group);
    void ConfigUserId(const std::string& userId);
    void ConfigSDKVersion(const std::string& version);
    void OnlyMonetizationAdsInternalCall_ConfigSDKVersion(const std::string& version) {
        ConfigSDKVersion(version);
    }
    // Changes the flag and nothing else: records that are already queued stay queued when it is
    // switched off.
    void SetAdInternalEventEnable(bool enabled) { mISAdInternalEventEnabled = enabled; }
    void OnlyMonetizationAdsInternalCall_SetAdInternalEventEnable(bool enabled) {
        SetAdInternalEventEnable(enabled);
    }
    // Keeps its own copy of the text. An empty string still counts as configured: after a call
    // with "" mAdConfig holds a value, which differs from the nullopt it starts with.
    void ConfigAdConfig(const std::string& adConfig) { mAdConfig = adConfig; }
    void ConfigMonetizationEventsSendingInterval(int count);
    void ConfigBehaviorEventsSendingInterval(int count);
    void ConfigADSDKEventsSendingInterval(int count);

    std::string GetCustomUserId();
    // A borrowed pointer, null until the common data is built. The batcher's hook returns the same
    // kind of pointer and fetches it again for each new record, so nothing has to outlive a
    // replacement of the data.
    const QorEventBaseData* CommonData() const { return mCommonData.get(); }
    // Tests the common data, not _hasInitQorEvent, so a non-null CommonData and a true result here
    // always go together.
    bool IsInitialized() const { return mCommonData != nullptr; }
    bool IsAdInternalEventEnabled() const { return mISAdInternalEventEnabled; }
    // Needs 64 bits: a signed 32-bit count of milliseconds would overflow after about 24.8 days,
    // and an install can be far older than that.
    std::int64_t MiliSecondsSinceFirstLaunch() const;
    static std::int64_t MiliSecondsSinceSession();

    void TrackAdEvent(QorMonetizationEventEnum adEvent, QorEventAdPlatformEnum adPlatform,
                      const std::string& placementKey, const std::string& placementId,
                      const std::string& scenario, bool receivedReward);
    // The model is taken by value, so the tracker can change or move it without touching the
    // caller's. Leaving the key out gives nullopt, which is distinct from passing an empty key.
    void TrackBehaviorEvent(QorBehaviorEventModel eventModel,
                            const std::optional<std::string>& log_only_once_key = std::nullopt);
    void TrackAdSDKLaunchEvent();
    void TrackAdSDKInternalEvent(QorEventAdSDKInternalEventEnum adEvent,
                                 QorAdFormatNameEnum ad_format, QorEventAdPlatformEnum ad_platform,
                                 const std::string& placement_key, const std::string& placement_id,
                                 int placement_order, bool receivedReward, const std::string& msg);
    // The last three arguments are all int, and so are the key and id both strings; swapping
    // neighbours compiles without a warning and records wrong figures.
    void TrackAdSDKInternalFillEvent(QorAdFormatNameEnum ad_format,
                                     QorEventAdPlatformEnum ad_platform,
                                     const std::string& placement_key,
                                     const std::string& placement_id, int placement_order,
                                     int fillCountSinceLaunch, int fillCountInPlatformSinceLaunch);
    void TrackAdSDKMediationEvent(QorEventAdSDKInternalEventEnum adEvent,
                                  QorAdFormatNameEnum ad_format);
    void TrackAdSDKAdStatus(bool isReady, QorAdFormatNameEnum ad_format, const std::string& place,
                            const std::string& top_ready_placement_id);
    void TrackTryPlay(QorAdFormatNameEnum ad_format, const std::string& place,
                      const std::string& result);
    void TrackScan(QorAdFormatNameEnum ad_format, const std::string& request_ids);

    // The entry points reserved for the ad layer; the same calls (msg before receivedReward in
    // the internal-event twin).
    void OnlyMonetizationAdsInternalCall_TrackAdEvent(QorMonetizationEventEnum adEvent,
                                                      QorEventAdPlatformEnum adPlatform,
                                                      const std::string& placementKey,
                                                      const std::string& placementId,
                                                      const std::string& scenario,
                                                      bool receivedReward) {
        TrackAdEvent(adEvent, adPlatform, placementKey, placementId, scenario, receivedReward);
    }
    void OnlyMonetizationAdsInternalCall_TrackAdSDKLaunchEvent() { TrackAdSDKLaunchEvent(); }
    // Takes msg before receivedReward, the reverse of the plain method. Mixing up the two orders
    // does not compile, since a bool does not convert to std::string.
    void OnlyMonetizationAdsInternalCall_TrackAdSDKInternalEvent(
        QorEventAdSDKInternalEventEnum adEvent, QorAdFormatNameEnum ad_format,
        QorEventAdPlatformEnum ad_platform, const std::string& placement_key,
        const std::string& placement_id, int placement_order, const std::string& msg,
        bool receivedReward) {
        // The last two arguments change places here to match the plain method's order.
        TrackAdSDKInternalEvent(adEvent, ad_format, ad_platform, placement_key, placement_id,
                                placement_order, receivedReward, msg);
    }
    void OnlyMonetizationAdsInternalCall_TrackAdSDKInternalFillEvent(
        QorAdFormatNameEnum ad_format, QorEventAdPlatformEnum ad_platform,
        const std::string& placement_key, const std::string& placement_id, int placement_order,
        int fillCountSinceLaunch, int fillCountInPlatformSinceLaunch) {
        TrackAdSDKInternalFillEvent(ad_format, ad_platform, placement_key, placement_id,
                                    placement_order, fillCountSinceLaunch,
                                    fillCountInPlatformSinceLaunch);
    }
    void OnlyMonetizationAdsInternalCall_TrackAdSDKMediationEvent(
        QorEventAdSDKInternalEventEnum adEvent, QorAdFormatNameEnum ad_format) {
        TrackAdSDKMediationEvent(adEvent, ad_format);
    }
    void OnlyMonetizationAdsInternalCall_TrackAdSDKAdStatus(
        bool isReady, QorAdFormatNameEnum ad_format, const std::string& place,
        const std::string& top_ready_placement_id) {
        TrackAdSDKAdStatus(isReady, ad_format, place, top_ready_placement_id);
    }
    void OnlyMonetizationAdsInternalCall_TrackTryPlay(QorAdFormatNameEnum ad_format,
                                                      const std::string& place,
                                                      const std::string& result) {
        TrackTryPlay(ad_format, place, result);
    }
    void OnlyMonetizationAdsInternalCall_TrackScan(QorAdFormatNameEnum ad_format,
                                                   const std::string& request_ids) {
        TrackScan(ad_format, request_ids);
    }

    // The scheduler once the advertising id is known (null before).
    QorEventsSendingScheduler* Scheduler() const;

    // Where the channels' uploads go: the real senders while unset (tests install fakes).
    static inline std::function<std::shared_ptr<QorEventSender>(Channel)> SenderFactory;

    // A new run: the scheduler object is gone, nothing initialised, and the channels are built
    // again over the stored preferences, as at the start of the process (tests).
    void ResetForTests();

private:
    // The constructor is private, so the singleton base needs friendship to build the instance;
    // other code cannot create a second tracker.
    friend class SingletonClass<QorEventTracker>;
    QorEventTracker();

    void CreateHandlers();
    // Returned by value, and a batcher stores what it is given. A member left unset falls back to
    // the batcher's default, for example no common data or 0 ms in the session.
    QorEventsSendHooks Hooks();
    std::string FirstLaunchTime();
    void LaunchEvents();
    void StartScheduler();

    // Null is what marks the tracker as not initialised. Resetting it leaves pointers obtained
    // from CommonData dangling.
    std::unique_ptr<QorEventBaseData> mCommonData;
    bool mIsFirstLaunch = false;
    // Separate from the test in IsInitialized: setting this flag alone does not make that method
    // return true.
    bool _hasInitQorEvent = false;
    std::optional<std::string> mAdConfig;
    // Off at the start, so the ad layer has to switch its events on in each run.
    bool mISAdInternalEventEnabled = false;
    engine::Ref<engine::GameObject> schedulerObject_;
    int runGeneration_ = 0;
};

}  // namespace QorEventSystem

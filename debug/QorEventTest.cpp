/*
 * Turns button clicks into sample records for the event tracker. Awake connects each assigned
 * button to its handler, and a handler makes at most one tracker call. Ad events and ad SDK events
 * go through two small helpers that fill in fixed test values, so their handlers differ only in
 * the event kind; launch, mediation and behaviour events call the tracker directly. The
 * registration at the end exposes the button fields by name, which lets a scene assign them before
 * Awake reads them.
 */
#include "debug/QorEventTest.h"

#include "engine/core/TypeRegistry.h"
#include "services/events/QorEventTracker.h"

namespace QorEventSystem {

namespace {

QorEventTracker& Tracker() {
    return QorEventTracker::Instance();
}

// Every ad event carries the same platform, placement and scenario, so records from different
// buttons can be told apart only by the event kind.
void Ad(QorMonetizationEventEnum e) {
    Tracker().TrackAdEvent(e, QorEventAdPlatformEnum::admob, "test_placement_key",
                           "test_placement_id", "test_scenario", true);
}

// The format is fixed to video and the placement matches the one in Ad, so here too only the event
// kind varies.
void AdSdk(QorEventAdSDKInternalEventEnum e) {
    Tracker().TrackAdSDKInternalEvent(e, QorAdFormatNameEnum::video, QorEventAdPlatformEnum::admob,
                                      "test_placement_key", "test_placement_id", 0, true, "");
}

}  // namespace

void QorEventTest::Awake() {
    // Pairs a button reference with a member function. An unassigned button is skipped, so a scene
    // may hold only some of them. The listener captures a bare `this`, so the component has to
    // live as long as its buttons can be clicked.
    auto bind = [this](engine::Ref<engine::Button>& button, void (QorEventTest::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    // A new button needs a line here, a member in the class and a Field entry in the registration
    // below; without the entry it is not exposed by name.
    bind(AppLaunchButton, &QorEventTest::onTestAppLaunch);
    bind(NativeAdImpressionButton, &QorEventTest::onTestNativeAdImpression);
    bind(NativeAdClickButton, &QorEventTest::onTestNativeAdClick);
    bind(VideoIMPButton, &QorEventTest::onTestVideoImpression);
    bind(InterstitialIMPButton, &QorEventTest::onTestInterstitialImpression);
    bind(Behavior1Button, &QorEventTest::onTestBehaviorEvent1);
    bind(Behavior2Button, &QorEventTest::onTestBehaviorEvent2);
    bind(AdSDKLaunchButton, &QorEventTest::onTestAdSDKLaunch);
    bind(AdSDKRequestButton, &QorEventTest::onTestAdSDKRequest);
    bind(AdSDKFillButton, &QorEventTest::onTestAdSDKFillSuccess);
    bind(AdSDKFillFailedButton, &QorEventTest::onTestAdSDKFillFailed);
    bind(AdSDKImpressionButton, &QorEventTest::onTestAdSDKImpression);
    bind(AdSDKClickButton, &QorEventTest::onTestAdSDKClick);
    bind(AdSDKMediationRequestButton, &QorEventTest::onTestAdSDKMediationRequest);
    bind(AdSDKMediationFillButton, &QorEventTest::onTestAdSDKMediationFill);
}

void QorEventTest::onTestNativeAdImpression() {
    Ad(QorMonetizationEventEnum::ad_imp);
}
void QorEventTest::onTestNativeAdClick() {
    Ad(QorMonetizationEventEnum::ad_click);
}
// Video and interstitial impressions take the same path as native ones; the enum value is what
// marks the format.
void QorEventTest::onTestVideoImpression() {
    Ad(QorMonetizationEventEnum::video_imp);
}
void QorEventTest::onTestInterstitialImpression() {
    Ad(QorMonetizationEventEnum::interstitial_imp);
}

// Sets just the event name and leaves the rest of the model at its defaults.
void QorEventTest::onTestBehaviorEvent1() {
    QorBehaviorEventModel m;
    m.event_name = "app_launch";
    Tracker().TrackBehaviorEvent(m);
}

// Forwards to the first behaviour handler, so both buttons send the same record.
void QorEventTest::onTestBehaviorEvent2() {
    onTestBehaviorEvent1();
}
// The launch event takes no arguments, so it bypasses AdSdk and its placement values.
void QorEventTest::onTestAdSDKLaunch() {
    Tracker().TrackAdSDKLaunchEvent();
}
void QorEventTest::onTestAdSDKRequest() {
    AdSdk(QorEventAdSDKInternalEventEnum::request);
}
void QorEventTest::onTestAdSDKFillSuccess() {
    AdSdk(QorEventAdSDKInternalEventEnum::fill);
}
// Passes the same fixed arguments as a successful fill; only the enum says that it failed.
void QorEventTest::onTestAdSDKFillFailed() {
    AdSdk(QorEventAdSDKInternalEventEnum::fill_failed);
}
void QorEventTest::onTestAdSDKImpression() {
    AdSdk(QorEventAdSDKInternalEventEnum::impression);
}
void QorEventTest::onTestAdSDKClick() {
    AdSdk(QorEventAdSDKInternalEventEnum::click);
}
// Mediation events have their own tracker call, which takes the event kind and the format but no
// platform or placement.
void QorEventTest::onTestAdSDKMediationRequest() {
    Tracker().TrackAdSDKMediationEvent(QorEventAdSDKInternalEventEnum::mediation_request,
                                       QorAdFormatNameEnum::video);
}
void QorEventTest::onTestAdSDKMediationFill() {
    Tracker().TrackAdSDKMediationEvent(QorEventAdSDKInternalEventEnum::mediation_fill,
                                       QorAdFormatNameEnum::video);
}

// The strings are the names by which the type and its fields are known outside the code. Renaming
// a member leaves them valid, but changing a string breaks whatever refers to the old name.
void RegisterQorEventTestTypes() {
    engine::TypeRegistry::Register<QorEventTest>("QorEventSystem.QorEventTest")
        .Base<engine::Behaviour>()
        .Field("AppLaunchButton", &QorEventTest::AppLaunchButton)
        .Field("NativeAdImpressionButton", &QorEventTest::NativeAdImpressionButton)
        .Field("NativeAdClickButton", &QorEventTest::NativeAdClickButton)
        .Field("VideoIMPButton", &QorEventTest::VideoIMPButton)
        .Field("InterstitialIMPButton", &QorEventTest::InterstitialIMPButton)
        .Field("Behavior1Button", &QorEventTest::Behavior1Button)
        .Field("Behavior2Button", &QorEventTest::Behavior2Button)
        .Field("AdSDKLaunchButton", &QorEventTest::AdSDKLaunchButton)
        .Field("AdSDKRequestButton", &QorEventTest::AdSDKRequestButton)
        .Field("AdSDKFillButton", &QorEventTest::AdSDKFillButton)
        .Field("AdSDKFillFailedButton", &QorEventTest::AdSDKFillFailedButton)
        .Field("AdSDKImpressionButton", &QorEventTest::AdSDKImpressionButton)
        .Field("AdSDKClickButton", &QorEventTest::AdSDKClickButton)
        .Field("AdSDKMediationRequestButton", &QorEventTest::AdSDKMediationRequestButton)
        .Field("AdSDKMediationFillButton", &QorEventTest::AdSDKMediationFillButton);
}

}  // namespace QorEventSystem

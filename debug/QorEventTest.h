#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace QorEventSystem {

// A testers' screen component: one button per kind of event fires a sample record into the event
// system, so each channel's upload can be watched on the server. No game screen opens it; it
// works in a scene that holds it with its buttons assigned. The tracker's gates apply as they are.
class QorEventTest : public engine::Behaviour {
public:
    engine::Ref<engine::Button> AppLaunchButton;
    engine::Ref<engine::Button> NativeAdImpressionButton;
    engine::Ref<engine::Button> NativeAdClickButton;
    engine::Ref<engine::Button> VideoIMPButton;
    engine::Ref<engine::Button> InterstitialIMPButton;
    engine::Ref<engine::Button> Behavior1Button;
    engine::Ref<engine::Button> Behavior2Button;
    engine::Ref<engine::Button> AdSDKLaunchButton;
    engine::Ref<engine::Button> AdSDKRequestButton;
    engine::Ref<engine::Button> AdSDKFillButton;
    engine::Ref<engine::Button> AdSDKFillFailedButton;
    engine::Ref<engine::Button> AdSDKImpressionButton;
    engine::Ref<engine::Button> AdSDKClickButton;
    engine::Ref<engine::Button> AdSDKMediationRequestButton;
    engine::Ref<engine::Button> AdSDKMediationFillButton;

    void onTestAppLaunch() {}
    void onTestNativeAdImpression();
    void onTestNativeAdClick();
    void onTestVideoImpression();
    void onTestInterstitialImpression();
    void onTestBehaviorEvent1();
    void onTestBehaviorEvent2();
    void onTestAdSDKLaunch();
    void onTestAdSDKRequest();
    void onTestAdSDKFillSuccess();
    void onTestAdSDKFillFailed();
    void onTestAdSDKImpression();
    void onTestAdSDKClick();
    void onTestAdSDKMediationRequest();
    void onTestAdSDKMediationFill();

protected:
    void Awake() override;
};

// Registers "QorEventSystem.QorEventTest" with its button fields, so a scene template can hold it.
void RegisterQorEventTestTypes();

}  // namespace QorEventSystem

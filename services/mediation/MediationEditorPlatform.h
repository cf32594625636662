/*
 * Gives the mediation interfaces implementations that accept the same calls as the device ones but
 * lead nowhere. The classes here declare no data members, so calls to them may come in any order
 * and number without one affecting another. Control goes back into the caller's code on one path,
 * the InitializeSdk overload with a listener; a listener handed over anywhere else is dropped. The
 * ad helpers share MediationInertAdHelper, which answers the queries common to all ad kinds, and
 * the derived classes add the show and view operations.
 */
#pragma once

#include <string>
#include <vector>

#include "services/mediation/IMediationInterfaces.h"
#include "services/mediation/MediationServicesAndroid.h"

// The inert implementation of the facade's interfaces, a drop-in set for running without a
// device: every operation does nothing; ready queries answer false, the attribution getters
// "editor", and an initialisation with a listener reports an unknown consent state at once.
namespace GameMediation::Scripts::Platform {

class MediationSdkEditor : public IMediationSdk {
public:
    void InitializeSdk(const std::vector<std::string>&) override {}
    void InitializeSdk(const std::vector<std::string>&, SdkInitializedListener listener) override {
        // The listener runs on the calling thread before InitializeSdk returns, so whatever it
        // uses must be set up before the call. An empty listener is skipped.
        if (listener) listener(SdkConfiguration{});
    }
    void SetUserId(const std::string&) override {}
    void SetUserGroup(const std::string&) override {}
    void SetTestMode(bool) override {}
    void SetVerboseLogging(bool) override {}
    void ShowMediationDebugger() override {}
    std::string GetCustomUserId() override { return {}; }
};

class MediationEventServiceEditor : public IMediationEventService {
public:
    void TrackBehaviourEvent(const std::string&, const std::string&) override {}
    void Flush() override {}
};

class MediationFacebookSdkServiceEditor : public IMediationFacebookSdkService {
public:
    void SetFacebookId(const std::string&) override {}
    void TrackFbEvent(const std::string&, double, const std::string&) override {}
};

class MediationAppsflyerServiceEditor : public MediationAppsflyerServiceBase,
                                        public IMediationAppsflyerService {
public:
    void SetAppsflyerKey(const std::string&, const std::string&) override {}
    // The listener is dropped uncalled, so code that waits for this report before going on gets no
    // further with this class.
    void AddUserCategoryChangedListener(std::function<void(bool)>) override {}
    void AddAppsflyerConversationDataChangedListener(std::function<void(bool)>) override {}
    void TrackEvent(const std::string&, const std::string&) override {}
    // The bare word is not valid JSON, so a caller that parses the conversation data must cope
    // with a failed parse.
    std::string GetConversationData() override { return "editor"; }
    std::string GetUserCategory() override { return "editor"; }
    std::string GetAfChannel() override { return "editor"; }
    std::string GetCampaignID() override { return "editor"; }
    std::string GetMediaSource() override { return "editor"; }
    bool IsFirstLaunch() override { return false; }
    // A member template cannot be virtual, so this is reachable through the concrete type and not
    // through the interface. The key is ignored: GetData("x", 5) gives 5. T is deduced from the
    // default, so a string literal there makes the result a const char*.
    template <class T>
    T GetData(const std::string&, T defaultValue) {
        return defaultValue;
    }
};

// Listener setters store nothing: nothing is ever reported.
class MediationInertAdHelper : public virtual IMediationAdHelper {
public:
    bool IsReady(const std::string&) override { return false; }
    void AddAdStatsChangedListener(AdStateListener) override {}
    void RemoveAdStatsChangedListener(AdStateListener) override {}
    void SetAdDisplayedListener(std::function<void(AdInfoPtr)>) override {}
    void SetAdHiddenListener(std::function<void(AdInfoPtr, bool)>) override {}
    void SetAdClickListener(std::function<void(AdInfoPtr)>) override {}
    void SetAdDisplayFailedListener(std::function<void(AdInfoPtr, int)>) override {}
};

// IsReady and the listener setters come from MediationInertAdHelper, which inherits
// IMediationAdHelper virtually. That lets one shared base serve this class as long as the view
// interface inherits it virtually too; a plain inheritance there would leave a second copy that
// the inert overrides do not reach.
class MediationAdViewHelperEditor : public MediationInertAdHelper, public IMediationAdViewHelper {
public:
    void Show(const std::string&, const std::string&, AdViewPosition) override {}
    void UpdatePosition(AdViewPosition) override {}
    void Hidden(const std::string&) override {}
    void Destroy(const std::string&) override {}
};

namespace Editor {

class MediationFullScreenAdHelperEditor : public MediationInertAdHelper,
                                          public IMediationFullScreenAdHelper {
public:
    // No displayed, hidden or failed report follows, so game code that resumes from the hidden
    // callback is not woken here.
    void Show(const std::string&, const std::string&) override {}
};

// An object of this class held as IMediationFullScreenAdHelper can still be cast to
// IMediationRewardedAdHelper, which is the cast MediationRewardedVideoHelper::IsExtremeReady
// makes; the plain full-screen class would fail it.
class MediationRewardedAdHelperEditor : public MediationFullScreenAdHelperEditor,
                                        public IMediationRewardedAdHelper {
public:
    bool IsExtremeReady(const std::string&) override { return false; }
};

}  // namespace Editor

}  // namespace GameMediation::Scripts::Platform

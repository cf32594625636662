#pragma once

#include <memory>
#include <string>

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "services/mediation/IMediationInterfaces.h"
#include "services/mediation/MediationAdBaseAndroid.h"

namespace GameMediation::Scripts::Platform::Android {

// What the Android banner, interstitial and rewarded objects share: the ready query and the
// ad-state listeners through the kind's Java helper (fetched anew for every call), the listener
// setters, and the listener proxies that bring the Java side's reports to the main thread.
class MediationBaseAdHelperAndroid : public MediationAdBaseAndroid,
                                     public virtual IMediationAdHelper {
public:
    bool IsReady(const std::string& adUnitId) override;
    void AddAdStatsChangedListener(AdStateListener listener) override;
    void RemoveAdStatsChangedListener(AdStateListener listener) override;
    void SetAdDisplayedListener(std::function<void(AdInfoPtr)> listener) override;
    void SetAdHiddenListener(std::function<void(AdInfoPtr, bool)> listener) override;
    void SetAdClickListener(std::function<void(AdInfoPtr)> listener) override;
    void SetAdDisplayFailedListener(std::function<void(AdInfoPtr, int)> listener) override;

    // The Java helper class of the kind, and its singleton object.
    virtual std::string MediationAdClass() const = 0;
    virtual engine::AndroidJavaObject AdHelperObject() const;

    // Carries the four listener slots as they were when it was made; each report is queued
    // for the main thread, where the Java ad is turned into an AdInfo.
    class MediationAdListenerProxy : public engine::AndroidJavaProxy {
    public:
        explicit MediationAdListenerProxy(const MediationAdBase& slots);
    };

    // Carries one ad-state listener; the state's name is read on the Java thread.
    class MediationAdStatsListenerProxy : public engine::AndroidJavaProxy {
    public:
        explicit MediationAdStatsListenerProxy(AdStateListener listener);
    };

protected:
    // The show shared by banners and full-screen ads.
    void ShowWithListener(const std::string& adUnitId, const std::string& placement);
};

// A state name, any case, as an AdState; `Loading` when it names none.
MediationAdBase::AdState ParseAdState(const std::string& name);

}  // namespace GameMediation::Scripts::Platform::Android

/*
 * Connects the shared ad helper calls to Java and brings Java's reports back to the game's
 * listeners. Queries and shows go out through AdHelperObject, while the Set methods only fill the
 * slots inherited from MediationAdBase. ShowWithListener wraps those slots in a proxy and hands it
 * to Java with the show call. When Java calls a proxy, the handler picks out its arguments at once
 * and queues a closure, and the listener runs later from the dispatcher. Ad-state listeners take
 * the same way back through a proxy of their own, without touching the slots.
 */
#include "services/mediation/MediationBaseAdHelperAndroid.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/AndroidJavaClass.h"
#include "services/mediation/MediationMainThreadDispatcher.h"

namespace GameMediation::Scripts::Platform::Android {

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The Java thread's hand-over: the dispatcher runs it on the main thread. The queue is the
// dispatcher's own and outlives it, so a report never touches a component that may be going.
void Queue(std::function<void()> action) {
    MediationMainThreadDispatcher::Post(std::move(action));
}

}  // namespace

// Only letter case is ignored: EXTREMEREADY gives ExtremeReady, but EXTREME_READY gives Loading
// because the underscore stays. An unknown name thus never counts as ready.
MediationAdBase::AdState ParseAdState(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower == "ready") return MediationAdBase::AdState::Ready;
    if (lower == "extremeready") return MediationAdBase::AdState::ExtremeReady;
    return MediationAdBase::AdState::Loading;
}

// MediationAdClass is the only thing that differs by kind, so a new kind of ad needs just that
// override to reach its own Java singleton.
engine::AndroidJavaObject MediationBaseAdHelperAndroid::AdHelperObject() const {
    return engine::AndroidJavaClass(MediationAdClass())
        .CallStatic<engine::AndroidJavaObject>("getInstance");
}

bool MediationBaseAdHelperAndroid::IsReady(const std::string& adUnitId) {
    return AdHelperObject().Call<bool>("isReady", adUnitId);
}

// The listener lives in the proxy, not in a slot, so several can be added and the Set methods do
// not affect them.
void MediationBaseAdHelperAndroid::AddAdStatsChangedListener(AdStateListener listener) {
    AdHelperObject().Call("addAdStatsChangedListener",
                          std::make_shared<MediationAdStatsListenerProxy>(std::move(listener)));
}

void MediationBaseAdHelperAndroid::RemoveAdStatsChangedListener(AdStateListener listener) {
    // A new proxy, as sent: the Java side decides what it removes.
    AdHelperObject().Call("removeAdStatsChangedListener",
                          std::make_shared<MediationAdStatsListenerProxy>(std::move(listener)));
}

// Replaces the earlier callback, and an empty function turns the report off. An ad already shown
// keeps the callbacks its proxy copied; the change counts from the next show.
void MediationBaseAdHelperAndroid::SetAdDisplayedListener(std::function<void(AdInfoPtr)> l) {
    OnAdDisplayed = std::move(l);
}
void MediationBaseAdHelperAndroid::SetAdHiddenListener(std::function<void(AdInfoPtr, bool)> l) {
    OnAdHidden = std::move(l);
}
void MediationBaseAdHelperAndroid::SetAdClickListener(std::function<void(AdInfoPtr)> l) {
    OnAdClicked = std::move(l);
}
void MediationBaseAdHelperAndroid::SetAdDisplayFailedListener(
    std::function<void(AdInfoPtr, int)> l) {
    OnAdDisplayFailed = std::move(l);
}

void MediationBaseAdHelperAndroid::ShowWithListener(const std::string& adUnitId,
                                                    const std::string& placement) {
    // A new proxy for each show, built from the slots as they are now, so two shows can report to
    // different callbacks.
    AdHelperObject().Call("show", adUnitId, placement, CurrentActivity(),
                          std::make_shared<MediationAdListenerProxy>(*this));
}

MediationBaseAdHelperAndroid::MediationAdListenerProxy::MediationAdListenerProxy(
    const MediationAdBase& slots)
    : AndroidJavaProxy("com.mivra.mediation.external.MediationAdListener") {
    // Local copies for the lambdas to capture by value. Capturing slots itself would tie later
    // reports to a helper that may be gone by then.
    auto displayed = slots.OnAdDisplayed;
    auto hidden = slots.OnAdHidden;
    auto clicked = slots.OnAdClicked;
    auto failed = slots.OnAdDisplayFailed;
    On("onAdDisplayed", [displayed](const engine::JavaArgs& args) -> engine::JavaValue {
        // With no listener set, nothing is queued. The null returned here and below is the answer
        // to Java, not a sign of failure.
        if (!displayed) return nullptr;
        // A report without arguments is treated as one with a null ad, so the listener is still
        // called, with a null AdInfoPtr.
        engine::JavaValue ad = args.empty() ? engine::JavaValue(nullptr) : args[0];
        Queue([displayed, ad] { displayed(ParseAdInfo(ad)); });
        return nullptr;
    });
    On("onAdHidden", [hidden](const engine::JavaArgs& args) -> engine::JavaValue {
        if (!hidden) return nullptr;
        engine::JavaValue ad = args.empty() ? engine::JavaValue(nullptr) : args[0];
        // Read now rather than in the queued closure: args is only a reference to the caller's
        // list, and the closure runs after this call has returned. The ad is copied into the
        // closure for the same reason.
        const bool hasReward = engine::JavaArg<bool>(args, 1);
        Queue([hidden, ad, hasReward] { hidden(ParseAdInfo(ad), hasReward); });
        return nullptr;
    });
    On("onAdClicked", [clicked](const engine::JavaArgs& args) -> engine::JavaValue {
        if (!clicked) return nullptr;
        engine::JavaValue ad = args.empty() ? engine::JavaValue(nullptr) : args[0];
        Queue([clicked, ad] { clicked(ParseAdInfo(ad)); });
        return nullptr;
    });
    On("onAdDisplayFailed", [failed](const engine::JavaArgs& args) -> engine::JavaValue {
        if (!failed) return nullptr;
        engine::JavaValue ad = args.empty() ? engine::JavaValue(nullptr) : args[0];
        // The error code follows the ad at index 1, the place the reward flag has in onAdHidden.
        const int code = engine::JavaArg<int>(args, 1);
        Queue([failed, ad, code] { failed(ParseAdInfo(ad), code); });
        return nullptr;
    });
}

MediationBaseAdHelperAndroid::MediationAdStatsListenerProxy::MediationAdStatsListenerProxy(
    AdStateListener listener)
    : AndroidJavaProxy("com.mivra.mediation.external.MediationAdStatsListener") {
    On("onAdStatsChange", [listener](const engine::JavaArgs& args) -> engine::JavaValue {
        if (!listener) return nullptr;
        // The state is argument 1 and the ad argument 2; argument 0 is not used.
        engine::AndroidJavaObject stateObject(
            engine::JavaArg<std::shared_ptr<engine::JavaInstance>>(args, 1));
        // The state arrives as a Java object, so its name is fetched and parsed here. A null state
        // counts as Loading, the same fallback ParseAdState has for unknown names.
        const MediationAdBase::AdState state =
            stateObject ? ParseAdState(stateObject.Call<std::string>("name"))
                        : MediationAdBase::AdState::Loading;
        // The ad may be left out: with two arguments the listener still gets the state, with a
        // null ad.
        engine::JavaValue ad = args.size() > 2 ? args[2] : engine::JavaValue(nullptr);
        Queue([listener, state, ad] { listener(state, ParseAdInfo(ad)); });
        return nullptr;
    });
}

}  // namespace GameMediation::Scripts::Platform::Android

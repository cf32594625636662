/*
 * Gives the facade's full-screen ad kinds one set of forwarding calls. A derived class passes
 * itself as T, so each kind has its own singleton and its own platform object, which its
 * constructor must supply before a call arrives.
 */
#pragma once

#include <memory>
#include <string>

#include "services/mediation/IMediationInterfaces.h"
#include "services/mediation/MediationSingleton.h"

namespace GameMediation::Scripts {

// Base of the facade's full-screen ad wrappers: a lazy singleton (like MediationSingleton)
// whose every operation forwards to its platform object `AdHelper`.
template <class T>
class MediationFullScreenHelper : public MediationSingleton<T> {
public:
    // Null until the derived constructor assigns it, and no method here tests it. The type covers
    // only what all full-screen ads share; an operation of one kind needs a cast, as in
    // MediationRewardedVideoHelper::IsExtremeReady.
    std::shared_ptr<Platform::IMediationFullScreenAdHelper> AdHelper;

    void OnAdDisplayed(std::function<void(Platform::AdInfoPtr)> l) {
        AdHelper->SetAdDisplayedListener(std::move(l));
    }
    void OnAdHidden(std::function<void(Platform::AdInfoPtr, bool)> l) {
        AdHelper->SetAdHiddenListener(std::move(l));
    }
    void OnAdClicked(std::function<void(Platform::AdInfoPtr)> l) {
        AdHelper->SetAdClickListener(std::move(l));
    }
    void OnAdDisplayFailed(std::function<void(Platform::AdInfoPtr, int)> l) {
        AdHelper->SetAdDisplayFailedListener(std::move(l));
    }
    bool IsReady(const std::string& adUnitId) { return AdHelper->IsReady(adUnitId); }
    void AddAdStatsChangedListener(Platform::AdStateListener listener) {
        AdHelper->AddAdStatsChangedListener(std::move(listener));
    }
    void RemoveAdStatsChangedListener(Platform::AdStateListener listener) {
        AdHelper->RemoveAdStatsChangedListener(std::move(listener));
    }
    void Show(const std::string& adUnitId, const std::string& placement) {
        AdHelper->Show(adUnitId, placement);
    }
};

}  // namespace GameMediation::Scripts

#pragma once

#include <functional>
#include <memory>

#include "services/mediation/MediationSdkBase.h"

namespace GameMediation::Scripts::Platform {

using AdInfoPtr = std::shared_ptr<MivraMediation::MediationSdkBase::AdInfo>;

// Base of every platform ad object: the four listener slots of one ad kind and the states the
// ad-state listener reports.
class MediationAdBase {
public:
    enum class AdState { Loading = 0, Ready = 1, ExtremeReady = 2 };

    virtual ~MediationAdBase() = default;

    std::function<void(AdInfoPtr)> OnAdDisplayed;
    std::function<void(AdInfoPtr, bool hasReward)> OnAdHidden;
    std::function<void(AdInfoPtr)> OnAdClicked;
    std::function<void(AdInfoPtr, int errorCode)> OnAdDisplayFailed;
};

const char* ToString(MediationAdBase::AdState state);

}  // namespace GameMediation::Scripts::Platform

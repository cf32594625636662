/*
 * Produces the texts for the facade's records: readable forms of an ad and a reward, the name of a
 * consent state, and the meta data string. The functions do not depend on one another and may be
 * called in any order.
 */
#include "services/mediation/MediationSdkBase.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/mediation/MediationSdkUtils.h"

namespace MivraMediation {

std::string MediationSdkBase::AdInfo::ToString() const {
    // An ad with unit "u1", network "n1" and price 1.5 gives "[AdInfo adUnitIdentifier: u1,
    // networkName: n1, Price : 1.5]".
    return fmt::format("[AdInfo adUnitIdentifier: {}, networkName: {}, Price : {}]",
                       AdUnitIdentifier, NetworkName, Price);
}

std::string MediationSdkBase::Reward::ToString() const {
    return fmt::format("Reward: {} {}", Amount, Label);
}

void MediationSdkBase::ValidateAdUnitIdentifier(const std::string& adUnitIdentifier,
                                                const std::string& debugPurpose) {
    // Only the log tells of an empty id: nothing is thrown or returned, so the caller carries on
    // with it.
    if (adUnitIdentifier.empty())
        engine::Log::Get("MediationSdkBase")
            .error("No MAX Ads Ad Unit ID specified for: {}", debugPurpose);
}

std::string MediationSdkBase::GenerateMetaData() {
    return MediationSdkUtils::DictToPropsString(
        MediationSdkUtils::Pairs{{"OrvaneVersion", engine::Application::version()}});
}

const char* ToString(MediationSdkBase::ConsentDialogState state) {
    // Without a default case the compiler can warn when a new state is not handled. A value
    // outside the enumeration, such as a cast 7, falls through to "UNKNOWN".
    switch (state) {
        case MediationSdkBase::ConsentDialogState::APPLIES:
            return "APPLIES";
        case MediationSdkBase::ConsentDialogState::DOES_NOT_APPLY:
            return "DOES_NOT_APPLY";
        case MediationSdkBase::ConsentDialogState::UNKNOWN:
            break;
    }
    return "UNKNOWN";
}

}  // namespace MivraMediation

/*
 * Gives each ad state its name as constant text.
 */
#include "services/mediation/MediationAdBase.h"

namespace GameMediation::Scripts::Platform {

const char* ToString(MediationAdBase::AdState state) {
    switch (state) {
        case MediationAdBase::AdState::Ready:
            return "Ready";
        case MediationAdBase::AdState::ExtremeReady:
            return "ExtremeReady";
        case MediationAdBase::AdState::Loading:
            // Uses the return after the switch, so a value outside the enum also reads as Loading.
            break;
    }
    return "Loading";
}

}  // namespace GameMediation::Scripts::Platform

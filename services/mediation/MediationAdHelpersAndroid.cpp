/*
 * Sends the banner, full-screen and rewarded calls to the Java helper of each kind, which
 * AdHelperObject finds through MediationAdClass.
 */
#include "services/mediation/MediationAdHelpersAndroid.h"

namespace GameMediation::Scripts::Platform::Android {

// The position is unnamed because nothing uses it; the Java call is the same as for a full-screen
// ad.
void MediationAdViewHelperAndroid::Show(const std::string& adUnitId, const std::string& placement,
                                        AdViewPosition) {
    ShowWithListener(adUnitId, placement);
}

void MediationAdViewHelperAndroid::Hidden(const std::string& placement) {
    // Only the placement is sent, so it alone tells Java which banner to hide.
    AdHelperObject().Call("hide", placement);
}

void MediationAdViewHelperAndroid::Destroy(const std::string& placement) {
    AdHelperObject().Call("destroy", placement);
}

void MediationFullScreenAdHelperAndroid::Show(const std::string& adUnitId,
                                              const std::string& placement) {
    ShowWithListener(adUnitId, placement);
}

bool MediationRewardedVideoHelperAndroid::IsExtremeReady(const std::string& adUnitId) {
    return AdHelperObject().Call<bool>("isExtremeReady", adUnitId);
}

}  // namespace GameMediation::Scripts::Platform::Android

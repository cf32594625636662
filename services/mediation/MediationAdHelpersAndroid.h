#pragma once

#include <string>

#include "services/mediation/MediationBaseAdHelperAndroid.h"

// The Android ad objects of each kind, on the shared helper base.
namespace GameMediation::Scripts::Platform::Android {

// The banner: show, hide and destroy by placement; its position is not sent.
class MediationAdViewHelperAndroid : public MediationBaseAdHelperAndroid,
                                     public IMediationAdViewHelper {
public:
    void Show(const std::string& adUnitId, const std::string& placement,
              AdViewPosition position) override;
    void UpdatePosition(AdViewPosition position) override {}
    void Hidden(const std::string& placement) override;
    void Destroy(const std::string& placement) override;
    std::string MediationAdClass() const override {
        return "com.mivra.mediation.external.adview.MediationBannerHelper";
    }
};

// A full-screen ad: shown with a listener proxy carrying the current callbacks.
class MediationFullScreenAdHelperAndroid : public MediationBaseAdHelperAndroid,
                                           public IMediationFullScreenAdHelper {
public:
    void Show(const std::string& adUnitId, const std::string& placement) override;
};

class MediationInterstitialHelperAndroid : public MediationFullScreenAdHelperAndroid {
public:
    std::string MediationAdClass() const override {
        return "com.mivra.mediation.external.interstitial.MediationInterstitialAdHelper";
    }
};

class MediationRewardedVideoHelperAndroid : public MediationFullScreenAdHelperAndroid,
                                            public IMediationRewardedAdHelper {
public:
    std::string MediationAdClass() const override {
        return "com.mivra.mediation.external.rewarded.MediationVideoAdHelper";
    }
    bool IsExtremeReady(const std::string& adUnitId) override;
};

}  // namespace GameMediation::Scripts::Platform::Android

/*
 * Reads the player's current activity and copies what a Java ad's getters return into an AdInfo.
 */
#include "services/mediation/MediationAdBaseAndroid.h"

#include "engine/platform/AndroidJavaClass.h"

namespace GameMediation::Scripts::Platform::Android {

engine::AndroidJavaObject ReadCurrentActivity() {
    engine::AndroidJavaClass player(engine::JavaBridge::kPlayerClass);
    return player.GetStatic<engine::AndroidJavaObject>("currentActivity");
}

const engine::AndroidJavaObject& MediationAdBaseAndroid::CurrentActivity() {
    // Initialised on the first call, which C++ makes thread-safe; later calls return the same
    // object without going to Java.
    static const engine::AndroidJavaObject activity = ReadCurrentActivity();
    return activity;
}

AdInfoPtr MediationAdBaseAndroid::ParseAdInfo(const engine::JavaValue& ad) {
    auto object = engine::JavaCast<std::shared_ptr<engine::JavaInstance>>(ad, "ad");
    // The listener proxies pass this null on, so a listener must check its ad before using it.
    if (!object) return nullptr;
    engine::AndroidJavaObject java(object);
    auto info = std::make_shared<MivraMediation::MediationSdkBase::AdInfo>();
    info->AdUnitIdentifier = java.Call<std::string>("getAdUnitId");
    info->NetworkName = java.Call<std::string>("getNetworkName");
    // The CPM goes in unscaled: 2.5 from the ad stays 2.5.
    info->Price = java.Call<double>("getCpm");
    info->Currency = java.Call<std::string>("getCurrency");
    return info;
}

}  // namespace GameMediation::Scripts::Platform::Android

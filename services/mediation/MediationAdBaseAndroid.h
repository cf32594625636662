#pragma once

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/JavaValue.h"
#include "services/mediation/MediationAdBase.h"

namespace GameMediation::Scripts::Platform::Android {

// Base of the Android ad objects: the current activity, read once for the run, and the turn of
// a Java ad into the facade's AdInfo.
class MediationAdBaseAndroid : public MediationAdBase {
public:
    static const engine::AndroidJavaObject& CurrentActivity();
    // Null for a null Java ad; else unit, network, CPM and currency as the ad reports them.
    static AdInfoPtr ParseAdInfo(const engine::JavaValue& ad);
};

// The engine's player class's current activity, read once per call site's class (the bridge
// classes each keep their own, as each reads it in its class initialiser).
engine::AndroidJavaObject ReadCurrentActivity();

}  // namespace GameMediation::Scripts::Platform::Android

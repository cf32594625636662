/*
 * Gives the facade one shared Android binding, built on the first call.
 */
#include "services/backend/QorDeviceCommonInfoFetcher.h"

#include "services/backend/DeviceCommonInfoAndroid.h"

IDeviceCommonInfo& QorDeviceCommonInfoFetcher::commonInfo() {
    static DeviceCommonInfoAndroid binding;
    return binding;
}

#include "services/events/QorEventDeviceCommonInfoFetcher.h"

namespace QorEventSystem {

QorEventQorEventDeviceCommonInfoAndroid& QorEventDeviceCommonInfoFetcher::commonInfo() {
    static QorEventQorEventDeviceCommonInfoAndroid binding;
    return binding;
}

}  // namespace QorEventSystem

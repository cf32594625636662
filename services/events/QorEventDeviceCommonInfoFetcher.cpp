#include "services/events/QorEventDeviceCommonInfoFetcher.h"

#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "foundation/OrvaneSetting.h"

namespace QorEventSystem {

QorEventQorEventDeviceCommonInfoAndroid& QorEventDeviceCommonInfoFetcher::commonInfo() {
    static QorEventQorEventDeviceCommonInfoAndroid binding;
    return binding;
}

std::string QorEventDeviceCommonInfoFetcher::UmengChannelString() {
    const char* key = QorDeviceCommonInfoFetcher::kChannelKey;
    if (OrvaneSetting::Has(key)) return OrvaneSetting::GetString(key, "");
    std::string channel =
        "group_" +
        std::to_string(QorDeviceCommonInfoFetcher::ChannelNumberFor(DeviceId().value_or("")));
    SetUmengChannelString(channel);
    return channel;
}

void QorEventDeviceCommonInfoFetcher::SetUmengChannelString(const std::string& channel) {
    QorDeviceCommonInfoFetcher::SetUmengChannelString(channel);
}

}  // namespace QorEventSystem

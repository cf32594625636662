#include "services/backend/QorDeviceCommonInfoFetcher.h"

#include "services/backend/DeviceCommonInfoAndroid.h"
#include "foundation/Digest.h"
#include "foundation/OrvaneSetting.h"

IDeviceCommonInfo& QorDeviceCommonInfoFetcher::commonInfo() {
    static DeviceCommonInfoAndroid binding;
    return binding;
}

int QorDeviceCommonInfoFetcher::ChannelNumberFor(const std::string& deviceId) {
    // ASCII bytes of the id: a character beyond ASCII counts as one "?".
    std::string ascii;
    for (unsigned char c : deviceId) {
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if (c >= 0xC0)
            ascii += '?';
    }
    std::string h = Digest::Md5Hex(ascii);
    int n = std::stoi(h.substr(h.size() - 3), nullptr, 16);
    return n % 4 + 1;
}

std::string QorDeviceCommonInfoFetcher::UmengChannelString() {
    if (OrvaneSetting::Has(kChannelKey)) return OrvaneSetting::GetString(kChannelKey, "");
    std::string channel = "group_" + std::to_string(ChannelNumberFor(DeviceId().value_or("")));
    SetUmengChannelString(channel);
    return channel;
}

void QorDeviceCommonInfoFetcher::SetUmengChannelString(const std::string& channel) {
    OrvaneSetting::SetString(kChannelKey, channel);
    OrvaneSetting::Save();
}

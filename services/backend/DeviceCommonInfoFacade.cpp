/*
 * Derives a repeatable test group number from a device id and keeps the group's text in the
 * preferences.
 */
#include "services/backend/DeviceCommonInfoFacade.h"

#include "foundation/Digest.h"
#include "foundation/OrvaneSetting.h"

int DeviceTestGroup::NumberFor(const std::string& deviceId) {
    // ASCII bytes of the id: a character beyond ASCII counts as one "?".
    std::string ascii;
    // In UTF-8 only a lead byte, 0xC0 or above, adds the "?"; continuation bytes, 0x80 to 0xBF,
    // are dropped. The two bytes of "é" thus give one "?".
    for (unsigned char c : deviceId) {
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if (c >= 0xC0)
            ascii += '?';
    }
    std::string h = Digest::Md5Hex(ascii);
    // Three hex digits give 0 to 4095, which splits evenly into four groups. The MD5 of "abc" ends
    // in f72, that is 3954, and 3954 % 4 + 1 gives group 3.
    int n = std::stoi(h.substr(h.size() - 3), nullptr, 16);
    return n % 4 + 1;
}

// Has is asked first, so a stored empty text still counts as stored.
bool DeviceTestGroup::Stored(std::string& channel) {
    if (!OrvaneSetting::Has(kChannelKey)) return false;
    channel = OrvaneSetting::GetString(kChannelKey, "");
    return true;
}

// Saves at once, so the group is not left waiting for a later save.
void DeviceTestGroup::Set(const std::string& channel) {
    OrvaneSetting::SetString(kChannelKey, channel);
    OrvaneSetting::Save();
}

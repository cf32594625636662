/*
 * Builds one device description per process, deriving its ids by hashing the machine's id together
 * with the application identifier. Get caches that description; RegisterInfoBridge exposes it
 * through a Java class and InstallAdvertisingId passes the advertising id on. The application
 * identifier has to be final before the first Get, since a later change no longer reaches the ids.
 */
#include "engine/plugins/SimulatedDevice.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/plugins/AdvertisingIdentifier.h"

namespace engine {

namespace {

// Two lower-case hex digits per byte, so 32 characters for MD5; an empty string when the digest
// fails.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr)) return "";
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// Extraction stops at whitespace, which drops the trailing newline; a missing or empty file gives
// an empty string.
std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string machine;
    if (!(in >> machine)) return "";
    return machine;
}

SimulatedDevice Make() {
    SimulatedDevice d;
    const std::string machine = MachineId();
    if (machine.empty()) {
        d.advertisingId = AdvertisingIdentifier::kDefaultId;
        return d;
    }
    const std::string app = Application::identifier();
    d.deviceId = Md5Hex(machine + "/" + app).substr(0, 16);
    // Shaped as a random (version 4) UUID, as phones hand them out.
    const std::string h = Md5Hex(machine + "/advertising/" + app);
    // A failed digest gives an empty string, on which substr(8, 4) below would throw.
    if (h.size() < 32) {
        d.advertisingId = AdvertisingIdentifier::kDefaultId;
        return d;
    }
    // The literals 4 (version) and 8 (variant) replace hash digits 12 and 16, which are skipped:
    // 8-4-4-4-12 digits in all.
    d.advertisingId = h.substr(0, 8) + "-" + h.substr(8, 4) + "-4" + h.substr(13, 3) + "-8" +
                      h.substr(17, 3) + "-" + h.substr(20, 12);
    return d;
}

}  // namespace

const SimulatedDevice& SimulatedDevice::Get() {
    static const SimulatedDevice device = Make();
    return device;
}

void SimulatedDevice::RegisterInfoBridge(const std::string& className,
                                         const std::string& deviceId) {
    const SimulatedDevice& d = Get();
    JavaClassDef bridge;
    bridge.name = className;
    // Each handler owns a copy of its text, so it doesn't depend on the caller's `deviceId` living
    // on after registration.
    auto text = [](std::string value) {
        return [value](JavaInstance&, const JavaArgs&) -> JavaValue { return value; };
    };
    bridge.methods["CountryCode"] = text(d.countryCode);
    bridge.methods["TimeZone"] = [zone = d.timeZone](JavaInstance&, const JavaArgs&) -> JavaValue {
        return static_cast<int>(zone);
    };
    bridge.methods["DeviceId"] = text(deviceId.empty() ? d.deviceId : deviceId);
    bridge.methods["DeviceModel"] = text(d.model);
    bridge.methods["OSTypeVersion"] = text(d.osVersion);
    bridge.methods["Carrier"] = text(d.carrier);
    bridge.methods["DeviceSavedUserName"] = text(d.savedUserName);
    bridge.methods["checkForVPNConnectivity"] = text(d.isVpn);
    bridge.methods["CurrentNetworkMCCInfo"] = text(d.mccmnc);
    JavaBridge::RegisterClass(std::move(bridge));
}

void SimulatedDevice::InstallAdvertisingId() {
    AdvertisingIdentifier::SetId(Get().advertisingId);
}

}  // namespace engine

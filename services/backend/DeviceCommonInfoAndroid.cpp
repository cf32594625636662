/*
 * Answers device values through one Java bridge object shared by the whole process, with empty
 * values when the bridge or a call fails. TimeZone and CallText reach it through Bridge(), while
 * StartFetch asks the engine for the advertising id and stores what it delivers.
 */
#include "services/backend/DeviceCommonInfoAndroid.h"

#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaException.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/plugins/AdvertisingIdentifier.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("DeviceCommonInfoAndroid");
}

// The bridge object, made on first use and kept for the process; made again after a failure.
engine::AndroidJavaObject* Bridge() {
    static std::mutex mutex;
    static std::unique_ptr<engine::AndroidJavaObject> object;
    // The lock covers the creation too, so two threads arriving together cannot make two objects.
    std::lock_guard lock(mutex);
    if (!object) {
        try {
            object = std::make_unique<engine::AndroidJavaObject>(
                std::string(DeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName));
        } catch (const std::exception& e) {
            log().error("device info bridge unavailable: {}", e.what());
            return nullptr;
        }
    }
    return object.get();
}

}  // namespace

void DeviceCommonInfoAndroid::StartFetch(QorDeviceFetchResult resultHanlder) {
    log().info("QorDeviceInfo will start fetch device id");
    // The answer comes on the main thread; the facade's binding lives for the process.
    const bool accepted = engine::AdvertisingIdentifier::RequestAsync(
        [this, resultHanlder](const std::string& id, bool, const std::string&) {
            // The id is stored before the handler runs, so the handler can already read it.
            OnAdvertisingIdFetched(id);
            if (resultHanlder) resultHanlder(true);
        });
    // A refused request is reported before StartFetch returns, while an accepted one reports true
    // from the callback.
    if (!accepted && resultHanlder) resultHanlder(false);
}

void DeviceCommonInfoAndroid::OnAdvertisingIdFetched(const std::string& id) {
    log().debug("QorDeviceInfo did fetch device id {}", id);
    advertiseId = id;
}

// A failure answers 0, which a caller cannot tell from a real value of 0.
std::int32_t DeviceCommonInfoAndroid::TimeZone() {
    auto* bridge = Bridge();
    if (!bridge) return 0;
    try {
        return bridge->Call<int>("TimeZone");
    } catch (const std::exception& e) {
        log().error("device info TimeZone failed: {}", e.what());
        return 0;
    }
}

// Failures answer an empty text and not nullopt, so has_value() does not reveal them.
std::optional<std::string> DeviceCommonInfoAndroid::CallText(const char* method) {
    auto* bridge = Bridge();
    if (!bridge) return "";
    try {
        return bridge->Call<std::string>(method);
    } catch (const std::exception& e) {
        log().error("device info {} failed: {}", method, e.what());
        return "";
    }
}

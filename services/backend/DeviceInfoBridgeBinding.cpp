/*
 * Calls an app's Java bridge class by method name and keeps the advertising id the engine
 * delivers. Text and Int both get the bridge from Object(), which makes it on demand, and
 * onFailure_ decides whether their errors are raised or become empty answers. StartFetch does not
 * use the bridge object.
 */
#include "services/backend/DeviceInfoBridgeBinding.h"

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/plugins/AdvertisingIdentifier.h"

// Keeps the two name pointers without copying the text, so the strings must outlive this object;
// literals do. No Java object is made yet.
DeviceInfoJavaBridge::DeviceInfoJavaBridge(const char* className, const char* logName,
                                           DeviceBridgeFailure onFailure)
    : className_(className), logName_(logName), onFailure_(onFailure) {}

// Defined here because the header only forward declares AndroidJavaObject, and unique_ptr needs
// the full type to delete it.
DeviceInfoJavaBridge::~DeviceInfoJavaBridge() = default;

engine::Logger& DeviceInfoJavaBridge::log() const {
    return engine::Log::Get(logName_);
}

engine::AndroidJavaObject* DeviceInfoJavaBridge::Object() {
    // Guards the creation of object_ only; the calls on the bridge run after the lock is released.
    std::lock_guard lock(mutex_);
    if (!object_) {
        try {
            object_ = std::make_unique<engine::AndroidJavaObject>(std::string(className_));
        } catch (const std::exception& e) {
            // object_ is still null here, so the next read tries to make the bridge again.
            if (onFailure_ == DeviceBridgeFailure::Raise) throw;
            log().error("device info bridge unavailable: {}", e.what());
            return nullptr;
        }
    }
    return object_.get();
}

std::string DeviceInfoJavaBridge::Text(const char* method) {
    auto* bridge = Object();
    // Null is possible only with LogAndAnswerEmpty, and Object() has logged the reason by then.
    if (!bridge) return "";
    try {
        return bridge->Call<std::string>(method);
    } catch (const std::exception& e) {
        // A bare throw passes on the original exception with its own type.
        if (onFailure_ == DeviceBridgeFailure::Raise) throw;
        log().error("device info {} failed: {}", method, e.what());
        return "";
    }
}

// Follows the same failure rules as Text, with 0 as the empty answer.
std::int32_t DeviceInfoJavaBridge::Int(const char* method) {
    auto* bridge = Object();
    if (!bridge) return 0;
    try {
        return bridge->Call<int>(method);
    } catch (const std::exception& e) {
        if (onFailure_ == DeviceBridgeFailure::Raise) throw;
        log().error("device info {} failed: {}", method, e.what());
        return 0;
    }
}

void DeviceInfoJavaBridge::StartFetch(QorDeviceFetchResult resultHanlder) {
    log().info("QorDeviceInfo will start fetch device id");
    // The answer comes on the main thread; a facade's binding lives for the process.
    const bool accepted = engine::AdvertisingIdentifier::RequestAsync(
        [this, resultHanlder](const std::string& id, bool, const std::string&) {
            // Stores the id first, so a handler that reads advertiseId() gets the new one.
            OnAdvertisingIdFetched(id);
            if (resultHanlder) resultHanlder(true);
        });
    // On a refusal the handler runs before this method returns, and an id from an earlier fetch
    // stays in place.
    if (!accepted && resultHanlder) resultHanlder(false);
}

void DeviceInfoJavaBridge::OnAdvertisingIdFetched(const std::string& id) {
    // The id is personal data: only at debug level.
    log().debug("QorDeviceInfo did fetch device id {}", id);
    // Each answer replaces the last one, even when the new id is empty.
    advertiseId_ = id;
}

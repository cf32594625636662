#include "services/events/QorEventQorEventDeviceCommonInfoAndroid.h"

#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/plugins/AdvertisingIdentifier.h"

namespace QorEventSystem {

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorEventQorEventDeviceCommonInfoAndroid");
}

// The bridge object, made on first use and kept for the process; tried again after a failure,
// whose error (the class is missing, say) goes to the caller.
engine::AndroidJavaObject& Bridge() {
    static std::mutex mutex;
    static std::unique_ptr<engine::AndroidJavaObject> object;
    std::lock_guard lock(mutex);
    if (!object)
        object = std::make_unique<engine::AndroidJavaObject>(
            std::string(QorEventQorEventDeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName));
    return *object;
}

}  // namespace

void QorEventQorEventDeviceCommonInfoAndroid::StartFetch(QorEventDeviceFetchResult resultHanlder) {
    log().info("QorDeviceInfo will start fetch device id");
    bool accepted = engine::AdvertisingIdentifier::RequestAsync(
        [this, resultHanlder](const std::string& id, bool, const std::string&) {
            // The id is personal data: only at debug level.
            log().debug("QorDeviceInfo did fetch device id {}", id);
            advertiseId = id;
            if (resultHanlder) resultHanlder(true);
        });
    if (!accepted && resultHanlder) resultHanlder(false);
}

std::int32_t QorEventQorEventDeviceCommonInfoAndroid::TimeZone() {
    return Bridge().Call<int>("TimeZone");
}

std::optional<std::string> QorEventQorEventDeviceCommonInfoAndroid::CallText(const char* method) {
    return Bridge().Call<std::string>(method);
}

}  // namespace QorEventSystem

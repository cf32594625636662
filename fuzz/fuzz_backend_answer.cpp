// Backend answers: the signed-in user, the remote configuration, the switches, and the event
// collector's answer.
#include "FuzzSupport.h"
#include "services/backend/QorJson.h"
#include "services/backend/QorRemoteConfig.h"
#include "services/backend/QorSwitcherConfig.h"
#include "services/backend/QorUser.h"
#include "services/events/QorEventApiInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

template <class T>
void Read(const std::string& text) {
    try {
        T record = QorJson::Parse<T>(text);
        QorJsonValue back = QorJson::ToJson(record);
        (void)back.dump();
    } catch (const QorJsonError&) {
        // a refused answer: what the client reports as a bad answer
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    Read<QorUser>(text);
    Read<QorRemoteConfig>(text);
    Read<QorJsonValue>(text);
    (void)QorSwitcherConfig::FromJson(text);
    (void)QorEventSystem::QorEventApiOutput::FromJson(text);
    return 0;
}

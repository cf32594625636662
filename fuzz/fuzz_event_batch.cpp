// Saved event batches, read back at start before they are sent again.
#include "FuzzSupport.h"
#include "services/events/QorBehaviorEventModel.h"
#include "services/events/QorEventBatchedEventsModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto batch = QorEventSystem::QorEventBatchedEventsModel<
            QorEventSystem::QorBehaviorEventModel>::FromJson(fuzz::Text(data, size)))
        (void)batch->ToJson();
    return 0;
}

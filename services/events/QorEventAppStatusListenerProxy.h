#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "services/events/QorEventsSendingScheduler.h"

namespace QorEventSystem {

// Listener for the app's own front/back notices on the Android side. Nothing registers it: the
// engine's pause notice drives the scheduler. Kept so the Android side's interface has its
// game-side end; its calls come on the Java thread and are handed to the main thread.
class QorEventAppStatusListenerProxy : public engine::AndroidJavaProxy {
public:
    static constexpr const char* kInterface =
        "com.pelko.bridge.androidfoundationhelper.AppFrontBackHelper$OnAppStatusListener";

    engine::Ref<QorEventsSendingScheduler> _sendingScheduler;

    QorEventAppStatusListenerProxy();
};

}  // namespace QorEventSystem

#include "services/events/QorEventAppStatusListenerProxy.h"

#include "engine/core/MainThread.h"

namespace QorEventSystem {

QorEventAppStatusListenerProxy::QorEventAppStatusListenerProxy() : AndroidJavaProxy(kInterface) {
    On("onFront", [this](const engine::JavaArgs&) {
        auto scheduler = _sendingScheduler;
        engine::MainThread::Post([scheduler] {
            if (auto* s = scheduler.Get()) s->AppEnterForeground();
        });
        return engine::JavaValue();
    });
    On("onBack", [this](const engine::JavaArgs&) {
        auto scheduler = _sendingScheduler;
        engine::MainThread::Post([scheduler] {
            if (auto* s = scheduler.Get()) s->AppEnterBackground();
        });
        return engine::JavaValue();
    });
}

}  // namespace QorEventSystem

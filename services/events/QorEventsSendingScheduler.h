#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace QorEventSystem {

class QorMonetizationEventHandler;
class QorBehaviorEventHandler;
class QorAdSDKInternalEventHandler;

// Sends on time and on application state: flushes the three channels when activated and then
// every minute of game time, saves and sends them when the app goes to the background, saves
// them when the run ends, and queues a session-launch record when it comes back. Lives on the
// persistent scene object "QorEventsSendingScheduler" made by the tracker. Main thread.
class QorEventsSendingScheduler : public engine::Behaviour {
public:
    static constexpr float Qor_Events_Send_Interval = 60.0f;
    static constexpr float kFlushStep = 0.5f;

    QorMonetizationEventHandler* MonetizationEventHandler = nullptr;
    QorBehaviorEventHandler* BehaviorEventHandler = nullptr;
    QorAdSDKInternalEventHandler* AdSDKInternalEventHandler = nullptr;
    bool mEnterBackgroundBefore = false;

    void Activate();
    void AppEnterBackground();
    void AppEnterForeground();
    // The run ends (window closed, quit asked for): every channel keeps what it still holds.
    void AppQuit();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { AppQuit(); }

private:
    engine::Routine Flush();
    engine::Routine SendLoop();
};

}  // namespace QorEventSystem

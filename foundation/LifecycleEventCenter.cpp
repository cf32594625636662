/*
 * Forwards each engine callback to its event within the same call, so subscribers finish before
 * the callback returns. The three recurring callbacks raise only when someone is subscribed; the
 * other three raise unconditionally.
 */
#include "foundation/LifecycleEventCenter.h"

void LifecycleEventCenter::Update() {
    if (OnUpdateEvent.HasSubscribers()) OnUpdateEvent.Raise();
}
void LifecycleEventCenter::FixedUpdate() {
    if (OnFixedUpdateEvent.HasSubscribers()) OnFixedUpdateEvent.Raise();
}
void LifecycleEventCenter::LateUpdate() {
    if (OnLateUpdateEvent.HasSubscribers()) OnLateUpdateEvent.Raise();
}
void LifecycleEventCenter::OnApplicationPause(bool paused) {
    OnApplicationPauseEvent.Raise(paused);
}
void LifecycleEventCenter::OnApplicationFocus(bool focused) {
    OnApplicationFocusEvent.Raise(focused);
}
void LifecycleEventCenter::OnApplicationQuit() {
    OnApplicationQuitEvent.Raise();
}

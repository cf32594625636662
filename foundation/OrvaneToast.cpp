/*
 * Forwards toast and activity-indicator calls to the platform bridge and drops them silently while
 * no bridge is set, so callers need no check of their own.
 */
#include "foundation/OrvaneToast.h"

#include "engine/core/Log.h"

OrvaneToast::OrvaneToast() {
    engine::Debug::LogError("not support android platform!");
}

OrvaneToast& OrvaneToast::Instance() {
    // The lock covers both the test and the creation, so two threads asking at once cannot build
    // two instances.
    std::lock_guard lock(_lock);
    if (!_instance) _instance.reset(new OrvaneToast());
    return *_instance;
}

void OrvaneToast::ShowToast(const std::string& message, double duration) {
    ShowToast(message, duration, OrvaneToastPosition::Center);
}

void OrvaneToast::ShowToast(const std::string& message, double duration,
                            OrvaneToastPosition position) {
    if (bridge) bridge->ShowToast(message, duration, position);
}

void OrvaneToast::ShowToastActivity(OrvaneToastPosition position) {
    if (bridge) bridge->ShowToastActivity(position);
}

void OrvaneToast::HideToastActivity() {
    if (bridge) bridge->HideToastActivity();
}

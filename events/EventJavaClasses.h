#pragma once

#include <string>

namespace QorEventSystem {

// Registers the simulated Android-side class the event system reaches through the Java bridge:
// its device information bridge. `deviceId` is the id the simulated phone answers (the start-up
// passes a stable one kept for the install; tests their own). Calling again re-registers.
void RegisterEventJavaClasses(const std::string& deviceId = "");

}  // namespace QorEventSystem

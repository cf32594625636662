#pragma once

#include <string>

namespace QorEventSystem {

// Registers the simulated Android-side class the event system reaches through the Java bridge:
// its device information bridge. `deviceId` is the id the simulated phone answers; without one it
// answers an id derived from this machine and the app. Calling again re-registers.
void RegisterEventJavaClasses(const std::string& deviceId = "");

}  // namespace QorEventSystem

#pragma once

// Registers the simulated Android-side classes the backend client reaches through the Java
// bridge: the device information bridge, answering neutral values on this platform. The host
// calls it at start-up (and tests before they use the device facade).
void RegisterBackendJavaClasses();

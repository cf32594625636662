#pragma once

// Registers the simulated Android-side classes the backend client reaches through the Java
// bridge: the device information bridge, answering the simulated device (the same one the event
// system's bridge answers), and that device's advertising id. The composition root calls it at
// start-up (and tests before they use the device facade).
void RegisterBackendJavaClasses();

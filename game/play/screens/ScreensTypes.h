#pragma once

// Registers the screens' component types with the engine's type registry (once; later calls
// return at once). The host calls it with the other game layers' registrations.
void RegisterScreensTypes();

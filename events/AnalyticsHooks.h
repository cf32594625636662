#pragma once

// Connects the analytics layer and the event system to the layers that reach them through hooks:
// the nail tools' event logging, the backend sign-in's attribution values and A/B classification
// event, and the attribution manager's reads of the event system's ids. The start-up calls it once
// (again is harmless).
void InstallAnalyticsHooks();

#pragma once

// Connects the analytics layer and the event system to the layers that reach them through hooks:
// the nail tools' and the ad layer's event logging, the mediation SDK's sink, the ad layer's entry
// points of the event tracker, the backend sign-in's attribution values and A/B classification
// event, and the attribution manager's reads of the event system's ids. The start-up calls it once
// (again is harmless).
void InstallAnalyticsHooks();

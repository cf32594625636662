#pragma once

// Connects the layers below the event system that reach it, or the mediation SDK, through hooks:
// the mediation SDK's analytics sink, the ad layer's entry points of the event tracker, the
// backend sign-in's attribution values and A/B classification event, and the attribution
// manager's reads of the event system's ids. The composition root calls it once (again is
// harmless).
void InstallAnalyticsHooks();

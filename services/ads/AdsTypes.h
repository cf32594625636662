#pragma once

// Registers the ad layer's components with the engine's type registry, so templates can name
// them ("Banner"). The host calls it once at start-up; calling it again is harmless.
void RegisterAdsTypes();

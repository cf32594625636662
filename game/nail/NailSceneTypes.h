#pragma once

// Registers the nail scene's components (the hand's model controller, the camera helpers and
// capture service, the lobby customer, the saved-finger display and the tweezers) with the
// fields their templates set. The game calls it once at start-up, after the engine's set-up.
// Idempotent.
void RegisterNailSceneTypes();

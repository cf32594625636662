#pragma once

// Registers the paper-mask, guided paper, graffiti and dotting-pen components with the engine's
// type registry so their object templates can carry them by name. Idempotent; the game's
// start-up calls it once after the engine's and the level data's set-up.
void RegisterPaperToolTypes();

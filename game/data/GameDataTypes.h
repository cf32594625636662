#pragma once

// Registers the level-data components with the engine's type registry, so the tool templates
// can carry them by name: the game's start-up calls it once, after the engine's own set-up.
// Idempotent.
void RegisterGameDataTypes();

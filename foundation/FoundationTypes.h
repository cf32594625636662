#pragma once

// Registers the foundation's scene components with the engine's type registry, so content
// (templates, scenes) can place them by name: the game's start-up calls it once, after the
// engine's own set-up. Idempotent.
void RegisterFoundationTypes();

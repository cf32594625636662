#pragma once

// The game's composition root: registers every type the content places and connects every
// interface a lower part declares for an upper one. The game's start-up and the end-to-end tests
// both call it once, after the engine's set-up and before the first scene loads.
void ComposeGame();

#pragma once

#include <string>
#include <vector>

// The game's composition root: registers every type the content places and connects every
// interface a lower part declares for an upper one. The game's start-up and the end-to-end tests
// both call it once, after the engine's set-up and before the first scene loads; it ends by
// logging an error naming each connection still missing.
void ComposeGame();

// The first half of ComposeGame: every type and simulated platform class the content and the
// game create by name, with nothing connected (tests that connect their own stand-ins).
void RegisterGameTypes();

// The names of the connections the running game needs that are not set (empty once composed).
std::vector<std::string> UnconnectedHooks();

#pragma once

// Connects the nail scene and the tools to the game flow: the step router's reports, the guided
// game's next step and the free-design time bucket. Called once at start; installing again
// replaces the same hooks.
void InstallGameplayServices();

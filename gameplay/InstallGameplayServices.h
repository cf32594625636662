#pragma once

// Connects the nail scene and the tools to the game flow: the step router's reports, the guided
// game's next step, the free-design time bucket and the remote switches the tools read. The
// analytics hook (LogEvent) is the analytics layer's own installer's. Called once at start;
// installing again replaces the same hooks.
void InstallGameplayServices();

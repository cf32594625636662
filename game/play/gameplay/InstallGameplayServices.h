#pragma once

// Connects the nail scene and the tools to the game flow: the step router's reports, the guided
// game's next step, the free-design time bucket and the remote switches the tools read. Called
// once at start; installing again replaces the same hooks.
void InstallGameplayServices();

// Sends the nail scene's and the tools' events to the analytics fan-out. Apart from the rest so
// that tests of the flow keep their own event recorder.
void InstallGameplayEventLog();

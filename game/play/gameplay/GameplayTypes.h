#pragma once

// Registers the game flow's scene types (the free-design step controller and screen) with the
// fields their templates set. Called once by the host; later calls do nothing.
void RegisterGameplayTypes();

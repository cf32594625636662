#pragma once

// Installs the game flow's hooks that the screens provide: the lobby and main roots, the main
// menu's start button, and the pickers and the pose preview of the free-design screen (found by
// name under the screen, or made there from "Prefab/UI/Widget/<name>.prefab"). Idempotent.
void InstallScreensServices();

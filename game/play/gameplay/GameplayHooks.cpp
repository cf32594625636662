/*
 * Answers the release-mode question from a settable hook, or else from ReleaseModeTool, and logs a
 * hook found unconnected.
 */
#include "game/play/gameplay/GameplayHooks.h"

#include "engine/core/Log.h"
#include "state/ReleaseModeTool.h"

bool GameplayHooks::ReleaseMode() {
    return IsReleaseMode ? IsReleaseMode() : ReleaseModeTool::IsReleaseMode();
}

void GameplayHooks::Missing(const char* name) {
    engine::Log::Get("GameplayHooks").error("{} is not connected; the game did not compose", name);
}

#pragma once

// The stand-in first scene until the game's own launch scene exists in content.
namespace app {
inline constexpr const char* kPlaceholderScene = "Placeholder";
void RegisterPlaceholderScene();
}  // namespace app

#pragma once

#include <string_view>

// The platform layer's own log calls go through these three functions so that
// the back end (the engine's levelled per-class logger) is wired in one place.
namespace engine::platform_detail {

void LogError(std::string_view className, std::string_view message);
void LogWarning(std::string_view className, std::string_view message);
void LogInfo(std::string_view className, std::string_view message);

}  // namespace engine::platform_detail

/*
 * Formats platform log messages of three levels as single tagged lines on stderr, such as "[error]
 * Store: text".
 */
#include "engine/platform/detail/PlatformLog.h"

#include <cstdio>
#include <string>

namespace engine::platform_detail {

namespace {
void Write(const char* level, std::string_view className, std::string_view message) {
    // A string_view need not end in a zero byte, so each one is printed with its length, which
    // `%.*s` takes as an int.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", level, static_cast<int>(className.size()),
                 className.data(), static_cast<int>(message.size()), message.data());
}
}  // namespace

void LogError(std::string_view className, std::string_view message) {
    Write("error", className, message);
}
void LogWarning(std::string_view className, std::string_view message) {
    Write("warning", className, message);
}
void LogInfo(std::string_view className, std::string_view message) {
    Write("info", className, message);
}

}  // namespace engine::platform_detail

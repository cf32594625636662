#pragma once

// Shared set-up of the fuzz targets: parsers log what they refuse, and logging every refused
// input would make the logger the thing being measured.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLogs() {
    engine::Log::SetLevel(engine::LogLevel::Fatal);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#pragma once

#include <chrono>
#include <cstdint>

// Limits of the backend transport, read when the transport is created. Tests shorten the
// time-outs before they first use it.
struct NetworkConst {
    static inline std::uint8_t MaxConnectionPerServer = 3;
    static inline std::chrono::milliseconds RequestTimeout{10000};
    static inline std::chrono::milliseconds ConnectionTimeout{10000};
};

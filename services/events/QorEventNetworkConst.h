#pragma once

namespace QorEventSystem {

// Limits and method names of the event transport.
struct QorEventNetworkConst {
    static constexpr long MaxConnectionPerServer = 5;
    static constexpr double RequestTimeout = 30;     // seconds
    static constexpr double ConnectionTimeout = 10;  // seconds
    static constexpr const char* POST = "POST";
    static constexpr const char* GET = "GET";
};

}  // namespace QorEventSystem

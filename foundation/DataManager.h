#pragma once

#include <cstdint>

#include "foundation/Singleton.h"

// Tells how many whole days have passed since the first launch.
class DataManager : public Singleton<DataManager> {
public:
    // (UTC now - "FistLaunchTime") / 86400, truncated. The stored time is the device's local
    // clock reading, so the count shifts by the device's offset from UTC. A missing key counts
    // as now; text that is not a whole number throws std::invalid_argument.
    int64_t GetInstallDays();
    void InitDataManager() {}
};

#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "foundation/IOrvaneToastBridge.h"

// The native toast and activity indicator. Calls are forwarded to the platform's bridge; on
// Android there is none (creating the instance says so once), so nothing is shown.
class OrvaneToast {
public:
    // Made on first access under a lock; any thread may ask.
    static OrvaneToast& Instance();

    void ShowToast(const std::string& message, double duration);
    void ShowToast(const std::string& message, double duration, OrvaneToastPosition position);
    void ShowToastActivity(OrvaneToastPosition position);
    void HideToastActivity();

private:
    OrvaneToast();

    std::unique_ptr<IOrvaneToastBridge> bridge;
    static inline std::mutex _lock;
    static inline std::unique_ptr<OrvaneToast> _instance;
};

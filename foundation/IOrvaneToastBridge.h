#pragma once

#include <string>

// Where a toast shows on screen.
enum class OrvaneToastPosition { Top = 0, Center = 1, Bottom = 2 };

// The native side of the toast bridge on a platform that has one.
class IOrvaneToastBridge {
public:
    virtual ~IOrvaneToastBridge() = default;
    virtual void ShowToast(const std::string& message, double duration,
                           OrvaneToastPosition position) = 0;
    virtual void ShowToastActivity(OrvaneToastPosition position) = 0;
    virtual void HideToastActivity() = 0;
};

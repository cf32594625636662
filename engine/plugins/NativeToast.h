#pragma once

#include <string>
#include <vector>

namespace engine {

// Stand-in for the phone's native toast and activity indicator: shows nothing, records every
// call (position as the caller's number: 0 top, 1 centre, 2 bottom). Safe from any thread.
class NativeToast {
public:
    struct Shown {
        std::string message;
        double duration = 0;
        int position = 1;
    };

    static void ShowToast(const std::string& message, double duration, int position);
    static void ShowActivity(int position);
    static void HideActivity();

    static std::vector<Shown> toasts();
    static bool activityVisible();
    static int activityShowCount();

    static void ResetForTests();
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// One local notification as the app hands it to the system.
struct LocalNotification {
    int id = 0;
    std::int64_t delayMs = 0;  // from the moment it was sent
    std::string title;
    std::string text;
    Color32 color{0, 0, 0, 255};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;  // empty: none
    std::string soundName;  // empty: the default sound
    std::string channel = "default";
    std::vector<std::string> actions;

    // Filled in by the stand-in: when it was sent and when it is due (ms since 1970, UTC).
    std::int64_t sentAtMs = 0;
    std::int64_t dueAtMs = 0;
};

// Stand-in for the local-notification plug-in. Scheduled notifications are kept in
// "LocalNotifications.json" in the persistent data folder, so they outlive a run as the
// system's would; a notification whose due time has passed counts as shown. Sending an id that
// is already scheduled replaces it. Cancels are recorded in order for tests. A damaged file is
// logged, kept aside as ".bad" and replaced by an empty schedule. Safe from any thread.
class LocalNotifications {
public:
    static void Send(LocalNotification notification);
    // Withdraws the notification with this id (pending or shown); unknown ids are ignored.
    static void Cancel(int id);
    // Removes the notifications that have been shown; pending ones stay.
    static void ClearShown();

    // Every notification kept, in sending order.
    static std::vector<LocalNotification> List();
    // The ids passed to Cancel, in order, and the number of ClearShown calls, since the last
    // reset (tests).
    static std::vector<int> cancelledIds();
    static int clearShownCount();

    static std::filesystem::path FilePath();

    // Forgets the recorded calls; the file is left alone.
    static void ResetForTests();
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/TimeUtils.h"

// Local reminders for the first week after installation: one for each remaining install day
// of 0 to 6, with one of seven fixed texts and the product's name as title, ids 100 + day.
// Every update first withdraws the reminders sent before, so updating again never duplicates
// them. Sends go through the local-notification plug-in, each posted to the dispatcher's
// immediate lane. Main thread. Nothing in the game starts the schedule yet.
class SevenDayNotification {
public:
    static const std::array<std::string, 7> m_notifyMessages;

    static void UpdateSevenDaysNotification();
    // Cancels ids 100 to 106 in order, then clears the shown notifications of the app.
    static void CleanNotification();
    // Whole days since "FistLaunchTime", or nothing (logged) when the entry is missing or not
    // a number; the update then schedules nothing.
    static std::optional<std::int64_t> GetInstallDays();
    // Schedules one reminder for the calendar day of `newDate` (local), if it lies ahead.
    static void NotificationMessage(const std::string& message, TimeUtils::DateTime newDate,
                                    std::int64_t day);

    static bool IsOpenNotification() { return true; }
    static void JumpNotification(const std::string& /*bundleid*/) {}
    static void RegisterForNotifications() {}

    // The title of every reminder.
    static constexpr const char* kProductName = "Lacquerly";

    // Replaces the clock (UTC milliseconds since 1970) for tests; null restores the real one.
    static void SetClockForTests(std::function<std::int64_t()> utcMilliseconds);
};

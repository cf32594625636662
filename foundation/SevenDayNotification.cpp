/*
 * Turns the time since the stored first launch into a run of daily reminders. An update withdraws
 * the old ones, counts the install days, and passes each remaining day to NotificationMessage,
 * which works out a delay and hands a filled-in notification to the dispatcher. All times come
 * from one replaceable clock, read in UTC and shifted to local time where calendar days matter.
 */
#include "foundation/SevenDayNotification.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/plugins/LocalNotifications.h"
#include "foundation/OrvaneMainThreadDispatcher.h"

namespace {

using namespace std::chrono;

constexpr int kFirstId = 100;
constexpr std::int64_t kDayMs = 86'400'000;

std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t NowUtcMs() {
    return Clock() ? Clock()() : TimeUtils::GetCurrentUTCMilliSeconds();
}

TimeUtils::DateTime LocalNow() {
    const std::int64_t utc = NowUtcMs();
    const std::int64_t offset = TimeUtils::LocalOffsetSeconds(utc / 1000);
    return TimeUtils::DateTime(milliseconds(utc + offset * 1000));
}

// Drops the time of day, so the difference between two results is a whole number of calendar days.
local_days DateOf(TimeUtils::DateTime t) {
    return floor<days>(t);
}

}  // namespace

const std::array<std::string, 7> SevenDayNotification::m_notifyMessages = {
    "Your nails miss you! 💅 Come back to Lacquerly for a fresh design.",
    "A new colour is waiting for you 🎨 Paint something pretty today!",
    "Time for a little pampering ✨ Your salon is open.",
    "Your customers are lining up 💖 Give them a perfect manicure!",
    "Sparkle, stamp and shine 🌟 Try a new pattern today.",
    "Lacquerly has fresh looks to try 💅🌈 Come and play!",
    "One more design before the week is out? 🌸 We saved you a seat.",
};

void SevenDayNotification::SetClockForTests(std::function<std::int64_t()> utcMilliseconds) {
    Clock() = std::move(utcMilliseconds);
}

void SevenDayNotification::CleanNotification() {
    for (int id = kFirstId; id <= kFirstId + 6; ++id) engine::LocalNotifications::Cancel(id);
    engine::LocalNotifications::ClearShown();
}

std::optional<std::int64_t> SevenDayNotification::GetInstallDays() {
    const std::string text = engine::PlayerPrefs::GetString("FistLaunchTime", "");
    std::int64_t first = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, first);
    // The whole text must be one number: "12x" stops early and is refused, as an empty entry is.
    if (text.empty() || ec != std::errc() || ptr != end) {
        engine::Log::Get("SevenDayNotification")
            .error("FistLaunchTime \"{}\" is not a launch time; no reminders", text);
        return std::nullopt;
    }
    // Counts full 24-hour spans, not calendar dates: 90,000 s gives 1. A first launch less than a
    // day ahead of the clock gives 0, not a negative count.
    return (NowUtcMs() / 1000 - first) / 86400;  // truncated toward zero
}

void SevenDayNotification::UpdateSevenDaysNotification() {
    CleanNotification();
    const std::optional<std::int64_t> installDays = GetInstallDays();
    if (!installDays) return;
    const std::int64_t a = *installDays;
    if (a > 6 || a < 0) return;
    const local_days today = DateOf(LocalNow());
    // With a = 2, k runs from 0 to 4: days 2 to 6, ids 102 to 106, due from tomorrow to five days
    // ahead.
    for (std::int64_t k = 0; a + k <= 6; ++k) {
        // Only the calendar day reaches the delay: the reminder comes at the update's time of day.
        const auto due = TimeUtils::DateTime(today + days(k + 1) + hours(19) + minutes(30));
        NotificationMessage(m_notifyMessages[static_cast<size_t>((a + k) % 7)], due, a + k);
    }
}

void SevenDayNotification::NotificationMessage(const std::string& message,
                                               TimeUtils::DateTime newDate, std::int64_t day) {
    const TimeUtils::DateTime now = LocalNow();
    if (newDate <= now) return;
    // On Monday at 10:00, a date of Tuesday 19:30 gives 1 day, so 86,400,000 ms.
    const std::int64_t delayMs = (DateOf(newDate) - DateOf(now)).count() * kDayMs;
    engine::LocalNotification n;
    n.id = static_cast<int>(day + kFirstId);
    n.delayMs = delayMs;
    n.title = kProductName;
    n.text = message;
    n.color = {0, 0, 0, 255};
    n.sound = n.vibrate = n.lights = true;
    n.largeIcon.clear();
    n.soundName.clear();
    n.channel = "default";
    // The lambda holds its own copy of n, since it may run after this method has returned.
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        std::function<void()>([n] { engine::LocalNotifications::Send(n); }), false);
}

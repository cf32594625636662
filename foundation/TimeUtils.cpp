/*
 * Reads the system clock and does day arithmetic and duration texts on plain integer counts.
 * Calendar helpers divide with FloorDiv so that times before 1970 fall on the right day, while the
 * duration texts go through FromSeconds and Split, which truncate toward zero and keep the sign.
 * Local time is UTC plus the zone offset looked up for that instant.
 */
#include "foundation/TimeUtils.h"

#include <cmath>
#include <ctime>

#include "foundation/TextFormatter.h"

using namespace std::chrono;

namespace {

constexpr int64_t kDay = 86400;

// Rounds toward negative infinity where C++ division truncates: -1 / 86400 is 0, but FloorDiv(-1,
// 86400) is -1, the day before the epoch.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t UtcNowMs() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct Parts {
    int64_t days, hours, minutes, seconds, millis;
};

// 90061001 ms splits into 1 day, 1 hour, 1 minute, 1 second and 1 ms; -1500 ms gives -1 second and
// -500 ms.
Parts Split(TimeUtils::TimeSpan t) {
    int64_t ms = t.count();
    return {ms / 86400000, (ms / 3600000) % 24, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000};
}

}  // namespace

int64_t TimeUtils::LocalOffsetSeconds(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset includes daylight saving time when it applies at that instant, so it must be
    // looked up per instant and not cached.
    return local.tm_gmtoff;
}

int64_t TimeUtils::GetCurrentUTSeconds() {
    return UtcNowMs() / 1000;
}

int64_t TimeUtils::GetCurrentLocalSeconds() {
    int64_t ms = UtcNowMs();
    return (ms + LocalOffsetSeconds(ms / 1000) * 1000) / 1000;
}

int64_t TimeUtils::GetCurrentUTCMilliSeconds() {
    int64_t ms = UtcNowMs();
    // Equal offsets now and in 1970 cancel out and leave plain UTC. With +1 h in 1970 and +2 h
    // now, the result is 3600000 ms ahead of UTC.
    int64_t localNow = ms + LocalOffsetSeconds(FloorDiv(ms, 1000)) * 1000;
    int64_t localEpoch = LocalOffsetSeconds(0) * 1000;
    return localNow - localEpoch;
}

int64_t TimeUtils::GetTimeStamp(bool bflag) {
    auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    double v = bflag ? static_cast<double>(now) / 1e6 : static_cast<double>(now) / 1e3;
    return static_cast<int64_t>(std::nearbyint(v));
}

// Midnight of the current UTC date; the time of day is dropped.
TimeUtils::DateTime TimeUtils::GetUtcNowDateTime() {
    int64_t days = FloorDiv(GetCurrentUTSeconds(), kDay);
    return DateTime(milliseconds(days * kDay * 1000));
}

TimeUtils::DateTime TimeUtils::ConvertUTCSecondToDateTime(int64_t utcSeconds) {
    return DateTime(milliseconds(utcSeconds * 1000));
}

int64_t TimeUtils::ConvertDateTimeToUTC(DateTime time) {
    return time.time_since_epoch().count() / 1000;
}

int64_t TimeUtils::Day0(int64_t ticks) {
    return FloorDiv(ticks, kDay) * kDay;
}

bool TimeUtils::isSameNaturalDay(int64_t day1, int64_t day2) {
    // Compares calendar dates, not distance: 86399 and 86400 are one second apart yet on different
    // days, while isSameDay calls them the same.
    return FloorDiv(day1, kDay) == FloorDiv(day2, kDay);
}

int TimeUtils::DiffNaturalDay(int64_t day1, int64_t day2) {
    return static_cast<int>(FloorDiv(day1, kDay) - FloorDiv(day2, kDay));
}

bool TimeUtils::isSameDay(double day1, double day2) {
    return DiffDay(day1, day2) == 0;
}

int TimeUtils::DiffDay(double day1, double day2) {
    return static_cast<int>(Split(FromSeconds(day2 - day1)).days);
}

// The date in `day` plays no part, and its time is compared as a local reading. At 09:05:00 local,
// a `day` of 08:59:59 on any date gives true; an equal time gives false.
bool TimeUtils::isNewDay(DateTime day) {
    int64_t ms = UtcNowMs();
    int64_t localSec = FloorDiv(ms, 1000) + LocalOffsetSeconds(FloorDiv(ms, 1000));
    int64_t nowOfDay = localSec - FloorDiv(localSec, kDay) * kDay;
    int64_t daySec = FloorDiv(day.time_since_epoch().count(), 1000);
    int64_t dayOfDay = daySec - FloorDiv(daySec, kDay) * kDay;
    int64_t nh = nowOfDay / 3600, nm = nowOfDay / 60 % 60, ns = nowOfDay % 60;
    int64_t dh = dayOfDay / 3600, dm = dayOfDay / 60 % 60, ds = dayOfDay % 60;
    if (nh != dh) return nh > dh;
    if (nm != dm) return nm > dm;
    return ns > ds;
}

TimeUtils::TimeSpan TimeUtils::FromSeconds(double seconds) {
    double ms = seconds * 1000.0;
    // Halves round away from zero, as a duration built from seconds does.
    return TimeSpan(static_cast<int64_t>(ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5)));
}

std::string TimeUtils::GetTimeFormat(double _time) {
    if (_time < 0) _time = 0;
    Parts p = Split(FromSeconds(_time));
    // Days fold into the hours, so 90061 seconds reads "25:01:01".
    return TextFormatter::Format("{0:D2}:{1:D2}:{2:D2}", p.days * 24 + p.hours, p.minutes,
                                 p.seconds);
}

std::string TimeUtils::GetTimeFormat(TimeSpan t) {
    Parts p = Split(t);
    if (p.days <= 0 && p.hours <= 0)
        return TextFormatter::Format("{0:D2}:{1:D2}", p.minutes, p.seconds);
    return TextFormatter::Format("{0:D2}:{1:D2}:{2:D2}", p.days * 24 + p.hours, p.minutes,
                                 p.seconds);
}

std::string TimeUtils::GetRemainTimeString(double _time) {
    // Going through TimeSpan picks the overload with the short form: 65 gives "01:05", where
    // GetTimeFormat(65.0) gives "00:01:05".
    return GetTimeFormat(FromSeconds(_time));
}

std::string TimeUtils::getTime(double _time) {
    Parts p = Split(FromSeconds(_time));
    // 3725 seconds reads "02:05", as the full hour is left out.
    return TextFormatter::Format("{0:D2}:{1:D2}", p.minutes, p.seconds);
}

std::string TimeUtils::Parse2FloatSecond(TimeSpan _timeSpan) {
    Parts p = Split(_timeSpan);
    float seconds = static_cast<float>(p.seconds) + static_cast<float>(p.millis) / 1000.0f;
    return TextFormatter::Format("{0:0.00}\"", seconds);
}

#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Conversions between epoch seconds (1970-01-01 00:00:00), calendar date-times and display texts
// of durations. A DateTime is a wall-clock reading without a zone (its date is its midnight); a
// TimeSpan is a signed duration whose parts (days, hours, minutes, seconds, milliseconds) all carry
// its sign. Everything here may run on any thread.
class TimeUtils {
public:
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
    using TimeSpan = std::chrono::milliseconds;

    static int64_t GetCurrentUTSeconds();
    static int64_t GetCurrentLocalSeconds();
    // Local now minus the epoch taken as local time (so it follows the zone offset of 1970).
    static int64_t GetCurrentUTCMilliSeconds();
    // UTC now since the epoch: whole seconds when `bflag`, else milliseconds (halves to even).
    static int64_t GetTimeStamp(bool bflag = false);
    static DateTime GetUtcNowDateTime();
    static DateTime ConvertUTCSecondToDateTime(int64_t utcSeconds);
    static int64_t ConvertDateTimeToUTC(DateTime time);
    // Epoch seconds of the start of the calendar day holding `ticks` (epoch seconds).
    static int64_t Day0(int64_t ticks);
    static bool isSameNaturalDay(int64_t day1, int64_t day2);
    // Days from the date of `day2` to the date of `day1`.
    static int DiffNaturalDay(int64_t day1, int64_t day2);
    // Less than 24 hours apart, either way.
    static bool isSameDay(double day1, double day2);
    // Whole days of (day2 - day1) seconds, toward zero (the opposite order of DiffNaturalDay).
    static int DiffDay(double day1, double day2);
    // Compares only the time of day of local now with that of `day`: later hour, or on equal
    // hours a later minute, or on equal minutes a later second.
    static bool isNewDay(DateTime day);

    // "HH:mm:ss" with total hours; negative values count as 0.
    static std::string GetTimeFormat(double _time);
    // "mm:ss" under an hour, else "HH:mm:ss" with total hours.
    static std::string GetTimeFormat(TimeSpan t);
    static std::string GetRemainTimeString(double _time);
    // "mm:ss" of the minutes and seconds parts (hours and days dropped).
    static std::string getTime(double _time);
    // Seconds part plus milliseconds as "s.ff" and a double-quote mark; minutes dropped.
    static std::string Parse2FloatSecond(TimeSpan _timeSpan);

    // A duration of `seconds`, to the nearest millisecond.
    static TimeSpan FromSeconds(double seconds);

    // Offset of local time from UTC at the given UTC instant, in seconds.
    static int64_t LocalOffsetSeconds(int64_t utcSeconds);
};

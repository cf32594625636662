/*
 * Checks duration texts, day arithmetic on Unix seconds, date conversions and the clocks. The
 * arithmetic tests use fixed numbers and need no clock. The clock tests set the process time zone
 * for a scope and compare readings with a tolerance of two seconds, as the readings are taken one
 * after another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/TimeUtils.h"

using namespace std::chrono;
using TS = TimeUtils::TimeSpan;

namespace {

// Runs a test under a given zone (POSIX TZ rule, no zone database needed) and restores the old one.
class ZoneScope {
public:
    // Sets the zone for the whole process, so scopes must not overlap across threads. tzset makes
    // the C library take up the new value.
    explicit ZoneScope(const char* tz) {
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        // An empty optional means that TZ was not set before, which is not the same as set to an
        // empty text, so it is removed again.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TS Span(int days, int h, int m, int s, int ms = 0) {
    return duration_cast<TS>(std::chrono::days(days) + hours(h) + minutes(m) + seconds(s) +
                             milliseconds(ms));
}

}  // namespace

TEST(TimeUtils, DurationTexts) {
    EXPECT_EQ(TimeUtils::GetTimeFormat(-5.0), "00:00:00");
    // Hours are not wrapped into days: one day and one hour read as 25.
    EXPECT_EQ(TimeUtils::GetTimeFormat(86400.0 + 3600 + 60 + 1), "25:01:01");
    // Given a TimeSpan under one hour, the hour part is left out; the overload for plain seconds
    // keeps it, as the first case shows.
    EXPECT_EQ(TimeUtils::GetTimeFormat(Span(0, 0, 59, 59)), "59:59");
    EXPECT_EQ(TimeUtils::GetTimeFormat(Span(0, 1, 0, 0)), "01:00:00");
    EXPECT_EQ(TimeUtils::GetTimeFormat(Span(2, 0, 0, 5)), "48:00:05");
    EXPECT_EQ(TimeUtils::GetRemainTimeString(61.0), "01:01");
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s, and the text shows the last two parts.
    EXPECT_EQ(TimeUtils::getTime(3600 + 120 + 5), "02:05");
    EXPECT_EQ(TimeUtils::Parse2FloatSecond(Span(0, 0, 0, 2, 500)), "2.50\"");
    // Just the seconds within the minute are shown, so 62.5 s reads the same as 2.5 s.
    EXPECT_EQ(TimeUtils::Parse2FloatSecond(Span(0, 0, 1, 2, 500)), "2.50\"");
    EXPECT_EQ(TimeUtils::Parse2FloatSecond(Span(0, 0, 0, 0, 5)), "0.01\"");
}

TEST(TimeUtils, DayArithmetic) {
    constexpr int64_t day = 86400;
    EXPECT_TRUE(TimeUtils::isSameDay(0, day - 1));
    EXPECT_TRUE(TimeUtils::isSameDay(day - 1, 0));
    EXPECT_FALSE(TimeUtils::isSameDay(0, day));
    // The result is the second time minus the first in whole 24-hour spans, cut toward zero: -25 h
    // gives -1, not -2.
    EXPECT_EQ(TimeUtils::DiffDay(0, -25 * 3600), -1);
    EXPECT_EQ(TimeUtils::DiffDay(0, 3 * day + 5), 3);
    EXPECT_EQ(TimeUtils::DiffNaturalDay(day, 0), 1);
    EXPECT_EQ(TimeUtils::DiffNaturalDay(day, day - 1), 1);  // calendar days, not 24-hour spans
    EXPECT_TRUE(TimeUtils::isSameNaturalDay(day, 2 * day - 1));
    EXPECT_FALSE(TimeUtils::isSameNaturalDay(day - 1, day));
    EXPECT_EQ(TimeUtils::Day0(day + 12 * 3600), day);
    // Rounds down, not toward zero: one second before 1970 belongs to the day that starts at
    // -86400.
    EXPECT_EQ(TimeUtils::Day0(-1), -day);
}

TEST(TimeUtils, DateTimeConversionsCarryNoZone) {
    const auto dt = TimeUtils::ConvertUTCSecondToDateTime(86400 + 3600);
    const auto ymd = year_month_day(floor<days>(dt));
    EXPECT_EQ(ymd, year(1970) / January / 2);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUTC(dt), 86400 + 3600);
    // The fraction of a second is cut, not rounded: 1999 ms gives 1.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUTC(TimeUtils::DateTime(milliseconds(1999))), 1);

    const auto today = TimeUtils::GetUtcNowDateTime();
    EXPECT_EQ(today, floor<days>(today));
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUTC(today),
              TimeUtils::Day0(TimeUtils::GetCurrentUTSeconds()));
}

TEST(TimeUtils, UtcAndLocalClocks) {
    {
        // POSIX writes the offset as what is added to local time to reach UTC, so a minus sign
        // means east.
        ZoneScope zone("XST-8");  // eight hours east of UTC, all year
        const int64_t utc = TimeUtils::GetCurrentUTSeconds();
        const int64_t local = TimeUtils::GetCurrentLocalSeconds();
        EXPECT_NEAR(static_cast<double>(local - utc), 8 * 3600.0, 2.0);
        // With the same offset in 1970 as now, the "UTC" milliseconds are plain UTC.
        EXPECT_NEAR(static_cast<double>(TimeUtils::GetCurrentUTCMilliSeconds()) / 1000.0,
                    static_cast<double>(utc), 2.0);
        EXPECT_NEAR(static_cast<double>(TimeUtils::GetTimeStamp(true)), static_cast<double>(utc),
                    2.0);
        EXPECT_NEAR(static_cast<double>(TimeUtils::GetTimeStamp()) / 1000.0,
                    static_cast<double>(utc), 2.0);
    }
    {
        ZoneScope zone("YST5");  // five hours west
        EXPECT_NEAR(static_cast<double>(TimeUtils::GetCurrentLocalSeconds() -
                                        TimeUtils::GetCurrentUTSeconds()),
                    -5 * 3600.0, 2.0);
    }
}

TEST(TimeUtils, IsNewDayComparesTheTimeOfDayOnly) {
    // In UTC the local time of day equals the Unix seconds modulo 86400, which the midnight check
    // below relies on.
    ZoneScope zone("UTC0");
    const int64_t now = TimeUtils::GetCurrentUTSeconds();
    const int64_t secondsToday = now % 86400;
    // Three seconds either way would cross into another day near midnight and turn the expected
    // answers round.
    if (secondsToday < 5 || secondsToday > 86400 - 5) GTEST_SKIP() << "too close to midnight";
    // A moment earlier today, on any date, counts as passed.
    const int64_t earlier = now - 3 - 400 * 86400;
    EXPECT_TRUE(TimeUtils::isNewDay(TimeUtils::ConvertUTCSecondToDateTime(earlier)));
    // Thirty days ahead and three seconds later in the day: at 10:00:00 this is 10:00:03, which
    // has not passed yet today.
    const int64_t later = now + 3 + 30 * 86400;
    EXPECT_FALSE(TimeUtils::isNewDay(TimeUtils::ConvertUTCSecondToDateTime(later)));
}

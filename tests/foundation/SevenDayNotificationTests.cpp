/*
 * Checks the daily reminders planned for the first week after installation, under a clock that the
 * test moves by hand. The install time is read from PlayerPrefs, each update withdraws the earlier
 * schedule and posts the remaining days, and the dispatcher sends them in a later frame. Looking
 * at the notification list therefore needs a frame after each update.
 */
#include <gtest/gtest.h>

#include "FoundationHostFixture.h"
#include "engine/core/Log.h"
#include "engine/plugins/LocalNotifications.h"
#include "foundation/SevenDayNotification.h"

namespace {

constexpr std::int64_t kDay = 86'400'000;
// 2026-03-10 21:00:00 UTC.
constexpr std::int64_t kNow = 1'773'176'400'000;

class SevenDayNotificationTest : public FoundationHostTest {
protected:
    void SetUp() override {
        FoundationHostTest::SetUp();
        engine::LocalNotifications::ResetForTests();
        // The clock reads the member at each call, so changing now moves time for the code under
        // test.
        SevenDayNotification::SetClockForTests([this] { return now; });
    }
    void TearDown() override {
        // The clock function points at this fixture and must be removed before the fixture is
        // gone.
        SevenDayNotification::SetClockForTests(nullptr);
        FoundationHostTest::TearDown();
    }
    // The stored value is in seconds while now is in milliseconds. The extra minute puts the
    // install just past the day boundary: for 3 days the age is 259,260 seconds, which is 3 whole
    // days.
    void InstalledDaysAgo(std::int64_t days) {
        engine::PlayerPrefs::SetString("FistLaunchTime",
                                       std::to_string(now / 1000 - days * 86400 - 60));
    }
    // Updates, then lets the dispatcher's immediate lane send what was posted.
    std::vector<engine::LocalNotification> Update() {
        SevenDayNotification::UpdateSevenDaysNotification();
        Frames(1);
        return engine::LocalNotifications::List();
    }

    std::int64_t now = kNow;
};

TEST_F(SevenDayNotificationTest, EachRemainingDayOfTheFirstWeekGetsOneReminder) {
    // The rounds share one notification list without a reset, so the sizes 7, 4 and 1 also show
    // that each update removes the previous schedule.
    for (std::int64_t installDay : {0, 3, 6}) {
        InstalledDaysAgo(installDay);
        auto list = Update();
        ASSERT_EQ(list.size(), static_cast<size_t>(7 - installDay)) << "install day " << installDay;
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& n = list[i];
            // With install day 3, entry 0 is day 3, with id 103 and a delay of one day. Entry 3 is
            // day 6, with id 106 and a delay of four days.
            const std::int64_t day = installDay + static_cast<std::int64_t>(i);
            EXPECT_EQ(n.id, 100 + day);
            EXPECT_EQ(n.text, SevenDayNotification::m_notifyMessages[static_cast<size_t>(day)]);
            // Whole days: the first comes at the update's time of day (21:00) the next day.
            EXPECT_EQ(n.delayMs, static_cast<std::int64_t>(i + 1) * kDay);
            EXPECT_EQ(n.title, "Lacquerly");
            EXPECT_EQ(n.channel, "default");
            EXPECT_TRUE(n.sound && n.vibrate && n.lights);
            EXPECT_EQ(n.color.a, 255);
            EXPECT_EQ(n.color.r + n.color.g + n.color.b, 0);
        }
    }
}

TEST_F(SevenDayNotificationTest, SendsWaitForTheDispatcherAndUpdatesNeverDuplicate) {
    InstalledDaysAgo(0);
    SevenDayNotification::UpdateSevenDaysNotification();
    EXPECT_TRUE(engine::LocalNotifications::List().empty()) << "posted, not sent yet";
    Frames(1);
    EXPECT_EQ(engine::LocalNotifications::List().size(), 7u);
    // A second update on the same day still leaves 7, not 14.
    EXPECT_EQ(Update().size(), 7u);

    // A later launch, two days on: the kept schedule is withdrawn and the rest sent again.
    now += 2 * kDay;
    // This clears the ids and counts recorded so far, so the checks below describe one update
    // only.
    engine::LocalNotifications::ResetForTests();
    auto list = Update();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front().id, 102);
    EXPECT_EQ(list.front().delayMs, kDay);
    // All seven ids are withdrawn, including 100 and 101, whose days have already passed.
    EXPECT_EQ(engine::LocalNotifications::cancelledIds(),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(engine::LocalNotifications::clearShownCount(), 1);
}

TEST_F(SevenDayNotificationTest, AfterTheFirstWeekOrWithoutALaunchTimeOnlyWithdraws) {
    InstalledDaysAgo(0);
    ASSERT_EQ(Update().size(), 7u);
    InstalledDaysAgo(7);
    // Day 7 is outside the week, so nothing new is sent and the seven from before are gone.
    EXPECT_TRUE(Update().empty());
    EXPECT_EQ(SevenDayNotification::GetInstallDays(), 7);

    // The stored install time now lies almost two days ahead of the clock.
    InstalledDaysAgo(-2);  // a clock set back
    EXPECT_TRUE(Update().empty());

    engine::LogCapture log;
    // The whole text must be a number: "12x" is refused although it starts with digits.
    for (const char* bad : {"", "soon", "12x"}) {
        engine::PlayerPrefs::SetString("FistLaunchTime", bad);
        EXPECT_EQ(SevenDayNotification::GetInstallDays(), std::nullopt) << bad;
        EXPECT_TRUE(Update().empty());
    }
    EXPECT_TRUE(log.Contains("FistLaunchTime", engine::LogLevel::Error));
}

TEST_F(SevenDayNotificationTest, AReminderForTodayOrEarlierIsNotSent) {
    TimeUtils::DateTime past{std::chrono::milliseconds(0)};
    SevenDayNotification::NotificationMessage("late", past, 3);
    // The frame gives a posted send time to arrive, so an empty list means the reminder was
    // dropped and not merely waiting.
    Frames(1);
    EXPECT_TRUE(engine::LocalNotifications::List().empty());
    EXPECT_TRUE(SevenDayNotification::IsOpenNotification());
}

}  // namespace

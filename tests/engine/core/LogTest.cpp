/*
 * Checks the switches and the level filter that decide what a LogCapture receives, and the error
 * count, which rises even while the console is off. Loggers and the Debug console feed the same
 * capture. These settings are global, so a test that changes one sets it again before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(Log, SwitchesGateWhatIsCaptured) {
    LogCapture cap;
    Logger& log = Log::Get("LogTest");
    EXPECT_EQ(&log, &Log::Get("LogTest"));

    log.info("value {}", 3);
    Debug::Log("console {}", "line");
    Log::SetEnabled(false);
    log.error("hidden");
    Debug::LogWarning("console still on");
    Log::SetEnabled(true);
    Debug::SetConsoleEnabled(false);
    Debug::LogError("hidden too");
    log.warning("logger back");
    Debug::SetConsoleEnabled(true);

    auto r = cap.Records();
    // Six lines were written; "hidden" fell to the logger switch and "hidden too" to the console
    // switch, which leaves four in writing order.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].source, "LogTest");
    EXPECT_EQ(r[0].message, "value 3");
    EXPECT_TRUE(r[1].console);
    EXPECT_EQ(r[1].message, "console line");
    EXPECT_EQ(r[2].level, LogLevel::Warning);
    EXPECT_EQ(r[3].message, "logger back");
    EXPECT_FALSE(cap.Contains("hidden"));
}

TEST(Log, LevelFilter) {
    LogCapture cap;
    Log::SetLevel(LogLevel::Warning);
    Log::Get("LogTest").info("dropped");
    Log::Get("LogTest").fatal("kept");
    Log::SetLevel(LogLevel::Debug);
    EXPECT_EQ(cap.Records().size(), 1u);
    EXPECT_TRUE(cap.Contains("kept", LogLevel::Fatal));
}

TEST(Log, ErrorsAreCountedPrintedOrNotAndTheConsolesEvenWhileItIsOff) {
    LogCapture cap;  // not printed
    // The count runs for the whole process, so only the difference is compared.
    const size_t before = Log::ErrorCount();
    Log::Get("LogTest").warning("a warning is not counted");
    Log::Get("LogTest").error("first {}", 1);
    Log::Get("LogTest").fatal("second");
    Debug::SetConsoleEnabled(false);
    Debug::LogError("third, from the console while it is off");
    Debug::LogError("fourth {}", "formatted");
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(Log::ErrorCount() - before, 4u);
    EXPECT_FALSE(cap.Contains("third"));  // counted, not captured: the console is off
    const std::vector<std::string> first = Log::FirstErrors();
    ASSERT_LE(first.size(), Log::kKeptErrors);
    // The kept list starts with the process's earliest errors, so its entries are known only if
    // none came before this test.
    if (before == 0) {
        ASSERT_GE(first.size(), 4u);
        EXPECT_EQ(first[0], "[LogTest] first 1");
        EXPECT_EQ(first[3], "[Console] fourth formatted");
    }
}

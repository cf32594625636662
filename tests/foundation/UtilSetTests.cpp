/*
 * Checks a set of small utilities: range clamping, size texts, path fixes, text reversal, the
 * console switch and random helpers. The calls stand alone, apart from the console switch, which
 * changes a state shared by the process. Seeded generators are compared draw by draw. Unseeded
 * ones are tested by properties that hold for each result, or by a wide margin.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "foundation/ArgumentException.h"
#include "foundation/RandomStrUtils.h"
#include "foundation/RandomUtils.h"
#include "foundation/UtilSet.h"

TEST(UtilSet, NormalizationPosition) {
    struct Case {
        int start;
        std::optional<int> length;
        int wantStart, wantLength;
    };
    // All cases use a size of 10. A negative start counts from the end, so -3 becomes 7, and a
    // missing length runs to the end. A negative length leaves that many off the end: 10 - 2 - 3 =
    // 5. Values outside the range are clamped, so start 12 becomes 10 with length 0.
    const Case cases[] = {
        {-3, std::nullopt, 7, 3},
        {2, -3, 2, 5},
        {12, 4, 10, 0},
        {-20, std::nullopt, 0, 10},
        {3, 4, 3, 4},
        {8, 5, 8, 2},
        {2, -20, 2, 0},
        {0, std::nullopt, 0, 10},
    };
    for (const Case& c : cases) {
        // The call rewrites both values in place, so it works on copies and the table stays
        // constant.
        int start = c.start;
        std::optional<int> length = c.length;
        UtilSet::NormalizationPosition(10, start, length);
        EXPECT_EQ(start, c.wantStart) << c.start;
        ASSERT_TRUE(length.has_value());
        EXPECT_EQ(*length, c.wantLength) << c.start;
    }
}

TEST(UtilSet, FormatByteSizeRoundsHalvesToEven) {
    // Sizes are divided by 1024 and shown without decimals. A half goes to the even neighbour: 1.5
    // gives 2, 2.5 also gives 2, and 3.5 gives 4.
    const std::pair<double, const char*> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1536, "2KB"},
        {2560, "2KB"},
        {3584, "4KB"},
        {1024.0 * 1024, "1MB"},
        {1024.0 * 1024 * 1024 * 1024 * 1024 * 3, "3PB"},
        {1024.0 * 1024 * 1024 * 1024 * 1024 * 2048, "2048PB"},  // no unit beyond PB
    };
    for (auto [size, text] : cases) EXPECT_EQ(UtilSet::FormatByteSize(size), text) << size;
}

TEST(UtilSet, PathFixes) {
    // An empty path stays empty; adding a slash would turn it into the root.
    EXPECT_EQ(UtilSet::FixPathEndWithSlash(""), "");
    EXPECT_EQ(UtilSet::FixPathEndWithSlash("a/"), "a/");
    EXPECT_EQ(UtilSet::FixPathEndWithSlash("a"), "a/");
    EXPECT_EQ(UtilSet::FixPathEndWith("list", ".txt"), "list.txt");
    EXPECT_EQ(UtilSet::FixPathEndWith("list.txt", ".txt"), "list.txt");
    EXPECT_EQ(UtilSet::ReplacePathSlash("a\\b\\c/d"), "a/b/c/d");
    // A path that already carries a scheme comes back unchanged.
    EXPECT_EQ(UtilSet::GetWWWPath("jar:file:///x"), "jar:file:///x");
}

TEST(UtilSet, SmallConveniences) {
    EXPECT_TRUE(UtilSet::IsValidUrl("http://a.b"));
    EXPECT_FALSE(UtilSet::IsValidUrl("https://a.b"));
    EXPECT_FALSE(UtilSet::IsValidUrl(""));

    EXPECT_EQ(UtilSet::Reverse("abc"), "cba");
    EXPECT_EQ(UtilSet::Reverse("a手b"), "b手a");  // characters, not bytes
    // Caught by hand because the message is checked as well. FAIL covers the case where nothing is
    // thrown.
    try {
        UtilSet::Reverse("");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "str is IsNullOrEmpty！");
    }

    // The two cases place the tolerance between 0.00005 and 0.0002 for values near 1.
    EXPECT_TRUE(UtilSet::Approximately(1.0f, 1.00005f));
    EXPECT_FALSE(UtilSet::Approximately(1.0f, 1.0002f));

    int ran = 0;
    UtilSet::DoMethod(
        true, [&] { ran = 1; }, [&] { ran = 2; });
    EXPECT_EQ(ran, 1);
    UtilSet::DoMethod(
        false, [&] { ran = 1; }, [&] { ran = 2; });
    EXPECT_EQ(ran, 2);
    UtilSet::DoMethod(
        true, [&] { ran = 3; }, nullptr);  // one missing: neither runs
    EXPECT_EQ(ran, 2);
}

TEST(UtilSet, CheckDebugEnableSwitchesTheConsole) {
    UtilSet::CheckDebugEnable(false);
    EXPECT_FALSE(engine::Debug::IsConsoleEnabled());
    // The default argument is true. This call also leaves the console on for the tests that run
    // afterwards.
    UtilSet::CheckDebugEnable();
    EXPECT_TRUE(engine::Debug::IsConsoleEnabled());
}

TEST(UtilSet, SeededGeneratorsRepeat) {
    // Equal seeds give equal sequences as long as both generators are drawn from equally often, as
    // the loop does.
    RandomGenerator a = UtilSet::MakeRandom(42), b = UtilSet::MakeRandom(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
    EXPECT_EQ(a.Next(5, 5), 5);  // an empty range gives its start
}

TEST(RandomStrUtils, LowerCaseLettersOfTheAskedLength) {
    EXPECT_EQ(RandomStrUtils::GenerateRandomString(0), "");
    EXPECT_EQ(RandomStrUtils::GenerateRandomString(-3), "");
    const std::string s = RandomStrUtils::GenerateRandomString(64);
    // The length is asserted first, as the letter check would pass on an empty text.
    ASSERT_EQ(s.size(), 64u);
    for (char c : s) EXPECT_TRUE(c >= 'a' && c <= 'z') << c;
    // Seeded from the system source: back-to-back calls differ.
    EXPECT_NE(RandomStrUtils::GenerateRandomString(32), RandomStrUtils::GenerateRandomString(32));
}

TEST(RandomUtils, RandWeight) {
    // An entry with zero weight must never be picked, so the single positive weight makes the
    // result certain despite the random draw.
    const float zeroZeroFive[] = {0, 0, 5};
    const float zeroThree[] = {0, 3};
    const float one[] = {9};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomUtils::RandWeight(zeroZeroFive), 2);
        EXPECT_EQ(RandomUtils::RandWeight(zeroThree), 1);
    }
    // An empty list gives 0, the same value as a pick of the first entry, so callers must check
    // for emptiness themselves.
    EXPECT_EQ(RandomUtils::RandWeight({}), 0);
    EXPECT_EQ(RandomUtils::RandWeight(one), 0);
    // The second entry holds about one millionth of the total weight. Asking for more than 40 of
    // 50 leaves ample room, as the draw takes no seed.
    const float heavyFirst[] = {1000, 0.001f};
    int first = 0;
    for (int i = 0; i < 50; ++i) first += RandomUtils::RandWeight(heavyFirst) == 0;
    EXPECT_GT(first, 40);
}

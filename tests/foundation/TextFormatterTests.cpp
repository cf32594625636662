/*
 * Checks composite formatting with numbered placeholders, then two helpers that shorten numbers
 * and turn escaped line breaks into real ones. Format builds its result in a buffer that belongs
 * to the calling thread and is cleared on each use. Malformed formats give back text and do not
 * throw, while a null format does throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "foundation/ArgumentException.h"
#include "foundation/NumbersUtil.h"
#include "foundation/StringExtensions.h"
#include "foundation/TextFormatter.h"

TEST(TextFormatter, CompositeForms) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // A D width is a minimum, so 1234 under D3 keeps its four digits. The double 2.675 is stored
    // slightly below that value, yet must round as its written digits do, to 2.68. A negative
    // number that rounds to zero loses its sign. A positive alignment pads on the left, a negative
    // one on the right, and a null argument prints nothing.
    const Case cases[] = {
        {"{0}{1}", {"Assets/Bundle/", "UI/Main"}, "Assets/Bundle/UI/Main"},
        {"{0:D2}:{1:D2}:{2:D2}", {25, 1, 1}, "25:01:01"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D3}", {1234}, "1234"},
        {"{0:0.00}\"", {2.5f}, "2.50\""},
        {"{0:0.00}", {2.675}, "2.68"},  // rounds as written, halves away from zero
        {"{0:0.00}", {-0.001}, "0.00"},
        {"{0:#,0}", {12345}, "12,345"},
        {"{0:#,0}", {999}, "999"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:0.#}", {3.0}, "3"},
        {"{0:00}", {7}, "07"},
        {"{0,5}|{1,-4}|", {"ab", 7}, "   ab|7   |"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0} {1} {2} {3}", {true, 'c', 1.5, nullptr}, "True c 1.5 "},
        {"{1}{0}", {"a", "b"}, "ba"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormatter::Format(c.format, std::span<const FormatArg>(c.args)), c.expected)
            << c.format;
}

TEST(TextFormatter, MalformedFormatsKeepTheTextAndNullFormatRaises) {
    engine::LogCapture log;
    // Index 1 has no argument when a single one is given, so the format comes back unchanged and
    // the error is logged.
    EXPECT_EQ(TextFormatter::Format("{1}", 5), "{1}");
    EXPECT_TRUE(log.Contains("Malformed format text: {1}", engine::LogLevel::Error));
    EXPECT_EQ(TextFormatter::Format("a{0", 5), "a{0");
    EXPECT_EQ(TextFormatter::Format("}x{0}", 5), "}x5");
    // A default string_view has a null data pointer, which sets it apart from an empty text.
    EXPECT_THROW(TextFormatter::Format(std::string_view(), 1), ArgumentException);
}

TEST(TextFormatter, OneBufferPerThreadReusedAcrossCalls) {
    std::string& mine = TextFormatter::GetStringBuilder();
    EXPECT_TRUE(mine.empty());
    EXPECT_GE(mine.capacity(), 1024u);
    mine += "left over";
    EXPECT_EQ(TextFormatter::Format("{0}", 1), "1");  // the buffer is emptied before use
    EXPECT_EQ(&TextFormatter::GetStringBuilder(), &mine);

    // Written by the other thread and read after the join. The pointer is just compared, since
    // that thread's buffer may be gone by then.
    const std::string* other = nullptr;
    std::string fromThread;
    std::thread t([&] {
        other = &TextFormatter::GetStringBuilder();
        fromThread = TextFormatter::Format("{0:D2}", 3);
    });
    t.join();
    EXPECT_NE(other, &mine);
    EXPECT_EQ(fromThread, "03");
}

TEST(NumbersUtil, ShortensLargeNumbers) {
    // Below 100,000 the number is grouped. From there each division by 1000 adds a K: 123456789
    // becomes 123456, then 123.46 with KK. Rounding does not move a number up a step, so 999999
    // gives 1000.00K.
    const std::pair<int64_t, const char*> cases[] = {
        {12345, "12,345"},    {99999, "99,999"},   {100000, "100.00K"},     {123456, "123.46K"},
        {999999, "1000.00K"}, {1000000, "1,000K"}, {123456789, "123.46KK"}, {0, "0"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(NumbersUtil::FormatNumber(n), text) << n;
}

TEST(StringExtensions, WrapLinesTurnsBackslashNIntoLineFeeds) {
    EXPECT_EQ(ZanCommon::StringExtensions::WrapLines("a\\nb\\n"), "a\nb\n");
    EXPECT_EQ(ZanCommon::StringExtensions::WrapLines("plain \\ text"), "plain \\ text");
    // The text holds two backslashes and an n. The second backslash pairs with the n, and the
    // first one stays.
    EXPECT_EQ(ZanCommon::StringExtensions::WrapLines("\\\\n"), "\\\n");
}

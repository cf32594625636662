/*
 * Checks the text helpers: wildcard matching, splitting, padding, counting, replacing, truncating
 * and random text. They are static calls that take a text and return a result, so the tests need
 * no fixture or order. Tables of cases cover the helpers with many edge cases, and bad arguments
 * are expected to throw. Random helpers take a seed, which makes their output repeatable.
 */
#include <gtest/gtest.h>

#include <regex>

#include "foundation/ArgumentException.h"
#include "foundation/Str.h"

TEST(Str, IsMatchesAsteriskWildcards) {
    struct Case {
        const char* pattern;
        const char* value;
        bool match;
    };
    // The asterisk may match nothing but does not cross a line feed. One trailing line feed is
    // tolerated, two are not. Dots and brackets in the pattern stand for themselves.
    const Case cases[] = {
        {"a*c", "abc", true},    {"a*c", "ac", true},       {"a*c", "a\nc", false},
        {"a*c", "abd", false},   {"a.c", "a.c", true},      {"a.c", "abc", false},
        {"a*c", "abc\n", true},  {"a*c", "abc\n\n", false}, {"*", "", true},
        {"(x)*", "(x)yz", true}, {"a**b", "ab", true},      {"abc", "abc", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str::Is(c.pattern, c.value), c.match) << c.pattern << " ~ " << c.value;
}

TEST(Str, AsteriskWildcardEscapesTheRest) {
    EXPECT_EQ(Str::AsteriskWildcard("a.b*c(d)"), "a\\.b.*?c\\(d\\)");
    const std::regex re("^" + Str::AsteriskWildcard("img_*.png") + "$");
    EXPECT_TRUE(std::regex_match("img_01.png", re));
    EXPECT_FALSE(std::regex_match("img_01xpng", re));
}

TEST(Str, SplitRepeatReverse) {
    EXPECT_EQ(Str::Split("abcde", 2), (std::vector<std::string>{"ab", "cd", "e"}));
    // Pieces are counted in characters: each of these takes three bytes in UTF-8 and must not be
    // cut apart.
    EXPECT_EQ(Str::Split("手指甲", 1), (std::vector<std::string>{"手", "指", "甲"}));
    EXPECT_TRUE(Str::Split("", 3).empty());
    EXPECT_THROW(Str::Split("abc", 0), ArgumentOutOfRangeException);

    // A count of zero still gives the text once, not an empty string.
    EXPECT_EQ(Str::Repeat("ab", 0), "ab");
    EXPECT_EQ(Str::Repeat("ab", 3), "ababab");
    EXPECT_THROW(Str::Repeat("ab", -1), ArgumentOutOfRangeException);

    EXPECT_EQ(Str::Reverse("abc"), "cba");
}

TEST(Str, PadFillsLeftRightOrBoth) {
    // Three characters are missing: the left side gets 3 / 2 = 1 and the right side the other 2.
    // The pad text starts afresh on each side, giving "x" and "xy".
    EXPECT_EQ(Str::Pad("ab", 5, "xy", Str::PadTypes::Both), "xabxy");
    EXPECT_EQ(Str::Pad("ab", 5, "xy", Str::PadTypes::Left), "xyxab");
    EXPECT_EQ(Str::Pad("ab", 5, "xy", Str::PadTypes::Right), "abxyx");
    EXPECT_EQ(Str::Pad("ab", 5), "ab   ");
    // An empty pad text falls back to spaces.
    EXPECT_EQ(Str::Pad("ab", 5, ""), "ab   ");
    EXPECT_EQ(Str::Pad("abcdef", 5, "x"), "abcdef");
}

TEST(Str, SubstringCount) {
    // Matches do not overlap: the search goes on after the end of each hit, so "aaaa" holds two
    // and not three.
    EXPECT_EQ(Str::SubstringCount("aaaa", "aa"), 2);
    EXPECT_EQ(Str::SubstringCount("AbAB", "ab"), 2);  // the default ignores case
    EXPECT_EQ(Str::SubstringCount("AbAB", "ab", 0, std::nullopt, StringComparison::Ordinal), 0);
    EXPECT_EQ(Str::SubstringCount("abcabcabc", "abc", 1), 2);
    EXPECT_EQ(Str::SubstringCount("abcabcabc", "abc", 0, 5), 1);  // the match must fit the range
    // A negative start counts from the end: 9 - 3 = 6, where the last "abc" begins.
    EXPECT_EQ(Str::SubstringCount("abcabcabc", "abc", -3), 1);
    // An empty needle would never advance the search; it counts nothing.
    EXPECT_EQ(Str::SubstringCount("abc", ""), 0);
}

// Replace applies its matches one after the other: "aab" becomes "bbb" after "a", then "bb" after
// "bb" is replaced.
TEST(Str, SearchAndReplace) {
    EXPECT_EQ(Str::After("a-b-c", "-"), "b-c");
    EXPECT_EQ(Str::After("abc", "-"), "abc");
    EXPECT_EQ(Str::ReplaceFirst("-", "+", "a-b-c"), "a+b-c");
    EXPECT_EQ(Str::ReplaceLast("-", "+", "a-b-c"), "a-b+c");
    EXPECT_EQ(Str::ReplaceLast("?", "+", "a-b-c"), "a-b-c");
    EXPECT_TRUE(Str::Contains("nail polish", {"x", "pol"}));
    EXPECT_FALSE(Str::Contains("nail polish", {"x", "Pol"}));
    // Later matches see earlier replacements.
    EXPECT_EQ(Str::Replace({"a", "bb"}, "b", "aab"), "bb");
    // The empty match is skipped, and the ones after it still apply.
    EXPECT_EQ(Str::Replace({"", "x"}, "y", "xox"), "yoy");
}

TEST(Str, Truncate) {
    struct Case {
        const char* str;
        int length;
        Str::Separator sep;
        const char* expected;
    };
    // The limit includes the ending: 8 leaves 5 characters before "...". With a separator the cut
    // moves back to its last hit, so limit 10 keeps "Hello b" and then "Hello"; with no hit the
    // plain cut stands. A text exactly as long as the limit is cut too, and a limit below 3 leaves
    // the ending alone.
    const Case cases[] = {
        {"Hello world", 8, {}, "Hello..."},
        {"Hello world", 8, std::string(" "), "Hello..."},
        {"Hello big world", 10, std::string(" "), "Hello..."},
        {"abcdef", 6, {}, "abc..."},
        {"abc", 2, {}, "..."},
        {"abc", 5, {}, "abc"},
        {"Hello big world", 12, std::regex("\\s"), "Hello..."},
        {"Hello", 5, std::regex("z"), "He..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str::Truncate(c.str, c.length, c.sep), c.expected) << c.str;
    EXPECT_EQ(Str::Truncate("abcdefgh", 5, {}, std::string("~")), "abcd~");
}

TEST(Str, ShuffleAndRandom) {
    // Two characters always come out swapped, whatever the seed.
    for (int seed = 0; seed < 20; ++seed) EXPECT_EQ(Str::Shuffle("ab", seed), "ba");
    EXPECT_EQ(Str::Shuffle("", 1), "");
    // Sorting the result shows that a shuffle neither loses nor adds characters.
    std::string s = Str::Shuffle("abcdef", 3);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, "abcdef");
    EXPECT_EQ(Str::Shuffle("hello", 9), Str::Shuffle("hello", 9));

    for (int seed = 0; seed < 50; ++seed) {
        const std::string r = Str::Random(16, seed);
        ASSERT_EQ(r.size(), 16u);
        for (char c : r) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << r;
    }
    EXPECT_EQ(Str::Random(40, 5), Str::Random(40, 5));
    EXPECT_THROW(Str::Random(0), ArgumentOutOfRangeException);
}

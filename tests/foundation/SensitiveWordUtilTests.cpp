/*
 * Runs word lists through SensitiveWordUtil and compares the masked text and the list of words
 * found. A filter is built from a list's resource path, is given a text with SetSourctText, and
 * then masks it when Filter is called with a mask character. The words it finds stay in the filter
 * from one text to the next, which decides where tests reuse a filter and where they make a new
 * one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/SensitiveWordUtil.h"

using Qor::Utils::SensitiveWordUtil;

namespace {

namespace fs = std::filesystem;

// A word list written to a content root of its own.
class SensitiveWordUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("lq-words-" + std::to_string(::getpid()));
        fs::create_directories(root / "Words");
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots({root});
    }
    void TearDown() override {
        engine::Resources::ResetForTests();
        fs::remove_all(root);
    }

    // Each call writes a new file, so no list can be mistaken for an earlier one. Binary mode
    // keeps the bytes as given. The path handed over leaves out both the root and ".txt".
    SensitiveWordUtil Make(const std::string& list) {
        std::ofstream(root / ("Words/list" + std::to_string(++n) + ".txt"), std::ios::binary)
            << list;
        return SensitiveWordUtil("Words/list" + std::to_string(n));
    }

    fs::path root;
    int n = 0;
};

TEST_F(SensitiveWordUtilTest, MasksAsTheScanFindsThem) {
    // Each row holds the list, the text, the masked text and the words found. Only the first
    // character of a match is folded: "Ab" matches "ab" but "AB" does not. The end of the text may
    // cut a word short, so "abc" masks "xab" as "x**", while a lone "a" is left alone for "ab".
    const struct {
        const char* list;
        const char* text;
        const char* result;
        std::vector<std::string> found;
    } cases[] = {
        // A word found first advances the scan: its extension is not tried past it.
        {"ab|abc", "xabcx", "x**cx", {"ab"}},
        {"ab|bc", "abc", "**c", {"ab"}},
        // Separators inside a word are masked with it.
        {"ab", "a-b", "***", {"a-b"}},
        {"ab", "Ab", "**", {"Ab"}},
        {"ab", "AB", "AB", {}},
        {"abc", "xab", "x**", {"ab"}},
        {"a", "banana", "b*n*n*", {"a", "a", "a"}},
        // Both words of one group match from the same place; the second sees the first's mask.
        {"a|ab", "ab", "**", {"a", "*b"}},
        {"ab", "", "", {}},
        {"ab", "a", "a", {}},
        {"ab", "a  ", "a  ", {}},
    };
    for (const auto& c : cases) {
        // Each row needs its own filter, since found words would otherwise carry over into the
        // next comparison.
        auto filter = Make(c.list);
        filter.SetSourctText(c.text);
        EXPECT_EQ(filter.Filter(u'*'), c.result) << c.list << " / " << c.text;
        EXPECT_EQ(filter.IllegalWords(), c.found) << c.list << " / " << c.text;
    }
}

TEST_F(SensitiveWordUtilTest, ChineseAndFullWidthTextKeepsItsLengthInCharacters) {
    // The doubled bar leaves an empty entry, which must not match anything. The full-width pair
    // folds to the same word as the plain "ab".
    auto filter = Make("笨蛋|ＡＢ|ab||废物");
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"你是笨蛋吗", "你是**吗"},
        {"笨，蛋！", "***！"},
        {"笨 蛋 废物", "*** **"},
        {"说ab😀笨蛋", "说**😀**"},
        {"ＡＢ", "ＡＢ"},  // the second character is compared unfolded
        {"Ａb", "**"},
        {"笨", "笨"},
    };
    for (const auto& c : cases) {
        filter.SetSourctText(c.text);
        EXPECT_EQ(filter.Filter(u'*'), c.result) << c.text;
    }
    filter.SetSourctText("笨蛋");
    EXPECT_EQ(filter.Filter(u'□'), "□□");
    EXPECT_EQ(filter.IllegalWords().back(), "笨蛋");
    // The seven rows above add 1, 1, 2, 2, 0, 1 and 0 words, and the last text adds one more,
    // which makes 8.
    EXPECT_EQ(filter.IllegalWords().size(), 8u) << "the found list grows across filters";
}

TEST_F(SensitiveWordUtilTest, DuplicatesAfterFoldingAreOneWord) {
    auto filter = Make("ＡＢ|ab|AB|ab");
    // A second copy of "ab" would match again from the advanced position and take the next b.
    filter.SetSourctText("abb");
    EXPECT_EQ(filter.Filter(u'*'), "**b");
    EXPECT_EQ(filter.IllegalWords(), std::vector<std::string>{"ab"});
}

TEST_F(SensitiveWordUtilTest, FoldingAndCharacterClasses) {
    // The wide space becomes a plain one, full-width characters become their ordinary forms, and
    // capitals become small letters, accented ones included.
    EXPECT_EQ(SensitiveWordUtil::ToDBC(u"\u3000ＡＢｃ！Éx"), u" abc!éx");
    EXPECT_TRUE(SensitiveWordUtil::isCHS(u'中'));
    // The full-width comma is not a Chinese character, which is why it can stand inside a masked
    // word as a separator.
    EXPECT_FALSE(SensitiveWordUtil::isCHS(u'，'));
    EXPECT_TRUE(SensitiveWordUtil::isNum(u'7'));
    EXPECT_TRUE(SensitiveWordUtil::isAlphabet(u'Z'));
    EXPECT_FALSE(SensitiveWordUtil::isAlphabet(u'é'));
}

TEST_F(SensitiveWordUtilTest, AMissingListFindsNothingAndSaysSo) {
    engine::LogCapture log;
    SensitiveWordUtil filter("Words/none");
    // The failure is returned and logged with the path, and the filter stays usable: it hands the
    // text back unmasked.
    EXPECT_FALSE(filter.LoadDictionary());
    EXPECT_TRUE(log.Contains("Words/none", engine::LogLevel::Error));
    filter.SetSourctText("darn");
    EXPECT_EQ(filter.Filter(u'*'), "darn");

    SensitiveWordUtil unset;
    EXPECT_TRUE(unset.LoadDictionary()) << "no path: nothing to do";
}

// This reads the real content folder and has no fixture, so it resets the roots itself on the way
// in and out.
TEST(SensitiveWordListTest, TheShippedListMasksItsWords) {
    engine::Resources::ResetForTests();
    engine::Resources::SetRoots({LQ_CONTENT_DIR});
    SensitiveWordUtil filter("Other/SensitiveWords");
    filter.SetSourctText("Oh Darn, 你这个笨蛋!");
    EXPECT_EQ(filter.Filter(u'*'), "Oh ****, 你这个**!");
    engine::Resources::ResetForTests();
}

}  // namespace

/*
 * Compares the text and file hashing helpers with published digests and with each other. The text
 * vectors are checked first, and the file tests then reuse them by writing the same bytes to a
 * temporary folder. The helpers treat empty text and missing files differently, which the tests
 * record. SHA-1 naming of packages depends on a process-wide switch that has to be off again after
 * use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/Digest.h"
#include "foundation/StringUtils.h"
#include "foundation/UtilSet.h"

using OrvaneQorFoundation::StringUtils;
namespace fs = std::filesystem;

namespace {

class HashFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of one run apart, and the folder is emptied
        // before use in case an earlier run left it.
        dir_ = fs::temp_directory_path() /
               ("lq_hash_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

struct Vector {
    const char* text;
    const char* md5;
    const char* sha1;
};

// The file test picks the third entry by its index 2, so new entries belong at the end.
const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
     "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
};

}  // namespace

TEST(Hashing, KnownVectorsInLowerCaseHex) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(StringUtils::Md5Sum(v.text), v.md5) << v.text;
        EXPECT_EQ(Digest::Sha1Hex(std::string_view(v.text)), v.sha1) << v.text;
    }
    // Multi-byte text hashes its UTF-8 bytes.
    EXPECT_EQ(StringUtils::Md5Sum("手指"),
              Digest::Md5Hex(std::string_view("\xE6\x89\x8B\xE6\x8C\x87")));
}

TEST(Hashing, Md5StringOfEmptyTextIsEmptyButMd5SumIsTheDigestOfNothing) {
    // MD5String returns empty text for empty input, while Md5Sum hashes zero bytes and gives a
    // full digest. Replacing one by the other changes results only in this case.
    EXPECT_EQ(UtilSet::MD5String(""), "");
    EXPECT_EQ(StringUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(UtilSet::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Hashing, Sha1PackageNamesAreIdentityUntilSwitchedOn) {
    ASSERT_FALSE(StringUtils::UseSha1Bundles());
    EXPECT_EQ(StringUtils::Hash_SHA_1("Main/UI.Bundle"), "Main/UI.Bundle");

    StringUtils::SetUseSha1Bundles(true);
    // The word is lower-cased before hashing; toUpper only changes the digits' case.
    EXPECT_EQ(StringUtils::Hash_SHA_1("ABC"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(StringUtils::Hash_SHA_1("abc", true), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // The switch outlives the test, and the assertion at the top fails if it is still on when the
    // test is repeated. The checks between use EXPECT, which does not return early, so a failed
    // one still reaches this line.
    StringUtils::SetUseSha1Bundles(false);
}

TEST_F(HashFiles, FileDigestsMatchTheTextDigests) {
    const std::string path = Write("fox.txt", kVectors[2].text);
    EXPECT_EQ(UtilSet::MD5File(path), kVectors[2].md5);
    EXPECT_EQ(StringUtils::ComputeSHA1(path), kVectors[2].sha1);
    // A file larger than one read block.
    std::string big(200 * 1024, 'x');
    // The expected value comes from hashing the same 204800 bytes in one piece, so state lost
    // between blocks would show.
    EXPECT_EQ(UtilSet::MD5File(Write("big.bin", big)), Digest::Md5Hex(std::string_view(big)));
}

TEST_F(HashFiles, MissingFiles) {
    const std::string missing = (dir_ / "nope.bin").string();
    // Caught by hand because the message prefix is checked as well as the type. The SHA-1 helper
    // reports the same situation with an empty string instead.
    try {
        UtilSet::MD5File(missing);
        FAIL() << "MD5File of a missing file must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("md5file() fail, error:")) << e.what();
    }
    EXPECT_EQ(StringUtils::ComputeSHA1(missing), "");
}

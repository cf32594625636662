/*
 * Checks the game's saved settings from the outside: what survives a restart, what happens to
 * damaged files, and what a failed save leaves behind. Each test gets its own data folder, and
 * Restart stands for a new run by reloading from disk, which drops anything unsaved. Set, Save,
 * Restart and Get is therefore the usual path, since a read without the restart would only show
 * the values in memory.
 */
#include "engine/platform/PlayerPrefs.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lists the copies of damaged files, whose names start with the original name plus ".corrupt-".
// Calling rfind with position 0 tests the start of the name only.
std::vector<fs::path> SetAsideFiles(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(name + ".corrupt-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The folder is set before the reload, so the values come from this test's empty folder and
    // not from the one used before.
    void SetUp() override {
        Application::SetPersistentDataPath(data.path().string());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Runs before the path is reset, while the temporary folder is still the current one.
        PlayerPrefs::Reload();  // forget this test's unsaved values
        Application::ResetForTests();
    }
    // What a new run of the game would see.
    static void Restart() { PlayerPrefs::Reload(); }
    fs::path file() const { return data / "playerprefs.json"; }

    TempFolder data;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetFloat("volume", 0.25f);
    // The three escaped bytes are one Chinese character in UTF-8, so text outside ASCII is covered
    // too.
    PlayerPrefs::SetString("name", "Ada \xE4\xB8\xAD");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \xE4\xB8\xAD");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedLikeWrites) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    // Clears memory only; the Save that follows is what empties the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 2);
    PlayerPrefs::SetFloat("f", 2.0f);
    PlayerPrefs::SetString("s", "2");
    PlayerPrefs::Save();
    Restart();  // the type must survive the file too (2.0 must not come back as an int)

    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 2);
    // No conversion between number types: an int read as a float gives the default, even though 2
    // would fit.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "2");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST_F(PlayerPrefsTest, FloatsAndIntLimitsRoundTripExactly) {
    // Includes the largest finite float and the smallest normal one. The comparison is exact, so
    // the file must hold enough digits to rebuild each value bit for bit.
    const std::vector<float> floats = {0.1f, -1e-30f, 123456.789f, 3.4028235e38f, 1.17549435e-38f};
    for (size_t i = 0; i < floats.size(); ++i)
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    PlayerPrefs::SetInt("max", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    PlayerPrefs::SetInt("min", -2147483647 - 1);
    PlayerPrefs::Save();
    Restart();
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i)), floats[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
}

// A damaged file must neither crash the game nor be silently overwritten.
TEST_F(PlayerPrefsTest, CorruptOrTruncatedFileReadsEmptyAndIsKeptAside) {
    // The binary entry gives its length because the text starts with a zero byte, which would
    // otherwise end it at once.
    const std::vector<std::string> damaged = {
        "",                             // emptied by a crash
        "{\"coins\": 12, \"na",         // truncated
        "not json at all",              //
        "[1, 2, 3]",                    // JSON, but not a store
        std::string("\0\xff\xfe{", 4),  // binary garbage
        // nested far deeper than any store: writing it back would overflow the stack
        "{\"coins\": 12, \"deep\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(::testing::PrintToString(content));
        // Copies from earlier rounds are removed, so that the count of one below belongs to this
        // content.
        for (const auto& old : SetAsideFiles(data.path(), "playerprefs.json")) fs::remove(old);
        TempFolder::WriteFile(file(), content);
        // Must exist before the restart, which is when the damage is found and logged.
        LogCapture log;
        Restart();
        EXPECT_TRUE(log.Contains("corrupt or truncated", LogLevel::Error));

        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
        auto aside = SetAsideFiles(data.path(), "playerprefs.json");
        ASSERT_EQ(aside.size(), 1u);
        // The copy has to match byte for byte, so whatever could still be rescued from the damaged
        // file is not lost.
        EXPECT_EQ(TempFolder::ReadFile(aside[0]), content);

        // The store is usable again and writes a sound file.
        PlayerPrefs::SetInt("coins", 5);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
}

TEST_F(PlayerPrefsTest, SaveLeavesNoTemporaryAndIgnoresOneLeftByACrash) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // The leftover holds a different value, 99, so reading it by mistake would show in the next
    // check.
    TempFolder::WriteFile(data / "playerprefs.json.tmp", "{\"a\": 99, \"half");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The next save also clears away the old leftover.
    EXPECT_FALSE(fs::exists(data / "playerprefs.json.tmp"));
    struct stat st {};
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file holds personal data";
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8DoesNotStopTheSave) {
    // The text is split because "b" is also a hex digit: in one literal, \xffb would be read as a
    // single escape.
    PlayerPrefs::SetString("bad",
                           "a\xff"
                           "b");
    PlayerPrefs::SetInt("good", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    // Only the key's presence is checked, so the test does not promise that the invalid byte comes
    // back unchanged.
    EXPECT_TRUE(PlayerPrefs::HasKey("bad"));
}

TEST_F(PlayerPrefsTest, MovingTheDataFolderKeepsUnsavedChangesInTheOldOne) {
    // Save is never called in this test. The restart near the end drops memory, so the 4 read
    // there must come from a file written to the old folder because of the move.
    PlayerPrefs::SetInt("moved", 4);
    TempFolder other;
    Application::SetPersistentDataPath(other.path().string());

    // The new folder starts empty: values do not travel with the path.
    EXPECT_FALSE(PlayerPrefs::HasKey("moved"));
    EXPECT_EQ(PlayerPrefs::filePath(), other / "playerprefs.json");
    Application::SetPersistentDataPath(data.path().string());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("moved"), 4);
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedAndKeepsTheValues) {
    PlayerPrefs::SetInt("a", 1);
    // A folder where the file should go makes the rename fail.
    fs::create_directories(file() / "blocker");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("save failed", LogLevel::Error));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    // With the obstacle gone, the same values are saved without being set again, so a failed save
    // must still count them as unsaved.
    fs::remove_all(file());
    EXPECT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
}  // namespace engine

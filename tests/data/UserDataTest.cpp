/*
 * Exercises the player's saved state: progress counters and guide flags, one JSON record per
 * finger, and the picture file that goes with a record. The tests write through UserData, then
 * look at PlayerPrefs, PreferenceStore or the disk directly, often after a reload, so a value that
 * lives only in memory would be noticed. The last test rebuilds the states an interrupted save can
 * leave behind and checks how the next read settles them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/UserData.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/Digest.h"

namespace {

// Gives each test its own data folder and empty stores. UserData is a single shared instance, so
// separation between tests comes from resetting what lies beneath it.
class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("userdata_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown would not have run
        // then.
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        // Both stores outlive a single test; values kept from an earlier one would break the
        // checks on first-start defaults.
        engine::PlayerPrefs::DeleteAll();
        engine::PreferenceStore::Global().DeleteAll();
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // Builds a record meant to expose lossy storage. Several floats have no exact binary form, and
    // Order runs 3, 2, 1 against the insertion order, so a loader that sorted by Order would fail
    // the equality check.
    static FingerNailData Sample(int finger) {
        FingerNailData d;
        d.FingerNum = finger;
        d.NailShape = 4;
        d.FinalMap = std::to_string(finger) + ".png";
        d.localPosition = {0.1f, -2.5e-6f, 3.0f};
        d.localEulerAngles = {90.0f, 0.333333f, -180.0f};
        d.localScale = {1.0f, 1.0f, 0.75f};
        for (int i = 0; i < 3; ++i) {
            DecorationSaveData s;
            s.NailNum = finger;
            s.RootPos = {0.01f * i, 0.2f, -0.3f};
            s.RootRot = {0, 45.5f, 0};
            s.RootScale = {1.1f, 1.1f, 1.1f};
            s.DecalRot = {0, 0, 12.25f};
            s.TexName = "gem_" + std::to_string(i);
            s.Order = 3 - i;
            d.Decorations.push_back(s);
        }
        return d;
    }
    std::filesystem::path dir;
};

TEST_F(UserDataTest, FreshInstallDefaultsAndWrites) {
    auto& u = UserData::Instance();
    // On a new install the three progress numbers start at 1, while coins and the finished count
    // start at 0.
    EXPECT_EQ(u.FinishColorNumber(), 1);
    EXPECT_EQ(u.FingerCompleteNumber(), 1);
    EXPECT_EQ(u.FinishCutNailNumber(), 1);
    EXPECT_EQ(u.CoinsCount(), 0);
    EXPECT_EQ(u.FingerFinishCount(), 0);
    EXPECT_FALSE(u.HasPassFixFingerGuide());
    EXPECT_FALSE(u.HasPassGraffitiGuide());
    EXPECT_FALSE(u.HasEnterArtWorks());
    u.PassFixFingerGuide();
    u.SetCoinsCount(250);
    u.SetFinishColorNumber(6);
    EXPECT_TRUE(u.HasPassFixFingerGuide());
    // Reading the raw key pins the stored form: the flag is an integer 1 under this name, and
    // renaming the key would lose existing progress.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PassFixFingerGuide"), 1);
    EXPECT_EQ(u.CoinsCount(), 250);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FinishColorNumber"), 6);
}

TEST_F(UserDataTest, FingerRecordRoundTripsThroughTheFile) {
    auto& u = UserData::Instance();
    FingerNailData saved = Sample(3);
    u.SaveFingerDatas(3, saved);
    // Saved at once: a fresh read of the file still has it.
    engine::PreferenceStore::Global().Reload();
    auto back = u.GetFingerData(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, saved);  // exact floats, decorations in order
    // A finger without a record gives an empty result, not a default record.
    EXPECT_FALSE(u.GetFingerData(2));

    // Stored as JSON text with the field names in order and vectors as x/y/z objects.
    auto text = engine::PreferenceStore::Global().GetString("FingerDatas3");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // means the text begins with these fields in this order.
    EXPECT_EQ(
        text.rfind(R"({"FingerNum":3,"NailShape":4,"FinalMap":"3.png","localPosition":{"x":)", 0),
        0u)
        << text;
    // The first decoration has i = 0, so its x is 0.01 * 0 and must be written as "0.0", keeping
    // the decimal point.
    EXPECT_NE(text.find(R"("Decorations":[{"NailNum":3,"RootPos":{"x":0.0,"y":)"),
              std::string::npos)
        << text;
}

TEST_F(UserDataTest, NullRecordRemovesAndClearRemovesAll) {
    auto& u = UserData::Instance();
    for (int i = 0; i < 5; ++i) u.SaveFingerDatas(i, Sample(i));
    // A null record deletes the stored key instead of writing an empty one. The reload that
    // follows shows the removal has reached the file.
    u.SaveFingerDatas(1, nullptr);
    engine::PreferenceStore::Global().Reload();
    EXPECT_FALSE(engine::PreferenceStore::Global().HasKey("FingerDatas1"));
    EXPECT_TRUE(u.GetFingerData(0));
    // Finger 1 is already gone here, so clearing also has to cope with a gap among the five.
    u.ClearFingerData();
    engine::PreferenceStore::Global().Reload();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(u.GetFingerData(i)) << i;
}

TEST_F(UserDataTest, CorruptRecordReadsAsNothingAndStaysStored) {
    auto& store = engine::PreferenceStore::Global();
    struct Case {
        const char* name;
        nlohmann::ordered_json value;
    };
    // The damage sits at different depths: the text itself, a scalar, a vector, a vector inside a
    // decoration. The last two are well-formed JSON of the wrong shape, an object stored where
    // text is expected and text that holds an array.
    for (const Case& c :
         {Case{"cut off", "{\"FingerNum\":2,\"Decor"}, Case{"wrong type", R"({"FingerNum":"two"})"},
          Case{"bad vector", R"({"localScale":[1,2,3]})"},
          Case{"bad decoration", R"({"Decorations":[{"RootPos":7}]})"},
          Case{"not text", nlohmann::ordered_json{{"FingerNum", 2}}}, Case{"array", "[1,2]"}}) {
        store.Set("FingerDatas2", c.value);
        EXPECT_FALSE(UserData::Instance().GetFingerData(2)) << c.name;
        EXPECT_EQ(*store.Get("FingerDatas2"), c.value) << c.name;  // nothing is lost
    }
}

// A finger's new picture waits beside the old one until its record is saved; what a crash left
// waiting is put in place when the saved record is its own and dropped otherwise, so record and
// picture are always old together or new together.
TEST_F(UserDataTest, APictureLeftWaitingIsFinishedOrDroppedByItsRecord) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool recordSaved;   // the record was saved with the waiting picture's digest
        bool anyRecord;     // some record of the finger is saved
        const char* shown;  // the picture in place afterwards ("" for none)
    };
    const Case cases[] = {
        {"killed after the record was saved", true, true, "new"},
        {"killed before the record was saved", false, true, "old"},
        {"killed during the first save", false, false, ""},
    };
    const fs::path picture = dir / "Fingers" / "2.png";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store and the folder carry over between loop turns, so both are emptied; otherwise
        // the third case would find the record saved by the second.
        engine::PreferenceStore::Global().DeleteAll();
        fs::remove_all(dir / "Fingers");
        if (c.anyRecord) {
            // Sets up a finished earlier save: the picture in place, its record, and the digest
            // that ties the two together.
            ASSERT_TRUE(engine::AtomicFile::Write(picture, std::string_view("old")));
            UserData::Instance().SaveFingerDatas(2, Sample(2));
            engine::PreferenceStore::Global().SetString(UserData::FingerPictureKey(2),
                                                        Digest::Md5Hex(std::string_view("old")));
        }
        // Moves only the digest on to the new picture, as a save does before its picture is put in
        // place. The waiting file then matches the stored digest and counts as belonging to the
        // record.
        if (c.recordSaved)
            engine::PreferenceStore::Global().SetString(UserData::FingerPictureKey(2),
                                                        Digest::Md5Hex(std::string_view("new")));
        ASSERT_TRUE(engine::PreferenceStore::Global().Save());
        ASSERT_TRUE(engine::AtomicFile::Write(UserData::PendingFingerPicture("2.png"),
                                              std::string_view("new")));
        UserData::ForgetSettledPictures();  // a new start of the game
        // This read is what settles the waiting picture, so the checks on the files have to come
        // after it.
        EXPECT_EQ(UserData::Instance().GetFingerData(2).has_value(), c.anyRecord);
        EXPECT_FALSE(fs::exists(UserData::PendingFingerPicture("2.png")));
        // A missing file reads as "", which is how the third case expresses that no picture may
        // remain.
        EXPECT_EQ(engine::AtomicFile::Read(picture).value_or(""), c.shown);
    }
    // A save of this run: its waiting picture is left to it by reads, then put in place.
    UserData::ForgetSettledPictures();
    // Announces the picture as being written in this run and returns the path to write it to. That
    // is what separates it from the leftovers above, which the next read would have moved or
    // dropped.
    const std::string pending = UserData::StartFingerPicture(2, "2.png");
    ASSERT_TRUE(engine::AtomicFile::Write(pending, std::string_view("newer")));
    EXPECT_FALSE(UserData::Instance().GetFingerData(2).has_value());  // none saved yet
    EXPECT_TRUE(fs::exists(pending));
    // The digest must be that of the waiting file's bytes. Committing stores the record and then
    // moves the picture over the final name, so the pending file is gone afterwards.
    ASSERT_TRUE(UserData::Instance().CommitFingerDatas(2, Sample(2),
                                                       Digest::Md5Hex(std::string_view("newer"))));
    EXPECT_EQ(engine::AtomicFile::Read(picture).value_or(""), "newer");
    EXPECT_FALSE(fs::exists(pending));
}

}  // namespace

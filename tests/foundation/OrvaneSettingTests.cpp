/*
 * Checks the two fronts over the player preferences, the encoded objects stored in them and the
 * install-day count derived from them. Both fronts share one key space, so the tests write through
 * one and read through the other. They differ in when data reaches the disk: OrvaneSetting needs
 * an explicit Save, while LocalizationHelper saves with each write. Reloading the preferences
 * stands for a restart and drops what was not saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FoundationHostFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/DataManager.h"
#include "foundation/LocalizationHelper.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/TimeUtils.h"

namespace {

struct Record {
    std::string name;
    int level = 0;
    friend void to_json(nlohmann::json& j, const Record& r) {
        j = {{"name", r.name}, {"level", r.level}};
    }
    // Reads with at(), which throws on a missing field, so an incomplete text does not pass as a
    // half-filled record.
    friend void from_json(const nlohmann::json& j, Record& r) {
        j.at("name").get_to(r.name);
        j.at("level").get_to(r.level);
    }
};

class PreferenceTest : public FoundationHostTest {
protected:
    // What a restart would read: the file on disk.
    static void Restart() { engine::PlayerPrefs::Reload(); }
};

}  // namespace

TEST_F(PreferenceTest, OrvaneSettingReadsAndWritesEachKindWithoutSaving) {
    OrvaneSetting::SetInt("i", 5);
    OrvaneSetting::SetFloat("f", 1.5f);
    OrvaneSetting::SetString("s", "text");
    OrvaneSetting::SetBool("b", true);
    EXPECT_EQ(OrvaneSetting::GetInt("i", 0), 5);
    EXPECT_FLOAT_EQ(OrvaneSetting::GetFloat("f", 0), 1.5f);
    EXPECT_EQ(OrvaneSetting::GetString("s", ""), "text");
    EXPECT_TRUE(OrvaneSetting::GetBool("b", false));
    EXPECT_TRUE(OrvaneSetting::GetBool("missing", true));
    EXPECT_TRUE(OrvaneSetting::Has("i"));
    OrvaneSetting::Remove("i");
    EXPECT_FALSE(OrvaneSetting::Has("i"));

    Restart();  // never saved: gone
    EXPECT_FALSE(OrvaneSetting::Has("s"));
    OrvaneSetting::SetString("s", "kept");
    OrvaneSetting::Save();
    Restart();
    EXPECT_EQ(OrvaneSetting::GetString("s", ""), "kept");
}

// The same stored 2 is true for OrvaneSetting but false for LocalizationHelper. The default passed
// there is true, so the false comes from the stored value. Writing true stores 1, which both read
// as true.
TEST_F(PreferenceTest, FlagsReadDifferentlyThroughTheTwoFronts) {
    OrvaneSetting::SetInt("flag", 2);
    EXPECT_TRUE(OrvaneSetting::GetBool("flag", false));
    EXPECT_FALSE(LocalizationHelper::Instance().Get<bool>("flag", true));
    LocalizationHelper::Instance().Save("flag", true);
    EXPECT_EQ(OrvaneSetting::GetInt("flag", 0), 1);
    EXPECT_TRUE(LocalizationHelper::Instance().Get("flag", false));
}

TEST_F(PreferenceTest, LocalStoreWritesAreSavedAtOnceAndReadByType) {
    LocalizationHelper& h = LocalizationHelper::Instance();
    h.Save("name", std::string("Mia"));
    h.Save("count", 3);
    h.Save("ratio", 0.25f);
    // Too large for a 32-bit integer, so a store that narrowed the value would lose it.
    h.Save("big", int64_t{1} << 40);
    // A double that passed through a float would come back slightly different and fail the
    // comparison below.
    h.Save("precise", 0.1);
    Restart();  // every write reached the disk
    EXPECT_EQ(h.Get<std::string>("name", ""), "Mia");
    EXPECT_EQ(h.Get("missing", ""), "");
    EXPECT_EQ(h.Get("count", 0), 3);
    EXPECT_FLOAT_EQ(h.Get("ratio", 0.0f), 0.25f);
    EXPECT_EQ(h.Get<int64_t>("big", 0), int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(h.Get("precise", 0.0), 0.1);
    EXPECT_EQ(h.Get<int64_t>("name", 9), 9);  // text that is not a number: the default

    // A kind the store does not keep stores nothing and still saves.
    OrvaneSetting::SetString("pending", "x");
    h.Save("odd", 'c');
    EXPECT_FALSE(OrvaneSetting::Has("odd"));
    Restart();
    EXPECT_EQ(OrvaneSetting::GetString("pending", ""), "x");
}

TEST_F(PreferenceTest, KeysOutsideCommonDataAreScopedToTheActiveScene) {
    LocalizationPlayerPrefs prefs;
    engine::SceneManager::RegisterScene("S", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("T", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("S");
    Frames(1);
    // With false as the last argument the key is built from a prefix, the name and the active
    // scene, so k in scene S becomes orvane_k_S. In scene T the same call looks for another key
    // and yields the default.
    prefs.SaveValue("k", LocalValue(std::string("v")), false);
    EXPECT_EQ(OrvaneSetting::GetString("orvane_k_S", ""), "v");
    EXPECT_EQ(std::get<std::string>(prefs.GetValue("k", std::string(""), false)), "v");
    engine::SceneManager::LoadScene("T");
    Frames(1);
    EXPECT_EQ(std::get<std::string>(prefs.GetValue("k", std::string("none"), false)), "none");
}

TEST_F(PreferenceTest, ObjectsRoundTripAsBase64Text) {
    OrvaneSetting::SetObject("rec", Record{"hand", 4});
    std::string stored = OrvaneSetting::GetString("rec", "");
    EXPECT_FALSE(stored.empty());
    // A brace does not occur in Base64, so finding none shows that the JSON text was encoded.
    EXPECT_EQ(stored.find('{'), std::string::npos);  // not JSON text
    auto back = OrvaneSetting::GetObject<Record>("rec", Record{});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "hand");
    EXPECT_EQ(back->level, 4);

    // The default decides more than the fallback. A nullopt default gives no result even though
    // the record is stored, an absent key throws although a default is given, and text that can't
    // be decoded returns the default.
    EXPECT_FALSE(OrvaneSetting::GetObject<Record>("rec", std::nullopt));
    EXPECT_THROW(OrvaneSetting::GetObject<Record>("absent", Record{}), std::invalid_argument);
    OrvaneSetting::SetString("junk", "!!!not base64");
    EXPECT_EQ(OrvaneSetting::GetObject<Record>("junk", Record{"default", 1})->name, "default");
}

TEST_F(PreferenceTest, InstallDaysCountWholeDaysSinceTheFirstLaunch) {
    DataManager* dm = DataManager::Instance();
    EXPECT_LE(dm->GetInstallDays(), 1);  // missing key: now (local clock against UTC)
    const int64_t now = TimeUtils::GetCurrentUTSeconds();
    OrvaneSetting::SetString("FistLaunchTime", std::to_string(now));
    EXPECT_EQ(dm->GetInstallDays(), 0);
    OrvaneSetting::SetString("FistLaunchTime", std::to_string(now - 86400));
    EXPECT_EQ(dm->GetInstallDays(), 1);
    // The elapsed time is 3 x 86400 - 100 = 259100 s, just short of three days, and whole-day
    // division gives 2. The 100 s margin keeps the result steady if the clock moves on before the
    // call.
    OrvaneSetting::SetString("FistLaunchTime", std::to_string(now - 86400 * 3 + 100));
    EXPECT_EQ(dm->GetInstallDays(), 2);
    OrvaneSetting::SetString("FistLaunchTime", "soon");
    // Text that is not a number throws, unlike a missing key, which counts as a launch just now.
    EXPECT_THROW(dm->GetInstallDays(), std::invalid_argument);
}

/*
 * Checks the JSON store that can hold whole objects as well as single values. Stores are built
 * directly on a file path, so a restart is tested by opening a second store on the same file.
 * Changes stay in memory until Save, and Reload goes back to what the file holds. The last test
 * uses the shared Global store, which follows the application's data folder.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

TEST(PreferenceStoreTest, ObjectsSurviveARestartWithTheirKeyOrder) {
    TempFolder data;
    // The keys are not in alphabetical order, so a store that sorted them would give a different
    // dump and fail the comparison.
    const ordered_json record = ordered_json::parse(
        R"({"NailShape":3,"localPosition":{"x":1.5,"y":0,"z":-2},"Decorations":[{"TexName":"star"}],"FinalMap":"f0.png"})");
    {
        // The inner block ends this store's life before the file is opened again, so the second
        // store can only know what was saved.
        PreferenceStore store(data / "prefs.json");
        store.Set("FingerDatas0", record);
        store.SetInt("BeginPic1", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(data / "prefs.json");
    ASSERT_TRUE(reopened.Get("FingerDatas0").has_value());
    EXPECT_EQ(reopened.Get("FingerDatas0")->dump(), record.dump());
    EXPECT_EQ(reopened.GetInt("BeginPic1"), 1);
    EXPECT_FALSE(reopened.Get("FingerDatas1").has_value());
}

TEST(PreferenceStoreTest, NothingReachesTheDiskBeforeSave) {
    TempFolder data;
    PreferenceStore store(data / "prefs.json");
    store.SetString("k", "v");
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
    // No file exists, so reloading leaves the store empty.
    store.Reload();
    EXPECT_FALSE(store.HasKey("k"));
}

TEST(PreferenceStoreTest, TypedReadsFallBackToTheDefault) {
    TempFolder data;
    PreferenceStore store(data / "prefs.json");
    store.Set("obj", ordered_json{{"a", 1}});
    store.SetInt("n", 2);
    store.SetString("s", "x");
    EXPECT_EQ(store.GetInt("obj", -1), -1);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    // An int does read as a float here, unlike in PlayerPrefs, where the same read gives the
    // default.
    EXPECT_EQ(store.GetFloat("n", -1.0f), 2.0f);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetInt("none", 9), 9);
    store.DeleteKey("n");
    EXPECT_FALSE(store.HasKey("n"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("obj"));
}

TEST(PreferenceStoreTest, CorruptFileReadsEmptyAndIsKeptAside) {
    TempFolder data;
    // Cut off in the middle of a key, as after an interrupted write, and in place before the store
    // is made.
    TempFolder::WriteFile(data / "prefs.json", R"({"FingerDatas0": {"NailSh)");
    PreferenceStore store(data / "prefs.json");
    EXPECT_FALSE(store.HasKey("FingerDatas0"));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(data.path()))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
    // The damage does not block the store: new values can be set and saved at once.
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
}

TEST(PreferenceStoreTest, GlobalSetLivesInTheDataFolder) {
    TempFolder data;
    Application::SetPersistentDataPath(data.path().string());
    // The global store outlives single tests, so it is reloaded after the folder changes to drop
    // values held from before.
    PreferenceStore::Global().Reload();
    PreferenceStore::Global().SetInt("Finishcount", 3);
    ASSERT_TRUE(PreferenceStore::Global().Save());
    EXPECT_EQ(PreferenceStore::Global().filePath(), data / "preferences.json");
    // Drops the value from memory, so the 3 below has to come from the file.
    PreferenceStore::Global().Reload();
    EXPECT_EQ(PreferenceStore::Global().GetInt("Finishcount"), 3);
    Application::ResetForTests();
}

}  // namespace
}  // namespace engine

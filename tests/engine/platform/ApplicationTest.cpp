/*
 * Checks where the application keeps its data, how an override of that folder behaves, and that
 * settings read back as they were set. The environment is changed through ScopedEnv, which puts
 * the old values back at the end of its scope. Application keeps its state between calls, so the
 * tests that change it call ResetForTests before they end.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TempFolder.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may not survive the setenv below.
    // The name is kept as a bare pointer, so it must outlive this object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable did not exist, which is kept apart from one that was
    // set to empty text.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ApplicationTest, DataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/u", "/srv/data/lacquerly"},
        {nullptr, "/home/u", "/home/u/.local/share/lacquerly"},
        {"", "/home/u", "/home/u/.local/share/lacquerly"},
        {"relative/dir", "/home/u", "/home/u/.local/share/lacquerly"},  // must be ignored
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each round, so no case sees the values of the
        // one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::DefaultPersistentDataPath(), c.expected)
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(ApplicationTest, OverriddenDataFolderIsCreatedAndUsed) {
    TempFolder root;
    // Neither level exists yet, so setting the path has to create the parent as well.
    const auto dir = root / "nested/data";
    Application::SetPersistentDataPath(dir.string());
    EXPECT_EQ(Application::persistentDataPath(), dir.string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // It holds the player's pictures: usable by the owner only.
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    Application::ResetForTests();
    EXPECT_EQ(Application::persistentDataPath(), Application::DefaultPersistentDataPath());

    // A relative path is made absolute against the current folder. The folder is really created
    // there, outside any TempFolder, and so is removed by hand below.
    Application::SetPersistentDataPath("relative/data");
    EXPECT_EQ(Application::persistentDataPath(),
              (std::filesystem::current_path() / "relative/data").string());
    std::filesystem::remove_all("relative");
    Application::ResetForTests();
}

TEST(ApplicationTest, ReportsAndroidAndRecordsSettings) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    Application::SetTargetFrameRate(60);
    Application::SetRunInBackground(false);
    Application::SetSleepTimeout(SleepTimeout::NeverSleep);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::Quit();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(Application::isQuitRequested());
    // Clears the quit request too, which would otherwise stay set for later tests in this process.
    Application::ResetForTests();
    EXPECT_FALSE(Application::isQuitRequested());
}

}  // namespace
}  // namespace engine

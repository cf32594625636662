/*
 * Holds process-wide application settings and status behind one mutex and works out where
 * persistent data lives. Getters return copies and setters store values under the lock, so threads
 * can call them freely, but setting a value triggers no action here. The exception is
 * persistentDataPath, which also creates its folder on disk. The helpers above the class methods
 * take no lock, which allows their use while it is held.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kDataFolderName = "lacquerly";

struct Values {
    std::string persistentOverride;
    // Compared with the current path so that the disk is only touched when the path changes or the
    // last attempt failed.
    std::string createdFolder;  // the data folder we last made sure exists
    std::string streamingAssets;
    std::string version = "1.0.0";
    std::string identifier = "com.lacquerly.game";
    int targetFrameRate = -1;
    bool runInBackground = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool focused = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
};

// The mutex stays outside Values because a mutex can't be assigned, and a reset replaces all of
// Values while holding it.
struct State {
    std::mutex mutex;
    Values v;
};

State& GetState() {
    static State state;
    return state;
}

// Tries HOME, then the user's password database entry, then the working folder.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    struct passwd pw {};
    struct passwd* result = nullptr;
    char buffer[4096];
    // A return of 0 doesn't prove that a user was found; result is null when there is no entry.
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result &&
        result->pw_dir && *result->pw_dir)
        return result->pw_dir;
    return ".";
}

// Folders given on the command line may be relative; later code must not depend
// on the working folder staying the same.
std::string Absolute(std::string path) {
    // Empty must stay empty: for the persistent path it selects the default folder.
    if (path.empty()) return path;
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    // Normalising is purely textual: with working folder /home/a, "../b/./c" becomes "/home/b/c",
    // without resolving symbolic links. If the working folder can't be read, the path is kept as
    // given.
    return ec ? path : abs.lexically_normal().string();
}

}  // namespace

// Reads the environment on each call and must not take the state mutex, because persistentDataPath
// calls it with that non-recursive lock held.
std::string Application::DefaultPersistentDataPath() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg && xdg[0] == '/')
        base = xdg;
    else
        base = std::filesystem::path(HomeFolder()) / ".local" / "share";
    return (base / kDataFolderName).string();
}

std::string Application::persistentDataPath() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    std::string path =
        s.v.persistentOverride.empty() ? DefaultPersistentDataPath() : s.v.persistentOverride;
    if (path != s.v.createdFolder) {
        // The folder holds the player's pictures and records: usable by the owner only.
        std::error_code ec;
        const std::filesystem::path folder(path);
        // Missing parents are created with default permissions; only the last folder gets the
        // owner-only mode, which mkdir sets at the moment of creation.
        if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
        if (!ec && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            ec = std::error_code(errno, std::generic_category());
        // EEXIST was let through above, but the existing entry could be an ordinary file. The
        // second test of ec keeps an error from is_directory itself from being overwritten.
        if (!ec && !std::filesystem::is_directory(folder, ec) && !ec)
            ec = std::make_error_code(std::errc::not_a_directory);
        // A failure is logged and the path is returned anyway, so callers learn of it when they
        // use the folder. createdFolder stays unchanged, so the next call tries again.
        if (ec)
            Log::Get("Application").error("cannot create data folder {}: {}", path, ec.message());
        else
            s.v.createdFolder = path;
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Nothing is created yet; that happens on the next persistentDataPath call.
    s.v.persistentOverride = Absolute(std::move(path));
}

std::string Application::streamingAssetsPath() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // The copy is made before the lock is released, so a later setter can't change the string
    // under the caller.
    return s.v.streamingAssets;
}

void Application::SetStreamingAssetsPath(std::string path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.streamingAssets = Absolute(std::move(path));
}

std::string Application::version() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.version;
}

void Application::SetVersion(std::string version) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.version = std::move(version);
}

std::string Application::identifier() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.identifier;
}

void Application::SetIdentifier(std::string identifier) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.identifier = std::move(identifier);
}

// Reports Android whatever system the process runs on.
RuntimePlatform Application::platform() {
    return RuntimePlatform::Android;
}
bool Application::isMobilePlatform() {
    return true;
}

int Application::targetFrameRate() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Stored without a range check.
    s.v.targetFrameRate = framesPerSecond;
}

bool Application::runInBackground() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.runInBackground;
}

void Application::SetRunInBackground(bool run) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.runInBackground = run;
}

int Application::sleepTimeout() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.sleepTimeout;
}

void Application::SetSleepTimeout(int timeout) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.sleepTimeout = timeout;
}

bool Application::isFocused() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.focused;
}

void Application::SetFocused(bool focused) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.focused = focused;
}

NetworkReachability Application::internetReachability() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.v.reachability = reachability;
}

void Application::Quit() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Only raises a flag, which the main loop has to poll through isQuitRequested. Nothing but
    // ResetForTests lowers it again.
    s.v.quitRequested = true;
}

bool Application::isQuitRequested() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.v.quitRequested;
}

void Application::ResetForTests() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Also forgets createdFolder, so the next path query checks the disk again.
    s.v = Values{};
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// What the game asks of the platform it runs on, as the phone would report it:
// this build always presents itself as Android.
enum class RuntimePlatform { Android, LinuxPlayer };

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Values for `Application::sleepTimeout`; positive values are seconds.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// Application-wide facts and settings: where the app's content and the player's
// data live, the build's version and identifier, and the settings the game asks
// for (frame rate, running in the background, sleeping). The host fills the
// facts in at start-up; settings asked for by the game are recorded so the host
// and tests can read them. Safe to read from any thread.
class Application {
public:
    // Folder for files that belong to the player: $XDG_DATA_HOME/lacquerly, or
    // ~/.local/share/lacquerly when that is not set. Created when first asked for.
    static std::string persistentDataPath();
    // Moves the data folder (the game's --data-dir, tests). Preference stores
    // flush what they hold to the old folder and read from the new one.
    static void SetPersistentDataPath(std::string path);
    // The default folder for this user, ignoring any override.
    static std::string DefaultPersistentDataPath();

    // The read-only folder of content shipped with the app. Set by the host.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // From the build configuration; the host sets them at start-up.
    static std::string version();
    static void SetVersion(std::string version);
    static std::string identifier();
    static void SetIdentifier(std::string identifier);

    static RuntimePlatform platform();
    static bool isMobilePlatform();

    // -1 means the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    // Screen sleep time-out: seconds, or one of `SleepTimeout`.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static bool isFocused();
    static void SetFocused(bool focused);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Asks the host to end the run after the current frame.
    static void Quit();
    static bool isQuitRequested();

    // Back to the start-up state (tests); the data folder override is dropped.
    static void ResetForTests();
};

}  // namespace engine

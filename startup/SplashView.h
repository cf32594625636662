#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/ui/View.h"

namespace engine {
class Slider;
}

// The launch screen and conductor of every launch. As it initialises it starts the loading
// hand-shake, listens for the launch sign-in, the attribution answer and the review check, sets
// the first- and second-launch flags, runs the one-time set-up and arms a watchdog. The game is
// entered when all four have answered, or by the watchdog about a second after the main package
// is ready; entering opens the dispatcher's delayed lane, logs the launch events and starts the
// game: preloading, waiting for the sign-in, the bottom banner, the content catalogue (5 s, else
// the built-in copy), then the lobby.
class SplashView : public View {
public:
    // Opens the lobby at the end of the launch; the game flow installs it. Without it the launch
    // ends on whatever scene is loaded beneath the splash.
    static inline std::function<void()> loadLobbyHook;
    static constexpr double kCatalogueTimeoutSeconds = 5.0;

    bool IsLoginComplete = false;
    bool IsAppflyerComplete = false;
    bool IsReleaseCheckComplete = false;
    bool IsMainBundleLoaded = false;
    bool hasEnterGame = false;
    float splashStartTime = 0.0f;
    bool isLoginSuccess = false;
    engine::Slider* LoadingSlider = nullptr;
    bool configLoadFinish = false;
    bool preloadFinish = false;

    void Init(const ViewData& data) override;
    void Close() override;

    bool CheckEnterGameCondition();
    void OnFinishedLoading();

    // The catalogue's address: the content location + "Config/" + application version + ".json".
    static std::string CatalogueUrl();

protected:
    void OnDestroy() override;

private:
    void OnComplete();
    engine::Routine UpdateVersion();
    engine::Routine LaunchWatchDog(float delay);
    engine::Routine StartGame();
    engine::Routine preloadGameRes();
    engine::Routine loadGameConfig();
    void AppLaunchLoginCompleteHandler();
    void AppLaunchLoginFailedCompleteHandler(const std::string& errorMsg);
    void AppFlyerCategoryDidConfirmed(bool changed);
    void PrepareGame();
    void SetProgress(float to, float seconds);
    int SecondsSinceStart() const;
    void Unsubscribe();

    int loginSuccessToken = 0;
    int loginFailedToken = 0;
    int conversionToken = 0;
};

#pragma once

#include <functional>
#include <string>

#include "services/analytics/AnalyticsEvent.h"
#include "foundation/Singleton.h"

struct LoginAPOutput;

namespace QorOrvaneLaunch {

// A tracker the launch may start; none is part of this game.
class IAppTracker {
public:
    virtual ~IAppTracker() = default;
    virtual void StartTrack(const std::string& key, const std::string& iOSAppid,
                            const std::string& custom_user_id) = 0;
};

// Signs the player in once at launch, makes the answer's switch record the one in force and
// keeps a copy under "REMOTECONFIG" for launches without network, and tells the splash how it
// went. A later change of the attribution category signs in again and reports a user-type change.
// An answer without a switch record counts as a failed sign-in, so the splash never waits for ever.
class QorAppLaunchControl : public Singleton<QorAppLaunchControl> {
public:
    AnalyticsEvent<> ReLoginSuccessOnChannelChanged;
    AnalyticsEvent<> LoginSuccess;
    AnalyticsEvent<const std::string&> LoginFailed;

    void StartLaunch(IAppTracker* tracker);

protected:
    void OnDestroy() override;

private:
    void login();
    void relogin();
    void loginFailed(const std::string& error);
    void AppFlyerCategoryDidConfirmed(bool changed);
    // The answer's record in force and stored; false when it carries none.
    static bool ApplyAnswer(const LoginAPOutput& output);

    int categoryToken = 0;
    std::string utBeforeLogin;
    bool isFirstRegisterUser = false;
};

// Once-per-install launch events through a delegate an embedding party may set (nothing here
// sets it; without it nothing is sent and no marker is written).
class Qor3LaunchEventHelper : public Singleton<Qor3LaunchEventHelper> {
public:
    static constexpr const char* APPSFLYER = "appsflyer";
    static constexpr const char* USERPATH = "user_path";
    using LogLaunchEvent = std::function<void(const std::string& eventName,
                                              const std::string& key, const std::string& value)>;
    LogLaunchEvent EventLogger;

    void LogAppsflyerCategoryAndMediaSource(const std::string& category,
                                            const std::string& mediaSource);
    void LogUserModeChange(const std::string& oldUserMode, const std::string& newUserMode);
    void LogLoadingSceneShow();
    void LogMainSceneShow();

private:
    bool Once(const char* marker, const std::function<void()>& send);
};

}  // namespace QorOrvaneLaunch

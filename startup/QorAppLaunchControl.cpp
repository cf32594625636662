#include "startup/QorAppLaunchControl.h"

#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/backend/Client.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneSetting.h"
#include "state/Global.h"

namespace QorOrvaneLaunch {

using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

namespace {
engine::Logger& Log() {
    return engine::Log::Get("QorAppLaunchControl");
}
}  // namespace

void QorAppLaunchControl::StartLaunch(IAppTracker*) {
    if (!categoryToken)
        categoryToken = MonetizationAppsFlyerManager::Instance()->UserCategoryChanged.Subscribe(
            [](bool changed) {
                if (auto* self = Existing()) self->AppFlyerCategoryDidConfirmed(changed);
            });
    login();
}

void QorAppLaunchControl::OnDestroy() {
    if (categoryToken)
        if (auto* m = MonetizationAppsFlyerManager::Existing())
            m->UserCategoryChanged.Unsubscribe(categoryToken);
    categoryToken = 0;
    Singleton<QorAppLaunchControl>::OnDestroy();
}

bool QorAppLaunchControl::ApplyAnswer(const LoginAPOutput& output) {
    if (!output.remote_config) return false;
    const QorSwitcherConfig& record = output.remote_config->switchers_config;
    Global::SetRemoteConfig(record);
    OrvaneSetting::SetString(std::string(Global::ORVANE_KEY_REMOTE_CONFIG),
                             Global::RemoteConfig().ToJson());
    Log().error("load remote level data");
    return true;
}

void QorAppLaunchControl::login() {
    Client::Login(
        // The answer may outlive this object (a new world in tests): look it up again.
        [](const LoginAPOutput& output) {
            auto* self = Existing();
            if (!self) return;
            if (!ApplyAnswer(output)) {
                self->loginFailed("the sign-in answer carries no switch record");
                return;
            }
            self->LoginSuccess.Raise();
        },
        [](const NetworkError& error) {
            if (auto* self = Existing()) self->loginFailed(error.message);
        });
}

void QorAppLaunchControl::loginFailed(const std::string& error) {
    Log().warning("launch sign-in failed: {}", error);
    LoginFailed.Raise(error);
}

void QorAppLaunchControl::AppFlyerCategoryDidConfirmed(bool changed) {
    if (changed) relogin();
}

void QorAppLaunchControl::relogin() {
    Log().info("will relogin");
    QorUser& user = QorUserInfoCache::Instance().CurrentUser();
    // The configuration cache always holds a record (the defaults until an answer).
    utBeforeLogin = user.ut.value_or("g");
    isFirstRegisterUser = user.first_signup_user == 1;
    Client::Login(
        [](const LoginAPOutput& output) {
            auto* self = Existing();
            if (!self) return;
            Log().info("Relogin Success");
            if (!ApplyAnswer(output)) {
                Log().error("Relogin Fail: the answer carries no switch record");
                return;
            }
            QorUser& now = QorUserInfoCache::Instance().CurrentUser();
            if (self->isFirstRegisterUser) now.first_signup_user = 1;
            const std::string ut = now.ut.value_or("");
            if (self->utBeforeLogin != ut)
                Qor3LaunchEventHelper::Instance()->LogUserModeChange(self->utBeforeLogin, ut);
            self->ReLoginSuccessOnChannelChanged.Raise();
        },
        [](const NetworkError& error) { Log().error("Relogin Fail: {}", error.ToString()); });
}

bool Qor3LaunchEventHelper::Once(const char* marker, const std::function<void()>& send) {
    if (!EventLogger || OrvaneSetting::Has(marker)) return false;
    send();
    OrvaneSetting::SetInt(marker, 1);
    OrvaneSetting::Save();
    return true;
}

void Qor3LaunchEventHelper::LogAppsflyerCategoryAndMediaSource(const std::string& category,
                                                               const std::string& mediaSource) {
    Once("LogAppsflyerCategory", [&] {
        EventLogger(APPSFLYER, "category", category);
        EventLogger(APPSFLYER, "media_source", mediaSource);
    });
}

void Qor3LaunchEventHelper::LogUserModeChange(const std::string& oldUserMode,
                                              const std::string& newUserMode) {
    Once("LogUserModeChange",
         [&] { EventLogger(APPSFLYER, "user_mode_change", oldUserMode + "->" + newUserMode); });
}

void Qor3LaunchEventHelper::LogLoadingSceneShow() {
    Once("LogLoadingSceneShow", [&] { EventLogger(USERPATH, "path", "loading_scene"); });
}

void Qor3LaunchEventHelper::LogMainSceneShow() {
    Once("LogMainSceneShow", [&] { EventLogger(USERPATH, "path", "main_scene"); });
}

}  // namespace QorOrvaneLaunch

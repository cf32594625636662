/*
 * Runs the launch set-up of the outside services once, as a fixed series of steps that fail
 * independently of each other. The tracking consent decides when the ad network starts: at once,
 * or only when the player's answer comes back through RequestAppTrackingCallback. The flags
 * hasSetup, waitAdInit and adsStarted keep repeated calls and repeated answers from starting
 * things twice. Events raised on the way are queued for the main thread, and the last step starts
 * the sign-in.
 */
#include "startup/GameSetup.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "debug/DebugOptions.h"
#include "debug/DebugScreens.h"
#include "debug/QorClientDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "engine/plugins/AdNetwork.h"
#include "engine/plugins/DebugConsole.h"
#include "engine/tween/TweenManager.h"
#include "foundation/AdvertiserTrackingSettings.h"
#include "foundation/AppTrackingHelper.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/SecretSettingsFile.h"
#include "services/ads/AdsPlayController.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/FacebookInit.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/analytics/UmengEventLogger.h"
#include "services/backend/Client.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorSwitcherConfig.h"
#include "services/backend/QorUserInfoCache.h"
#include "services/events/QorEventTracker.h"
#include "services/mediation/MediationFacade.h"
#include "startup/QorAppLaunchControl.h"
#include "state/Env.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"

using QorGameSetup::GameSetupConfig;

using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

namespace {

engine::Logger& Log() {
    return engine::Log::Get("GameSetup");
}

// Owns the social SDK object beyond the set-up step that makes it; ResetForTests releases it.
std::unique_ptr<FacebookInit> facebook;

void PostEvent(std::string name, EventParams params = {}) {
    // The closure runs later, so it takes over the name and the parameters. The pointer given to
    // LogEvent points into the closure and is good only for that call; with no parameters it is
    // null.
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name = std::move(name), params = std::move(params)] {
            EventLogger::Instance()->LogEvent(name, params.empty() ? nullptr : &params);
        },
        true);
}

}  // namespace

const GameSetupConfig& GameSetup::appConfig() {
    return QorGameSetup::AppConfig();
}

// The lambdas ask on each call, so a group or mode that changes later is seen by the backend.
// Running this again just replaces them with equal ones.
void GameSetup::InstallHooks() {
    // The backend client sits below the launch-wide state: it reads these through hooks.
    QorAPIBaseHelper::InDebugMode = [] { return InDebugMode(); };
    QorSwitcherConfig::ABModeSource = [] { return Env::ABMode(); };
    Client::ABModeSource = [] { return Env::ABMode(); };
}

void GameSetup::StartSetup() {
    if (hasSetup) return;
    appConfig();
    Log().info("will start set up");
    InstallHooks();
    setUp();
    // Set even when steps failed, because setUp catches their exceptions; a failed step is
    // therefore not tried again by a second call.
    hasSetup = true;
}

void GameSetup::setUp() {
    // A failing outside service must not keep the later steps (the sign-in the splash waits
    // for) from running.
    const std::pair<const char*, void (*)()> steps[] = {
        {"debug mode", configDebugMode},
        {"tracking consent", configIDFA},
        {"backend client", configClient},
        {"main-thread dispatcher", configMainThreadDispatcher},
        {"mediation SDK", configMediationSDK},
        {"analytics", configEventLoggers},
        {"launch sign-in", startOrvaneLaunchProcess},
    };
    // The order of the table matters: debug mode sets the log level for the steps after it, and
    // the client name is in place before the sign-in. Only exceptions derived from std::exception
    // are caught.
    for (const auto& [name, step] : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            Log().error("set-up step '{}' failed: {}", name, e.what());
        }
    }
}

void GameSetup::configDebugMode() {
    const bool d = InDebugMode();
    // Tweens whose target died are killed quietly in release builds; debug builds say so.
    if (engine::TweenManager* tweens = engine::TweenManager::Current()) tweens->SetSafeMode(!d);
    // The options are read in every build (ads skipped, Chinese texts): made now, on the main
    // thread, so the readers are installed before anything asks.
    DebugOptions::Current();
    // The console opens by its trigger in debug builds only.
    engine::DebugConsole::SetTriggerEnabled(d);
    // The console is made before the debug screens register with it.
    if (d) {
        engine::DebugConsole::Init();
        DebugScreens::RegisterWithConsole();
    }
    Env::TestMode = d;
    // Errors and warnings stay in the log of a release build; debug builds log everything.
    engine::Log::SetLevel(d ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    engine::Debug::SetConsoleEnabled(d);
    // The backend debug overlay can change the user's type and delete the user: only debug
    // builds carry it.
    if (d) QorClientDebug::AttachDebug(true);
}

void GameSetup::configIDFA() {
    // Reports a consent given after the first prompt, once. Say the player refused at first and
    // later allowed tracking in the system settings: the request is on record, the first-launch
    // key reads 0 and the second key is absent, so "AllowIDFA2" is posted. The key written below
    // keeps the next launch from posting it again.
    if (OrvaneSetting::Has("HadRequestedIDFA") &&
        AppTrackingHelper::TrackingStatus() == AppTrackingStatus::authorized &&
        OrvaneSetting::GetInt("isAllowIDFAForFirstLaunch", 0) != 1 &&
        !OrvaneSetting::Has("isAllowIDFAForSecondAndMoreLaunch")) {
        PostEvent("AllowIDFA2");
        OrvaneSetting::SetInt("isAllowIDFAForSecondAndMoreLaunch", 1);
    }
    AdvertiserTrackingSettings::SetAdvertiserTracking();
    // Only a first launch on a system for which IsIosHighVersion is true waits for the prompt;
    // otherwise the ads start now.
    if (!Global::IsFirstLaunch || !IsIosHighVersion()) {
        configAds();
        return;
    }
    // Set before the request, because an answer that came at once would otherwise find it false
    // and leave the ads unstarted.
    waitAdInit = true;
    AppTrackingHelper::Instance()->RequestAppTracking([] { RequestAppTrackingCallback(); });
    OrvaneSetting::SetInt("HadRequestedIDFA", 1);
}

// Serves both prompts. After the one in releaseModePopupIDFA waitAdInit is false, as the ads were
// started without waiting, so only the result is recorded.
void GameSetup::RequestAppTrackingCallback() {
    const bool isAuthorized = AppTrackingHelper::TrackingStatus() == AppTrackingStatus::authorized;
    PostEvent("IDFAResult", EventParams{{"status", isAuthorized ? "True" : "False"}});
    if (isAuthorized) {
        PostEvent("AllowIDFA1");
        OrvaneSetting::SetInt("isAllowIDFAForFirstLaunch", 1);
    }
    if (waitAdInit) {
        // Cleared first, so a repeated answer does not come this way again.
        waitAdInit = false;
        configAds();
    }
}

void GameSetup::configAds() {
    if (adsStarted) return;  // the consent answer may come more than once
    adsStarted = true;
    // Subscribed before InitializeSdk, so that the event cannot be missed even if it is raised
    // during that call. The ad controller is started only from there.
    engine::AdNetwork::OnSdkInitializedEvent().Subscribe([] {
        Log().info("ad network initialised");
        AdsPlayController::Instance().Init();
    });
    engine::AdNetwork::SetSdkKey(appConfig().MaxSdkKey);
    engine::AdNetwork::InitializeSdk();
}

void GameSetup::configClient() {
    Client::SetClientName(appConfig().ClientName);
}

void GameSetup::configMainThreadDispatcher() {
    engine::GameObject* go = engine::GameObject::Create("OrvaneMainThreadDispatcher");
    go->AddComponent<OrvaneMainThreadDispatcher>();
}

void GameSetup::configMediationSDK() {
    const bool d = InDebugMode();
    Env::SetABTestEnabled(true);
    std::string group = Global::GetABModePrefix();
    // Drops the last character of the prefix, so "x_" would become "x". The prefix must not be
    // empty, since pop_back on an empty string is undefined.
    group.pop_back();
    auto& sdk = MivraMediation::MediationSdk::Instance();
    // Group, test mode and logging are handed over before the SDK is initialised.
    sdk.SetUserGroup(group);
    sdk.SetTestMode(d);
    sdk.SetVerboseLogging(d);
    // The callbacks may outlive this function, so they hold the debug flag by value. The
    // rewarded-ad listener is added only once the SDK has answered.
    sdk.InitializeSdk(
        {"RewardedAdUnitId", "InterstitialAdUnitId", "BottomBannerAdUnitId"},
        [d](const GameMediation::Scripts::Platform::SdkConfiguration& configuration) {
            Log().info("[MediationDemo] InitializeSdk : result -> {}",
                       static_cast<int>(configuration.ConsentDialogState));
            MivraMediation::MediationRewardedVideoHelper::Instance().AddAdStatsChangedListener(
                [d](GameMediation::Scripts::Platform::MediationAdBase::AdState state,
                    GameMediation::Scripts::Platform::AdInfoPtr info) {
                    Log().info(
                        "[MediationDemo] AddAdStatsChangedListener : state -> {}, info -> {}",
                        GameMediation::Scripts::Platform::ToString(state),
                        info ? info->AdUnitIdentifier : std::string("null"));
                    // In debug builds each reported state change of a rewarded ad opens the
                    // debugger.
                    if (d) MivraMediation::MediationSdk::Instance().ShowMediationDebugger();
                });
        });
}

void GameSetup::configEventLoggers() {
    const auto& c = appConfig();
    // This sink is optional: with the setting off it is neither configured nor added, while the
    // event tracker below is set up in both cases.
    if (c.OrvaneUmengEventLoggerType) {
        UmengEventLogger::ConfigUmeng(
            c.UmengAppKey, MonetizationAppsFlyerManager::Instance()->MediaSource(), InDebugMode());
        EventLogger::Instance()->AddEventLogger<UmengEventLogger>();
    }
    auto& tracker = QorEventSystem::QorEventTracker::Instance();
    tracker.InitQorEvent(c.ClientName, std::string(CommonEnum::ToString(Env::ABMode())));
    // With no user id in the cache, the tracker starts with an empty one.
    tracker.ConfigUserId(QorUserInfoCache::Instance().CurrentUser().user_id.value_or(""));
}

void GameSetup::startOrvaneLaunchProcess() {
    const auto& c = appConfig();
    // Caught here and not left to setUp, because an exception leaving this function would also
    // skip the sign-in and the attribution start below.
    try {
        // The social app id is an optional setting: a machine without it plays on the
        // placeholder id, which is no fault there.
        if (c.FacebookId.empty()) Log().debug("no social app id is set: the placeholder is used");
        facebook = std::make_unique<FacebookInit>(c.FacebookId.empty() ? FacebookInit::PlaceholderId
                                                                       : c.FacebookId);
        Log().info("fbinit create : FacebookInit");
    } catch (const std::exception& e) {
        Log().error("the social SDK did not start: {}", e.what());
    }
    QorOrvaneLaunch::QorAppLaunchControl::Instance()->StartLaunch(nullptr);
    MonetizationAppsFlyerManager::Instance()->Init(c.AppsFlyerKey, c.AppsFlyerIOSAppID);
}

void GameSetup::releaseModePopupIDFA() {
    const bool isRelease = ReleaseModeTool::IsReleaseMode();
    // The four values are the parts of the condition below, the last already negated, so the
    // prompt is shown exactly when all four are true.
    Log().info("releaseModePopupIDFA 1:{} 2:{} 3:{} 4:{}", Global::IsFirstLaunch, isRelease,
               IsIosHighVersionReleaseMode(), !IsIosHighVersion());
    // Leaves out the systems where configIDFA has asked on the first launch, so the two prompts do
    // not both appear.
    if (isRelease && Global::IsFirstLaunch && IsIosHighVersionReleaseMode() &&
        !IsIosHighVersion()) {
        AppTrackingHelper::Instance()->RequestAppTracking([] { RequestAppTrackingCallback(); });
        OrvaneSetting::SetInt("HadRequestedIDFA", 1);
    }
}

void GameSetup::SetConfigForTests(const GameSetupConfig& config) {
    QorGameSetup::SetAppConfigForTests(&config);
}

// Lets StartSetup run again, but does not take back event subscriptions or added loggers. It also
// drops the test configuration, so a test sets its own after this call, not before.
void GameSetup::ResetForTests() {
    hasSetup = false;
    waitAdInit = false;
    adsStarted = false;
    QorGameSetup::SetAppConfigForTests(nullptr);
    facebook.reset();
}

#include "startup/SplashView.h"

#include "services/ads/AdsPlayController.h"
#include "services/ads/MaxInterstitialHelper.h"
#include "services/ads/MaxRewardedAdHelper.h"
#include "services/analytics/DotEvent.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/assets/AssetConfigHandle.h"
#include "game/data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/ViewController.h"
#include "state/GameConfig.h"
#include "state/Env.h"
#include "startup/GameSetup.h"
#include "state/Global.h"
#include "startup/QorAppLaunchControl.h"
#include "state/ReleaseModeTool.h"

using QorOrvaneLaunch::QorAppLaunchControl;

using MonetizationAppsFlyer::MonetizationAppsFlyerManager;

namespace {

engine::Logger& Log() {
    return engine::Log::Get("Splash");
}

void Post(std::function<void()> action) {
    OrvaneMainThreadDispatcher::Instance()->Enqueue(std::move(action), true);
}

void LogEvent(const std::string& name) {
    EventLogger::Instance()->LogEvent(name, nullptr);
}

// Whole seconds (truncated) since the splash started, as every launch event reports them.
float SecondsSince(float start) {
    return static_cast<float>(static_cast<int>(engine::Time::time() - start));
}

const char* Flag(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void SplashView::Init(const ViewData& data) {
    View::Init(data);
    if (engine::Transform* t = transform()->Find("LoadingSlider"))
        LoadingSlider = t->gameObject()->GetComponent<engine::Slider>();
    if (LoadingSlider)
        LoadingSlider->SetValue(0.0f);
    else
        Log().warning("the splash has no progress bar \"LoadingSlider\"");
    splashStartTime = engine::Time::time();

    engine::MessageBus::Subscribe("FinishAppLoading", this, &SplashView::OnComplete);
    engine::MessageBus::Broadcast("StartAppLoading");

    // The handlers look the view up again: an answer may come after it closed.
    engine::Ref<SplashView> self(this);
    auto* control = QorAppLaunchControl::Instance();
    loginSuccessToken = control->LoginSuccess.Subscribe([self] {
        if (SplashView* v = self.Get()) v->AppLaunchLoginCompleteHandler();
    });
    loginFailedToken = control->LoginFailed.Subscribe([self](const std::string& error) {
        if (SplashView* v = self.Get()) v->AppLaunchLoginFailedCompleteHandler(error);
    });
    conversionToken =
        MonetizationAppsFlyerManager::Instance()->UserAppsFlyerConversationDataChanged.Subscribe(
            [self](bool changed) {
                if (SplashView* v = self.Get()) v->AppFlyerCategoryDidConfirmed(changed);
            });

    gameObject()->AddComponent<ReleaseModeTool>()->CheckXYZStatus([self] {
        SplashView* v = self.Get();
        if (!v) return;
        v->IsReleaseCheckComplete = true;
        v->CheckEnterGameCondition();
        Log().info("================================= > Release Complete");
    });

    const bool first = OrvaneSetting::GetInt("PlayerFirstLaunch", 0) == 0;
    bool second = OrvaneSetting::GetInt("PlayerSecondLaunch", 0) == 0;
    if (first) {
        second = false;
        OrvaneSetting::SetInt("PlayerFirstLaunch", 1);
    } else {
        OrvaneSetting::SetInt("PlayerSecondLaunch", 1);
    }
    Global::IsFirstLaunch = first;
    Global::IsSecondLaunch = second;
    Global::RecordFistLaunchTime();

    GameSetup::StartSetup();
    StartCoroutine(LaunchWatchDog(1.0f));
}

void SplashView::OnComplete() {
    StartCoroutine(UpdateVersion());
}

engine::Routine SplashView::UpdateVersion() {
    co_await AssetConfigHandle::ReadAPPVersion();
    if (const AssetGameVersion* v =
            AssetConfigHandle::GetRuntimeVersionInfo(std::string(Global::MainGameName)))
        Log().info("ver：{} res:{}", engine::Application::version(), v->version);
    IsMainBundleLoaded = true;
    co_await engine::NextFrame();
    CheckEnterGameCondition();
}

bool SplashView::CheckEnterGameCondition() {
    if (!IsLoginComplete || !IsAppflyerComplete || !IsReleaseCheckComplete || !IsMainBundleLoaded)
        return false;
    auto* attribution = MonetizationAppsFlyerManager::Instance();
    auto text = [](const std::string& s) {
        return s.empty() ? std::nullopt : std::optional<std::string>(s);
    };
    if (auto key = Global::ApplyMediaConfig(text(attribution->MediaSource()),
                                            text(attribution->Campaign())))
        Post([name = "Match" + *key] { LogEvent(name); });
    if (!hasEnterGame) {
        hasEnterGame = true;
        PrepareGame();
    }
    return true;
}

engine::Routine SplashView::LaunchWatchDog(float delay) {
    while (true) {
        co_await engine::WaitForSeconds(delay);
        if (hasEnterGame) co_return;
        if (IsMainBundleLoaded) {
            hasEnterGame = true;
            PrepareGame();
            co_return;
        }
    }
}

void SplashView::OnFinishedLoading() {
    if (hasEnterGame) return;
    hasEnterGame = true;
    PrepareGame();
}

int SplashView::SecondsSinceStart() const {
    return static_cast<int>(SecondsSince(splashStartTime));
}

void SplashView::AppLaunchLoginCompleteHandler() {
    QorAppLaunchControl::Instance()->LoginSuccess.Unsubscribe(loginSuccessToken);
    loginSuccessToken = 0;
    IsLoginComplete = isLoginSuccess = true;
    CheckEnterGameCondition();
    Log().info("================================= > Login Complete");
    // The seconds are read when the delayed lane runs the action, which may be long after the
    // answer; the view may be gone by then, so the action keeps the start time itself.
    Post([start = splashStartTime] {
        DotEvent::ReceiveAppConfig(SecondsSince(start), DotEvent::Result::success, "");
    });
}

void SplashView::AppLaunchLoginFailedCompleteHandler(const std::string& errorMsg) {
    QorAppLaunchControl::Instance()->LoginFailed.Unsubscribe(loginFailedToken);
    loginFailedToken = 0;
    IsLoginComplete = true;
    CheckEnterGameCondition();
    Log().info("================================= > Login Complete");
    Post([start = splashStartTime, errorMsg] {
        LogEvent("AppLaunchLoginFailed");
        DotEvent::ReceiveAppConfig(SecondsSince(start), DotEvent::Result::failure, errorMsg);
    });
}

void SplashView::AppFlyerCategoryDidConfirmed(bool) {
    MonetizationAppsFlyerManager::Instance()->UserAppsFlyerConversationDataChanged.Unsubscribe(
        conversionToken);
    conversionToken = 0;
    IsAppflyerComplete = true;
    CheckEnterGameCondition();
    Log().info("================================= > AppFlyer Complete");
    Post([start = splashStartTime] {
        auto* m = MonetizationAppsFlyerManager::Instance();
        DotEvent::ReceiveAFCallback(m->MediaSource(), m->CampaignID(), m->AFSiteId(),
                                    m->UserCategory(), SecondsSince(start));
    });
}

void SplashView::PrepareGame() {
    OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
    StartCoroutine(StartGame());
    auto* attribution = MonetizationAppsFlyerManager::Instance();
    if (Global::IsFirstLaunch) {
        DotEvent::FirstLaunchUserState(IsAppflyerComplete, attribution->IsADUser(), IsLoginComplete,
                                       ReleaseModeTool::IsReleaseMode(),
                                       static_cast<float>(SecondsSinceStart()));
        if (!IsAppflyerComplete) LogEvent("AFStatusNotReady");
        if (attribution->IsADUser()) LogEvent("FirstLaunchAsAdUser");
    }
    if (Global::IsSecondLaunch) LogEvent("SecondLaunch");
}

void SplashView::SetProgress(float to, float seconds) {
    if (LoadingSlider) engine::Tw::DOValue(LoadingSlider, to, seconds);
}

engine::Routine SplashView::StartGame() {
    SetProgress(0.3f, 0.3f);
    StartCoroutine(preloadGameRes());
    {
        auto signedIn = engine::WaitUntil([this] { return IsLoginComplete; });
        co_await signedIn;
    }
    AdsPlayController::Instance().TryCreateBanner();
    engine::Debug::Log("测试模式：" + std::string(Flag(Env::TestMode)));
    engine::Debug::Log("ABTest：" + std::string(Flag(Env::ABTestEnabled())));
    engine::Debug::Log("ABModel：" + std::string(CommonEnum::ToString(Env::ABMode())));
    engine::Debug::Log("登录Zan：" + std::string(Flag(isLoginSuccess)));
    engine::Debug::Log("是否审核模式" + std::string(Flag(ReleaseModeTool::IsReleaseMode())));
    engine::Debug::Log("插屏广告初始化：" +
                       std::string(Flag(MaxInterstitialHelper::Instance()->IsReady())));
    engine::Debug::Log("奖励广告初始化：" +
                       std::string(Flag(MaxRewardedAdHelper::Instance()->IsReady())));
    engine::Debug::Log("Banner广告初始化：" + std::string(Flag(Global::IsBannerActive())));
    co_await engine::NextFrame();
    if (Global::IsFirstLaunch && IsLoginComplete) ReleaseModeTool::MatchEventLog();
    StartCoroutine(loadGameConfig());
    {
        auto bound = engine::WaitUntil([this] { return configLoadFinish; });
        co_await bound;
    }
    SetProgress(0.6f, 0.3f);
    {
        auto preloaded = engine::WaitUntil([this] { return preloadFinish; });
        co_await preloaded;
    }
    SetProgress(1.0f, 0.3f);
    co_await engine::WaitForSeconds(0.5f);
    if (loadLobbyHook) loadLobbyHook();
    ViewController::CloseView(gameObject(), 0.0f);
}

engine::Routine SplashView::preloadGameRes() {
    static constexpr std::pair<const char*, const char*> kRoots[] = {
        {GameConfig::Prefab::LOBBY, "Lobby"},
        {GameConfig::Prefab::MAIN, "Main"},
        {nullptr, nullptr},
        {GameConfig::Prefab::SOUND, "Sound"},
    };
    for (const auto& [path, name] : kRoots) {
        if (path) {
            if (auto tpl = ResourcesManager::Load<engine::Template>(path)) {
                if (engine::GameObject* go = engine::Instantiate(tpl)) go->name = name;
            } else {
                Log().error("the scene root {} is missing", path);
            }
        }
        co_await engine::NextFrame();
    }
    engine::PreferenceStore::Global();
    co_await engine::NextFrame();
    preloadFinish = true;
}

std::string SplashView::CatalogueUrl() {
    return Env::UpdataVersionUrl() + "Config/" + engine::Application::version() + ".json";
}

engine::Routine SplashView::loadGameConfig() {
    const std::string url = CatalogueUrl();
    Log().info("远程配置地址:{}", url);
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(kCatalogueTimeoutSeconds);
    request->Send();
    {
        auto done = engine::WaitUntil([request] { return request->isDone(); });
        co_await done;
    }
    if (!request->isNetworkError() && !request->isHttpError()) {
        const std::string text = request->text();
        GameData::Instance().BindData(&text);
    } else {
        Log().warning("the content catalogue could not be fetched: {}", request->errorMessage());
        GameData::Instance().BindData(nullptr);
    }
    configLoadFinish = true;
}

void SplashView::Unsubscribe() {
    if (auto* control = QorAppLaunchControl::Existing()) {
        if (loginSuccessToken) control->LoginSuccess.Unsubscribe(loginSuccessToken);
        if (loginFailedToken) control->LoginFailed.Unsubscribe(loginFailedToken);
    }
    if (auto* m = MonetizationAppsFlyerManager::Existing())
        if (conversionToken) m->UserAppsFlyerConversationDataChanged.Unsubscribe(conversionToken);
    loginSuccessToken = loginFailedToken = conversionToken = 0;
}

void SplashView::Close() {
    View::Close();
    GameSetup::releaseModePopupIDFA();
    engine::MessageBus::Unsubscribe("FinishAppLoading", this, &SplashView::OnComplete);
}

void SplashView::OnDestroy() {
    Unsubscribe();
    View::OnDestroy();
}

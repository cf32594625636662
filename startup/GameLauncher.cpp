/*
 * Starts the launch from the first scene: Awake publishes the component's flags and the screen
 * class in Global, and Start sets up the engine, the launch manager and the analytics sinks. From
 * there on the work is driven by messages on the bus, which also carries the pause and focus
 * changes to the rest of the game.
 */
#include "startup/GameLauncher.h"

#include "services/analytics/AppsFlyerEventLogger.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/FacebookEventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"
#include "foundation/ui/View.h"
#include "startup/GameManager.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"
#include "startup/SplashView.h"

void GameLauncher::Awake() {
    // The values set on the component in the content overwrite whatever Global held before.
    Global::SkipCutNail = SkipCutNail;
    Global::LoadLocalConfig = LoadLocalConfig;
    Global::IS_USEBUNDLES = LoadBundle;
    engine::DontDestroyOnLoad(gameObject());
    const auto kind = Global::ClassifyScreen(engine::Screen::width(), engine::Screen::height());
    // Both flags come from one classification, so they are never both true; any other kind leaves
    // both false.
    Global::IS_IPHONEX = kind == Global::ScreenKind::Tall;
    Global::IS_IPAD = kind == Global::ScreenKind::Tablet;
}

void GameLauncher::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetRunInBackground(false);
    engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Without a tween manager the capacity is simply left alone.
    if (auto* tweens = engine::TweenManager::Current()) tweens->SetCapacity(1000, 50);
    Global::InstallFoundationHooks();

    // Must come before the broadcast: this call subscribes the manager to "ShowAppLoading", and
    // without it the manager would not hear the message that shows the splash.
    GameManager::Instance()->InitGameManager();
    engine::MessageBus::Broadcast("ShowAppLoading");

    // These sinks join the shared EventLogger, to which GameSetup may add UmengEventLogger.
    EventLogger* fanOut = EventLogger::Instance();
    fanOut->AddEventLogger<AppsFlyerEventLogger>();
    fanOut->AddEventLogger<FacebookEventLogger>();
    fanOut->AddEventLogger<MediationEventLogger>();
}

void GameLauncher::OnApplicationPause(bool paused) {
    engine::MessageBus::Broadcast("OnApplicationPause", paused);
}

void GameLauncher::OnApplicationFocus(bool focused) {
    engine::MessageBus::Broadcast("OnApplicationFocus", focused);
}

void FrameRate::Start() {
    engine::Application::SetTargetFrameRate(60);
}

void RegisterStartupTypes() {
    // The strings are what content refers to, so renaming a C++ member must leave them as they
    // are.
    engine::TypeRegistry::Register<GameLauncher>("GameLauncher")
        .Base<engine::Behaviour>()
        .Field("SkipCutNail", &GameLauncher::SkipCutNail)
        .Field("LoadLocalConfig", &GameLauncher::LoadLocalConfig)
        .Field("LoadBundle", &GameLauncher::LoadBundle);
    engine::TypeRegistry::Register<FrameRate>("FrameRate").Base<engine::Behaviour>();
    engine::TypeRegistry::Register<SplashView>("SplashView").Base<View>();
    engine::TypeRegistry::Register<ReleaseModeTool>("ReleaseModeTool").Base<engine::Behaviour>();
}

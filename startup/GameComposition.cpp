/*
 * Wires the game together: it registers the types that are created by name, then fills the
 * function hooks through which lower parts call upper ones. ComposeGame does both in that order
 * and finally checks its own work against the table in Connections. The hooks are shared static
 * functions, so setting one again replaces its earlier target. A hook left empty is logged as an
 * error and does not stop the start.
 */
#include "startup/GameComposition.h"

#include <functional>
#include <utility>

#include "debug/DebugOptions.h"
#include "debug/QorClientDebug.h"
#include "debug/QorEventTest.h"
#include "engine/core/Log.h"
#include "engine/plugins/AdNetworkMediationSdk.h"
#include "engine/render/SortingLayer.h"
#include "foundation/FoundationSettings.h"
#include "foundation/FoundationTypes.h"
#include "foundation/SoundMgr.h"
#include "foundation/ui/FoundationUiSettings.h"
#include "game/data/GameDataTypes.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/play/process/ProcessTypes.h"
#include "game/play/screens/ScreensTypes.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/events/AnalyticsHooks.h"
#include "services/events/EventJavaClasses.h"
#include "startup/GameLauncher.h"
#include "startup/GameSetup.h"
#include "startup/SplashView.h"
#include "state/Global.h"

namespace {

// Every hook a lower part calls up through, by name; the game needs each one set.
template <class F>
std::pair<const char*, bool> Is(const char* name, const std::function<F>& hook) {
    // Only asks whether a target is set; the hook is not called.
    return {name, bool(hook)};
}

// Builds the table anew on each call, so the flags show the state of that moment. A new hook that
// the game needs has to be listed here too, or UnconnectedHooks cannot report it.
std::vector<std::pair<const char*, bool>> Connections() {
    using G = GameplayServices;
    using M = MonetizationAppsFlyer::MonetizationAppsFlyerManager;
    return {
        Is("GameplayServices::FinishFixNailAction", G::FinishFixNailAction),
        Is("GameplayServices::FinishPaperColorAction", G::FinishPaperColorAction),
        Is("GameplayServices::FinishSpongeColorAction", G::FinishSpongeColorAction),
        Is("GameplayServices::OnFinishBaseMap", G::OnFinishBaseMap),
        Is("GameplayServices::OnFinishMask", G::OnFinishMask),
        Is("GameplayServices::SecondFromStartGameToString", G::SecondFromStartGameToString),
        Is("SplashView::loadLobbyHook", SplashView::loadLobbyHook),
        Is("AdsSettings::skipAdSource", AdsSettings::skipAdSource),
        Is("AdsSettings::setAdInternalEventEnable", AdsSettings::setAdInternalEventEnable),
        Is("AdsSettings::configSdkVersion", AdsSettings::configSdkVersion),
        Is("AdsSettings::trackAdSdkLaunchEvent", AdsSettings::trackAdSdkLaunchEvent),
        Is("MonetizationAppsFlyerManager::CustomUserIdSource", M::CustomUserIdSource),
        Is("MonetizationAppsFlyerManager::AndroidIdSource", M::AndroidIdSource),
        Is("FoundationSettings::isPlaySoundSource", FoundationSettings::isPlaySoundSource),
        Is("FoundationUiSettings::isBannerActiveSource",
           FoundationUiSettings::isBannerActiveSource),
        Is("FoundationUiSettings::bannerHeightSource", FoundationUiSettings::bannerHeightSource),
        Is("FoundationUiSettings::isZhCNSource", FoundationUiSettings::isZhCNSource),
        Is("FoundationUiSettings::playButtonSound", FoundationUiSettings::playButtonSound),
    };
}

}  // namespace

// Keeps the order of the table, so the error lines come out in the same order on each run.
std::vector<std::string> UnconnectedHooks() {
    std::vector<std::string> missing;
    for (const auto& [name, set] : Connections())
        if (!set) missing.emplace_back(name);
    return missing;
}

void RegisterGameTypes() {
    // The sorting layers the templates name, in drawing order.
    engine::SortingLayer::SetLayers({"Default", "UI"});
    // Each part registers its own types under the names the content uses. A component missing from
    // its part's function cannot be created by name, even though the code compiles.
    RegisterFoundationTypes();
    RegisterGameDataTypes();
    RegisterNailSceneTypes();
    RegisterBrushToolTypes();
    RegisterNailFixingTypes();
    RegisterPaperToolTypes();
    RegisterGameplayTypes();
    RegisterScreensTypes();
    RegisterProcessTypes();
    RegisterAdsTypes();
    RegisterAnalyticsTypes();
    RegisterDecorTypes();
    RegisterDebugTypes();
    RegisterStartupTypes();
    // From here on the Java classes that the bridge code asks for by name are registered along
    // with the event test types.
    QorEventSystem::RegisterEventJavaClasses();
    RegisterBackendJavaClasses();
    QorEventSystem::RegisterQorEventTestTypes();
    engine::RegisterMediationSdkJavaClasses();
}

// Types come first, then the hooks, then the check. The lambdas look up their singletons when they
// are called, so composing does not itself create the lobby controller or the sound manager.
void ComposeGame() {
    RegisterGameTypes();
    InstallAnalyticsHooks();
    InstallGameplayServices();
    // The splash hands over to the lobby once the launch is through.
    SplashView::loadLobbyHook = [] { GameContoller::Instance().LoadLobby(); };
    // The debug options connect the switches they own (text language, ad skipping) as they are
    // made; the ad layer's reader is put back here too, so composing again restores it.
    DebugOptions::Current();
    // Asks the current options on each call, so a switch changed later takes effect without
    // composing again.
    AdsSettings::skipAdSource = [] { return DebugOptions::Current().SkipAdBoolean(); };
    FoundationUiSettings::playButtonSound = [] {
        // Without a live SoundMgr the button press stays silent instead of failing.
        if (SoundMgr* sound = SoundMgr::Instance.Get()) sound->PlayNormalButtom();
    };
    // GameLauncher::Start installs these once more, and GameSetup::StartSetup repeats
    // GameSetup::InstallHooks, so both functions must stay fit to run several times. Work that may
    // happen only once does not belong in them.
    Global::InstallFoundationHooks();
    GameSetup::InstallHooks();
    // Has to stay last: a hook installed below this loop would be reported as missing although it
    // is set a moment later.
    for (const std::string& name : UnconnectedHooks())
        engine::Log::Get("GameComposition").error("{} is not connected", name);
}

#include "startup/GameComposition.h"

#include "ads/AdsTypes.h"
#include "analytics/AnalyticsTypes.h"
#include "backend/BackendJavaClasses.h"
#include "data/GameDataTypes.h"
#include "debug/QorClientDebug.h"
#include "debug/QorEventTest.h"
#include "decor/DecorTypes.h"
#include "engine/plugins/AdNetworkMediationSdk.h"
#include "engine/render/SortingLayer.h"
#include "events/AnalyticsHooks.h"
#include "events/EventJavaClasses.h"
#include "foundation/FoundationTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/InstallGameplayServices.h"
#include "process/ProcessTypes.h"
#include "scene/NailSceneTypes.h"
#include "screens/InstallScreensServices.h"
#include "screens/ScreensTypes.h"
#include "startup/GameLauncher.h"
#include "startup/GameSetup.h"
#include "startup/Global.h"
#include "tools/BrushToolTypes.h"
#include "tools/NailFixingTypes.h"
#include "tools/PaperToolTypes.h"

void ComposeGame() {
    // The sorting layers the templates name, in drawing order.
    engine::SortingLayer::SetLayers({"Default", "UI"});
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
    QorEventSystem::RegisterEventJavaClasses();
    RegisterBackendJavaClasses();
    QorEventSystem::RegisterQorEventTestTypes();
    InstallAnalyticsHooks();
    InstallGameplayServices();
    InstallScreensServices();
    RegisterDecorTypes();
    InstallDecorHooks();
    RegisterDebugTypes();
    engine::RegisterMediationSdkJavaClasses();
    RegisterBackendJavaClasses();
    Global::InstallFoundationHooks();
    RegisterStartupTypes();
    GameSetup::InstallHooks();
}

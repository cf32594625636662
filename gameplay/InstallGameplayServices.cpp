/*
 * Fills the service hooks of the nail scene and the splash with calls into the game flow and the
 * global settings. The lambdas capture nothing and look up their singleton, game mode or config
 * value when called, so a setting changed after installation is still seen.
 */
#include "gameplay/InstallGameplayServices.h"

#include "gameplay/GameContoller.h"
#include "gameplay/ProcessSingleton.h"
#include "nail/GameplayServices.h"
#include "startup/Global.h"
#include "startup/SplashView.h"

void InstallGameplayServices() {
    GameplayServices::FinishFixNailAction = [] {
        ProcessSingleton::Instance().FinishFixNailAction();
    };
    GameplayServices::FinishPaperColorAction = [] {
        ProcessSingleton::Instance().FinishPaperColorAction();
    };
    GameplayServices::FinishSpongeColorAction = [] {
        ProcessSingleton::Instance().FinishSpongeColorAction();
    };
    GameplayServices::OnFinishBaseMap = [] { GameContoller::bookModeGame().OnFinishBaseMap(); };
    GameplayServices::OnFinishMask = [] { GameContoller::bookModeGame().OnFinishMask(); };
    GameplayServices::SecondFromStartGameToString = [](int interval) {
        return GameContoller::freeModeGame().SecondFromStartGameToString(interval);
    };
    GameplayServices::SkipCutNail = [] { return Global::SkipCutNail; };
    // A slot outside the configured list answers 1. With three entries, slot 2 reads the last one,
    // while slots 3 and -1 both give 1.
    GameplayServices::FreeModeIsFixNail = [](int slot) {
        const auto& v = Global::RemoteConfig().FreeModeIsFixNail;
        return slot >= 0 && size_t(slot) < v.size() ? int(v[size_t(slot)]) : 1;
    };
    GameplayServices::ShowFixFingerGuideRepeat = [] {
        return int(Global::RemoteConfig().ShowFixFingerGuideRepeat);
    };
    // This hook belongs to SplashView, not to GameplayServices, but is installed in the same pass.
    GameplayServices::ShowGraffitiSlider = [] { return Global::RemoteConfig().showGraffitiSlider; };
    // The splash hands over to the lobby once the launch is through.
    SplashView::loadLobbyHook = [] { GameContoller::Instance().LoadLobby(); };
}

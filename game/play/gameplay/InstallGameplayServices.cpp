/*
 * Fills the function slots of GameplayServices with lambdas that capture nothing and fetch the
 * router or the play-mode object at each call. Installing therefore touches neither of them, and
 * code that calls the slots needs no include of the game flow.
 */
#include "game/play/gameplay/InstallGameplayServices.h"

#include "game/nail/GameplayServices.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/ProcessSingleton.h"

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
}

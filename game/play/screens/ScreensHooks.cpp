#include "game/play/screens/ScreensHooks.h"

#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/Banner.h"
#include "services/analytics/EventLogger.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/screens/MainProxy.h"
#include "state/Global.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("ScreensHooks");
}

void Missing(const char* what) {
    log().error("{} is not installed; the call is dropped", what);
}

}  // namespace

namespace {
// The free-design step controller on the main root, which the button hub forwards the finish
// screen's claims to while the free-design game runs.
PorcessControllerFreeMode* FreeController() {
    MainProxy* m = MainProxy::Instance.Get();
    engine::GameObject* go = m ? m->PorcessControllerFreeMode.Get() : nullptr;
    return go ? go->GetComponent<PorcessControllerFreeMode>() : nullptr;
}
}  // namespace

void ScreensHooks::StartFreeModeGame() {
    if (startFreeModeGame) return startFreeModeGame();
    GameContoller::freeModeGame().Start();
}
void ScreensHooks::StartBookModeGame() {
    if (startBookModeGame) return startBookModeGame();
    GameContoller::bookModeGame().Start();
}
// The claims go through the button hub, which knows which game (free or guided) is ending.
void ScreensHooks::FreeModeFinishViewClamBtnAction() {
    if (freeModeFinishViewClamBtnAction) return freeModeFinishViewClamBtnAction();
    if (CanvasScript* hub = CanvasScript::Existing()) return hub->FreeModeFinishViewClamBtnAction();
    if (PorcessControllerFreeMode* c = FreeController()) return c->FinishViewClamBtnAction();
    Missing("freeModeFinishViewClamBtnAction");
}
void ScreensHooks::FreeModeFinishViewNoThanksBtnAction() {
    if (freeModeFinishViewNoThanksBtnAction) return freeModeFinishViewNoThanksBtnAction();
    if (CanvasScript* hub = CanvasScript::Existing())
        return hub->FreeModeFinishViewNoThanksBtnAction();
    if (PorcessControllerFreeMode* c = FreeController()) return c->FinishViewNoThanksBtnAction();
    Missing("freeModeFinishViewNoThanksBtnAction");
}
void ScreensHooks::SelectPattenTypeNum(int typeNum) {
    if (selectPattenTypeNum) return selectPattenTypeNum(typeNum);
    if (auto* v = ViewController::GetView<FreeModeView>("FreeModeView"))
        return v->SelectPattenTypeNum(typeNum);
    Missing("selectPattenTypeNum (no free-design screen)");
}
std::shared_ptr<engine::Texture2D> ScreensHooks::GetPosTex(int finger) {
    if (getPosTex) return getPosTex(finger);
    return GameContoller::freeModeGame().GetPosTex(finger);
}
std::shared_ptr<GameData::BaseRes> ScreensHooks::CurrentPose() {
    return currentPose ? currentPose() : GameContoller::freeModeGame().currentPose;
}
std::shared_ptr<GameData::BaseRes> ScreensHooks::CurrentPoseBackground() {
    return currentPoseBackground ? currentPoseBackground()
                                 : GameContoller::freeModeGame().currentPoseBackground;
}
std::shared_ptr<GameData::Nail> ScreensHooks::CurrentNail() {
    return currentNail ? currentNail() : GameContoller::freeModeGame().currentNail;
}
std::shared_ptr<GameData::Ring> ScreensHooks::CurrentRing() {
    return currentRing ? currentRing() : GameContoller::freeModeGame().currentRing;
}
void ScreensHooks::AddUnlockedRes(std::shared_ptr<GameData::BaseRes> res) {
    if (addUnlockedRes) return addUnlockedRes(std::move(res));
    GameContoller::freeModeGame().baseResList.push_back(std::move(res));
}

std::string ScreensHooks::GetSimpleNumber(int number) {
    return Global::GetSimpleNumber(number);
}
bool ScreensHooks::IsIpad() {
    return Global::IS_IPAD;
}

void ScreensHooks::StartPlayRewarded(CommonEnum::REWARDED_PLACE place,
                                     std::function<void(bool)> completion) {
    if (startPlayRewarded) return startPlayRewarded(place, std::move(completion));
    AdsPlayController::Instance().StartPlayRewarded(place, std::move(completion));
}

int ScreensHooks::BaseRewardMoney() {
    return baseRewardMoney ? baseRewardMoney() : Global::RemoteConfig().BaseRewardMoney();
}

void ScreensHooks::ShowBanner() {
    if (showBanner) return showBanner();
    AdsPlayController::Instance().ShowBanner();
    if (Banner* b = Banner::Instance()) b->Show();
}

bool ScreensHooks::ShowRewardedPrompt() {
    const auto& config = Global::RemoteConfig();
    return AdsSettings::IsReleaseMode() ? config.releaseModeShowRewardedPrompt
                                        : config.showRewardedPrompt;
}

void ScreensHooks::PostEvent(const std::string& name, EventParams params) {
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name, params = std::move(params)] {
            if (logEvent) return logEvent(name, params);
            EventLogger::Instance()->LogEvent(name, params.empty() ? nullptr : &params);
        },
        true);
}

void ScreensHooks::ResetForTests() {
    startFreeModeGame = nullptr;
    startBookModeGame = nullptr;
    freeModeFinishViewClamBtnAction = nullptr;
    freeModeFinishViewNoThanksBtnAction = nullptr;
    selectPattenTypeNum = nullptr;
    getPosTex = nullptr;
    currentPose = nullptr;
    currentPoseBackground = nullptr;
    currentNail = nullptr;
    currentRing = nullptr;
    addUnlockedRes = nullptr;
    startPlayRewarded = nullptr;
    baseRewardMoney = nullptr;
    showBanner = nullptr;
    logEvent = nullptr;
}

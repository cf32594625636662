/*
 * Passes requests from the screens to whichever receiver is present. The claims and the pattern
 * choice try their targets in a fixed order, stop at the first one found and log an error when
 * there is none. Rewarded ads go to the hook or else to the ad controller, and analytics events
 * are queued on the main-thread dispatcher.
 */
#include "game/play/screens/ScreensHooks.h"

#include "engine/core/Log.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/screens/MainProxy.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventLogger.h"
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
    // A missing proxy, step object or component all give null, so callers must check the result.
    MainProxy* m = MainProxy::Instance.Get();
    engine::GameObject* go = m ? m->PorcessControllerFreeMode.Get() : nullptr;
    return go ? go->GetComponent<PorcessControllerFreeMode>() : nullptr;
}
}  // namespace

// The claims go through the button hub, which knows which game (free or guided) is ending.
void ScreensHooks::FreeModeFinishViewClamBtnAction() {
    // Returning here matters: the claim reaches one receiver, and the step controller is asked
    // only when no hub exists.
    if (CanvasScript* hub = CanvasScript::Existing()) return hub->FreeModeFinishViewClamBtnAction();
    if (PorcessControllerFreeMode* c = FreeController()) return c->FinishViewClamBtnAction();
    log().error("no button hub or free-design step controller takes the finish screen's claim");
}
void ScreensHooks::FreeModeFinishViewNoThanksBtnAction() {
    if (CanvasScript* hub = CanvasScript::Existing())
        return hub->FreeModeFinishViewNoThanksBtnAction();
    if (PorcessControllerFreeMode* c = FreeController()) return c->FinishViewNoThanksBtnAction();
    log().error("no button hub or free-design step controller takes the finish screen's claim");
}
void ScreensHooks::SelectPattenTypeNum(int typeNum) {
    // An installed hook wins even when the view is open, which lets a test intercept the choice.
    if (selectPattenTypeNum) return selectPattenTypeNum(typeNum);
    if (auto* v = ViewController::GetView<FreeModeView>("FreeModeView"))
        return v->SelectPattenTypeNum(typeNum);
    Missing("selectPattenTypeNum (no free-design screen)");
}
void ScreensHooks::StartPlayRewarded(CommonEnum::REWARDED_PLACE place,
                                     std::function<void(bool)> completion) {
    // Both branches move the completion, so the return also keeps a moved-from function from being
    // passed on.
    if (startPlayRewarded) return startPlayRewarded(place, std::move(completion));
    AdsPlayController::Instance().StartPlayRewarded(place, std::move(completion));
}

bool ScreensHooks::ShowRewardedPrompt() {
    // Read at each call, so this function caches no earlier switch value.
    const auto& config = Global::RemoteConfig();
    return AdsSettings::IsReleaseMode() ? config.releaseModeShowRewardedPrompt
                                        : config.showRewardedPrompt;
}

void ScreensHooks::PostEvent(const std::string& name, EventParams params) {
    // Name and parameters are captured by value, because the lambda runs later, when the caller's
    // objects may be gone.
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name, params = std::move(params)] {
            // Empty parameters are sent as null; otherwise the pointer refers to the lambda's own
            // copy and must not be kept after the lambda is destroyed.
            EventLogger::Instance()->LogEvent(name, params.empty() ? nullptr : &params);
        },
        true);
}

void ScreensHooks::ResetForTests() {
    selectPattenTypeNum = nullptr;
    startPlayRewarded = nullptr;
}

/*
 * Gives the screens one place to call into the game flow, the ads and the analytics through
 * replaceable hooks. Each hooked call tries its hook first. Without one, flow actions log an error
 * and are dropped, queries for objects answer null, and the calls with a workable default use that
 * instead. Events take a longer path: they are queued on the main-thread dispatcher, and their
 * hook is chosen only when the queue runs.
 */
#include "screens/ScreensHooks.h"

#include "ads/AdsPlayController.h"
#include "ads/AdsSettings.h"
#include "ads/Banner.h"
#include "analytics/EventLogger.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "startup/Global.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("ScreensHooks");
}

// The name passed in is the hook's field name, so the log line says which hook has to be
// installed.
void Missing(const char* what) {
    log().error("{} is not installed; the call is dropped", what);
}

// R is deduced from the hook and must be constructible from nullptr, as the shared pointers used
// here are. A query that returns a plain number or a bool needs its own fallback.
template <class R>
R Answer(const std::function<R()>& hook, const char* what) {
    if (hook) return hook();
    Missing(what);
    return nullptr;
}

}  // namespace

void ScreensHooks::StartFreeModeGame() {
    startFreeModeGame ? startFreeModeGame() : Missing("startFreeModeGame");
}
void ScreensHooks::StartBookModeGame() {
    startBookModeGame ? startBookModeGame() : Missing("startBookModeGame");
}
void ScreensHooks::FreeModeFinishViewClamBtnAction() {
    freeModeFinishViewClamBtnAction ? freeModeFinishViewClamBtnAction()
                                    : Missing("freeModeFinishViewClamBtnAction");
}
void ScreensHooks::FreeModeFinishViewNoThanksBtnAction() {
    freeModeFinishViewNoThanksBtnAction ? freeModeFinishViewNoThanksBtnAction()
                                        : Missing("freeModeFinishViewNoThanksBtnAction");
}
void ScreensHooks::SelectPattenTypeNum(int typeNum) {
    selectPattenTypeNum ? selectPattenTypeNum(typeNum) : Missing("selectPattenTypeNum");
}
// Spelled out because Answer takes only hooks without arguments; the result is the same, an error
// in the log and a null texture.
std::shared_ptr<engine::Texture2D> ScreensHooks::GetPosTex(int finger) {
    if (getPosTex) return getPosTex(finger);
    Missing("getPosTex");
    return nullptr;
}
// Callers must be ready for null from this and the three queries below when no hook is installed.
std::shared_ptr<GameData::BaseRes> ScreensHooks::CurrentPose() {
    return Answer(currentPose, "currentPose");
}
std::shared_ptr<GameData::BaseRes> ScreensHooks::CurrentPoseBackground() {
    return Answer(currentPoseBackground, "currentPoseBackground");
}
std::shared_ptr<GameData::Nail> ScreensHooks::CurrentNail() {
    return Answer(currentNail, "currentNail");
}
std::shared_ptr<GameData::Ring> ScreensHooks::CurrentRing() {
    return Answer(currentRing, "currentRing");
}
void ScreensHooks::AddUnlockedRes(std::shared_ptr<GameData::BaseRes> res) {
    addUnlockedRes ? addUnlockedRes(std::move(res)) : Missing("addUnlockedRes");
}

// The fallback prints the plain digits, so 1500 becomes "1500". This default is a normal answer,
// so nothing is logged.
std::string ScreensHooks::GetSimpleNumber(int number) {
    return getSimpleNumber ? getSimpleNumber(number) : std::to_string(number);
}
bool ScreensHooks::IsIpad() {
    return isIpad ? isIpad() : false;
}

void ScreensHooks::StartPlayRewarded(CommonEnum::REWARDED_PLACE place,
                                     std::function<void(bool)> completion) {
    // The return matters: the completion has been moved into the hook, and going on would also
    // start a second ad with an emptied completion.
    if (startPlayRewarded) return startPlayRewarded(place, std::move(completion));
    AdsPlayController::Instance().StartPlayRewarded(place, std::move(completion));
}

int ScreensHooks::BaseRewardMoney() {
    return baseRewardMoney ? baseRewardMoney() : Global::RemoteConfig().BaseRewardMoney();
}

void ScreensHooks::ShowBanner() {
    // The hook replaces both steps below: asking the ad controller for the banner and showing the
    // banner view, which may not exist yet.
    if (showBanner) return showBanner();
    AdsPlayController::Instance().ShowBanner();
    if (Banner* b = Banner::Instance()) b->Show();
}

// Has no hook; the remote config holds a separate switch for release mode, and only the one for
// the current mode is read.
bool ScreensHooks::ShowRewardedPrompt() {
    const auto& config = Global::RemoteConfig();
    return AdsSettings::IsReleaseMode() ? config.releaseModeShowRewardedPrompt
                                        : config.showRewardedPrompt;
}

// The name and parameters are stored in the queued function itself, because it can run after the
// caller's own variables are gone.
void ScreensHooks::PostEvent(const std::string& name, EventParams params) {
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name, params = std::move(params)] {
            // The hook is read when the queued function runs, not when the event is posted, so an
            // event still queued while the hook is replaced goes to the new one.
            if (logEvent) return logEvent(name, params);
            // An event without parameters passes null rather than a pointer to an empty set.
            EventLogger::Instance()->LogEvent(name, params.empty() ? nullptr : &params);
        },
        true);
}

// A new hook must be cleared here too, or it would carry over from one test to the next.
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
    getSimpleNumber = nullptr;
    isIpad = nullptr;
    startPlayRewarded = nullptr;
    baseRewardMoney = nullptr;
    showBanner = nullptr;
    logEvent = nullptr;
}

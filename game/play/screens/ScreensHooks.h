#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/analytics/EventParams.h"
#include "game/data/GameData.h"
#include "foundation/CommonEnum.h"

namespace engine {
class Texture2D;
}

// What the screens call in the game flow and the free-design screen. An empty hook takes the
// direct path (GameContoller, FreeModeView, the free-design step controller on MainProxy); a hook
// set by a test or by a part that stands between (the button hub `CanvasScript` forwards the
// finish screen's claims) replaces it. The last group are seams over services that exist
// already (ads, remote switches, analytics, start-up's number format). Main thread.
struct ScreensHooks {
    // `GameContoller.freeModeGame`'s Start: the free-design game from the lobby.
    static inline std::function<void()> startFreeModeGame;
    // `GameContoller.bookModeGame`'s Start: the guided game from the nail book.
    static inline std::function<void()> startBookModeGame;
    // `CanvasScript.FreeModeFinishViewClamBtnAction` / `...NoThanksBtnAction`: the finish screen's
    // claims, after which the game goes back to the lobby. Empty: straight to the free-design
    // step controller.
    static inline std::function<void()> freeModeFinishViewClamBtnAction;
    static inline std::function<void()> freeModeFinishViewNoThanksBtnAction;
    // `FreeModeView.SelectPattenTypeNum`: the pattern mode at this position of the catalogue.
    static inline std::function<void(int)> selectPattenTypeNum;
    // `GameContoller.FreeModeGame.GetPosTex`: the picture of a finished finger, or null.
    static inline std::function<std::shared_ptr<engine::Texture2D>(int)> getPosTex;
    // The free-design game's final choices: `currentPose`, `currentPoseBackground`,
    // `currentNail`, `currentRing` (null when not chosen).
    static inline std::function<std::shared_ptr<GameData::BaseRes>()> currentPose;
    static inline std::function<std::shared_ptr<GameData::BaseRes>()> currentPoseBackground;
    static inline std::function<std::shared_ptr<GameData::Nail>()> currentNail;
    static inline std::function<std::shared_ptr<GameData::Ring>()> currentRing;
    // Appends to `GameContoller.FreeModeGame.baseResList` (items unlocked by video this step).
    static inline std::function<void(std::shared_ptr<GameData::BaseRes>)> addUnlockedRes;

    // Seams. Empty: `AdsPlayController.StartPlayRewarded`, `Global.RemoteConfig.BaseRewardMoney`,
    // `AdsPlayController.ShowBanner` + `Banner.Show`, `EventLogger.LogEvent`.
    static inline std::function<void(CommonEnum::REWARDED_PLACE, std::function<void(bool)>)>
        startPlayRewarded;
    static inline std::function<int()> baseRewardMoney;
    static inline std::function<void()> showBanner;
    static inline std::function<void(const std::string&, const EventParams&)> logEvent;

    // Calls through the hooks (logged when neither a hook nor the direct path is there).
    static void StartFreeModeGame();
    static void StartBookModeGame();
    static void FreeModeFinishViewClamBtnAction();
    static void FreeModeFinishViewNoThanksBtnAction();
    static void SelectPattenTypeNum(int typeNum);
    static std::shared_ptr<engine::Texture2D> GetPosTex(int finger);
    static std::shared_ptr<GameData::BaseRes> CurrentPose();
    static std::shared_ptr<GameData::BaseRes> CurrentPoseBackground();
    static std::shared_ptr<GameData::Nail> CurrentNail();
    static std::shared_ptr<GameData::Ring> CurrentRing();
    static void AddUnlockedRes(std::shared_ptr<GameData::BaseRes> res);
    // `Global.GetSimpleNumber` (coin counts as "1.50K") and `Global.IS_IPAD`.
    static std::string GetSimpleNumber(int number);
    static bool IsIpad();
    static void StartPlayRewarded(CommonEnum::REWARDED_PLACE place,
                                  std::function<void(bool)> completion);
    static int BaseRewardMoney();
    static void ShowBanner();
    // The prompt switch before a rewarded unlock: `releaseModeShowRewardedPrompt` in review mode,
    // else `showRewardedPrompt`.
    static bool ShowRewardedPrompt();
    // Posts the event to the dispatcher's delayed lane, where it goes to the analytics fan-out.
    static void PostEvent(const std::string& name, EventParams params = {});

    // Every hook back to empty (tests).
    static void ResetForTests();
};

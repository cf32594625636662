#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/CommonEnum.h"
#include "services/analytics/EventParams.h"

// What the screens ask of parts that stand between them and their target: the finish screen's
// claims go through the button hub `CanvasScript` (which knows whether a free or a guided game is
// ending), the pattern choice goes to `FreeModeView`; and a seam over the ad policy that
// tests replace. An empty hook takes the direct path. Main thread.
struct ScreensHooks {
    // `FreeModeView.SelectPattenTypeNum`: the pattern mode at this position of the catalogue.
    static inline std::function<void(int)> selectPattenTypeNum;

    // Seam over the ad policy. Empty: `AdsPlayController.StartPlayRewarded`.
    static inline std::function<void(CommonEnum::REWARDED_PLACE, std::function<void(bool)>)>
        startPlayRewarded;

    // The finish screen's claims, after which the game goes back to the lobby: through the
    // button hub (`CanvasScript.FreeModeFinishViewClamBtnAction` / `...NoThanksBtnAction`), else
    // straight to the free-design step controller; logged when there is neither.
    static void FreeModeFinishViewClamBtnAction();
    static void FreeModeFinishViewNoThanksBtnAction();
    // Calls through the hooks (logged when neither a hook nor the direct path is there).
    static void SelectPattenTypeNum(int typeNum);
    static void StartPlayRewarded(CommonEnum::REWARDED_PLACE place,
                                  std::function<void(bool)> completion);
    // The prompt switch before a rewarded unlock: `releaseModeShowRewardedPrompt` in review mode,
    // else `showRewardedPrompt`.
    static bool ShowRewardedPrompt();
    // Posts the event to the dispatcher's delayed lane, from where it goes to the analytics
    // fan-out.
    static void PostEvent(const std::string& name, EventParams params = {});

    // Every hook back to empty (tests).
    static void ResetForTests();
};

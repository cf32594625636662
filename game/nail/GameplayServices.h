#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/nail/LogEventParams.h"

// What the nail scene and its tools ask of the game above them: the game flow, its screens and
// step controllers (which create the tools), the launch-wide state, the remote switches and the
// analytics. Those live in libraries above this one, so they reach the tools through this header:
// the screens and step controllers implement the interfaces, and the layers above install the
// hooks when the game starts. An unset hook answers the safe default and does nothing.

// The free-design screen as the brushes drive it. `FreeModeView` implements it; tools find it
// with `ViewController::GetView<View>("FreeModeView")` and a `dynamic_cast` to this interface.
class IFreeModeView {
public:
    virtual ~IFreeModeView() = default;
    virtual void ShowNext() = 0;
    virtual void hideNext() = 0;
    virtual void ShowUndoBtn() = 0;
    virtual void UnLoadBaseMapSelectWidget() = 0;
};

// A step controller (`PorcessController` of the guided game, `PorcessControllerFreeMode` of the
// free-design game) as the hand and the tools see it on the component of a referenced object:
// `obj->GetComponent<IPorcessController>()`.
class IPorcessController {
public:
    virtual ~IPorcessController() = default;
    // The finger being designed, 0 little finger to 4 thumb.
    virtual int GetCurrentFingerNumber() const = 0;
    // True when every finger has a saved record (free design); the guided one answers false.
    virtual bool GetIsFinishAllFinger() const { return false; }
    virtual bool IsFreeMode() const = 0;
    virtual void FinishModelAnimation() = 0;
    virtual void FinishCurrentFingerAnimationAction() = 0;
    // Free design only: picks the bare-nail model of the current finger.
    virtual void UpdateNakedNailObjectAction() {}
    virtual void FinishSpongePaintingAction() = 0;
    virtual void FinishSvgShapePaintingAction() = 0;
};

struct GameplayServices {
    // ProcessSingleton: routes a tool's end to the step controller of the active mode.
    static inline std::function<void()> FinishFixNailAction;
    static inline std::function<void()> FinishPaperColorAction;
    static inline std::function<void()> FinishSpongeColorAction;

    // GameContoller.bookModeGame: the guided game's next step, when no free-design screen is open.
    static inline std::function<void()> OnFinishBaseMap;
    static inline std::function<void()> OnFinishMask;
    // GameContoller.freeModeGame.SecondFromStartGameToString(timeInterval).
    static inline std::function<std::string(int)> SecondFromStartGameToString;

    // Launch-wide state and remote switches (`Global`, `Global.RemoteConfig`).
    // `Global.SkipCutNail`: free design skips cutting and filing.
    static inline std::function<bool()> SkipCutNail;
    // `FreeModeIsFixNail[slot]`: non-zero when the finger at that slot of the order is fixed.
    static inline std::function<int(int)> FreeModeIsFixNail;
    // `ShowFixFingerGuideRepeat`: 1 opens the fixing guide at every fixing.
    static inline std::function<int()> ShowFixFingerGuideRepeat;
    // `showGraffitiSlider`.
    static inline std::function<bool()> ShowGraffitiSlider;

    // EventLogger.LogEvent(name, parameters, onceKey); an empty onceKey means none.
    static inline std::function<void(const std::string&, const LogEventParams&, const std::string&)>
        LogEvent;

    // Readers with the defaults the game starts with.
    static bool IsSkipCutNail() { return SkipCutNail ? SkipCutNail() : false; }
    static int IsFixNail(int slot) { return FreeModeIsFixNail ? FreeModeIsFixNail(slot) : 1; }
    static int FixFingerGuideRepeat() {
        return ShowFixFingerGuideRepeat ? ShowFixFingerGuideRepeat() : 1;
    }
    static bool IsShowGraffitiSlider() { return ShowGraffitiSlider ? ShowGraffitiSlider() : true; }

    // Calls a hook when it is set.
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }

    // Clears every hook (tests).
    static void ResetForTests() {
        FinishFixNailAction = {};
        FinishPaperColorAction = {};
        FinishSpongeColorAction = {};
        OnFinishBaseMap = {};
        OnFinishMask = {};
        SecondFromStartGameToString = {};
        SkipCutNail = {};
        FreeModeIsFixNail = {};
        ShowFixFingerGuideRepeat = {};
        ShowGraffitiSlider = {};
        LogEvent = {};
    }
};

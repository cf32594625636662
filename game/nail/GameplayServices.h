#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/nail/LogEventParams.h"

// What the nail scene and its tools ask of the game above them: the game flow, its screens and
// step controllers (which create the tools). Those live in the library above this one, so they
// reach the tools through this header: the screens and step controllers implement the
// interfaces, and the composition root installs the hooks when the game starts. The launch-wide
// state, the remote switches and the analytics sit below and are called directly.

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
    }
};

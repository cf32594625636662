#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What the guided step controller and the button hub need from game parts that are built beside
// them (the game flow's free-design state, the free-design screen, the sticker layer, the step
// router). Their owners install these when the game starts; an unset hook does nothing and the
// caller goes on with its safe default.
struct ProcessHooks {
    // ProcessSingleton: processController = this object, isFreeModel = false (the guided
    // controller starts).
    static inline std::function<void(engine::GameObject*)> RouteToGuided;
    // GameContoller.FreeModeGame.StartFixFingerAction: starts the fix-finger timer.
    static inline std::function<void()> StartFixFingerAction;
    // GameContoller.FreeModeGame.EndFixFingerTimeString(k): time bucket since that timer.
    static inline std::function<std::string(int)> EndFixFingerTimeString;
    // GameContoller.FreeModeGame.RecordFingeTex(finger): the finger's picture for the poses.
    static inline std::function<void(int)> RecordFingeTex;
    // The free-design controller's nakedNailObject (the bare nail the nail book starts on).
    static inline std::function<engine::GameObject*()> FreeModeNakedNailObject;

    // The open "FreeModeView" (callers check that it is open first).
    static inline std::function<void()> FreeModeViewShowScreenShotBtn;
    // Sets its Step and shows its next-finger button for `finger`.
    static inline std::function<void(int step, int finger)> FreeModeViewShowNextFingerBtn;
    static inline std::function<void()> FreeModeViewLoadStickerWidget;
    static inline std::function<void()> FreeModeViewShowSlider;

    // StickerProxy on a freshly made sticker layer: hand it the plate, the step controller and
    // the plate number, then Init. False when the object carries no sticker layer.
    static inline std::function<bool(engine::GameObject* proxy, engine::GameObject* plate,
                                     engine::GameObject* process, int plateNum)>
        InitStickerProxy;
    // StickerProxy.ChangeTex(name) on that layer.
    static inline std::function<void(engine::GameObject* proxy, const std::string& name)>
        StickerChangeTex;

    static void ResetForTests() {
        RouteToGuided = {};
        StartFixFingerAction = {};
        EndFixFingerTimeString = {};
        RecordFingeTex = {};
        FreeModeNakedNailObject = {};
        FreeModeViewShowScreenShotBtn = {};
        FreeModeViewShowNextFingerBtn = {};
        FreeModeViewLoadStickerWidget = {};
        FreeModeViewShowSlider = {};
        InitStickerProxy = {};
        StickerChangeTex = {};
    }
};

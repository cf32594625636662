#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BigStepModel.h"
#include "data/DecorationSaveData.h"
#include "data/GameData.h"

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine

// Operations of game parts that are not built yet (the process screen's button hub, the lobby
// and main scene proxies, the screenshot rig, the pickers, the sticker and decoration layers, the
// review-mode detector). The game flow calls them through these hooks; the part that provides an
// operation installs its hook. An unset hook does nothing and answers the safe default, and where
// a sensible direct path exists (the button hub forwarding to the free-design step controller)
// the caller takes it instead.
struct GameplayHooks {
    // CanvasScript (process button hub).
    static inline std::function<void()> StartButtonAction;
    static inline std::function<void(const BigStepModel&)> ShowScrollViewWithBigStepModel;
    static inline std::function<void()> HideBottomScrollView;
    static inline std::function<void(int)> ShowBottomStepEntry;

    // MainProxy / LobbyProxy (lobby and main scene).
    static inline std::function<void()> ResetFakeBG;
    static inline std::function<void()> LobbyShow;
    static inline std::function<void(const std::string&, std::function<void()>)> LobbyLoadMoveIn;
    // MainView.ShowStartBtn.
    static inline std::function<void()> MainViewShowStartBtn;
    // Forces a collection and unloads assets nothing references.
    static inline std::function<void()> UnloadUnusedAssets;

    // ScreenShotProxy.GetDecorationTex(finger): the 512 x 1024 preview of one finger.
    static inline std::function<std::shared_ptr<engine::Texture2D>(int)> GetDecorationTex;

    // ReleaseModeTool.IsReleaseMode(): review mode.
    static inline std::function<bool()> IsReleaseMode;

    // Pickers of the free-design screen, by widget name ("CommonSelectWidget",
    // "BaseMapSelectWidget", "SpongeSelectWidget", "SquareSelectWidget", "PoseSelectWidget"):
    // show with title, items, choice callback and the auto-select-first flag; unload (hide).
    using ResPtr = std::shared_ptr<GameData::BaseRes>;
    using PickCallback = std::function<void(ResPtr)>;
    static inline std::function<void(const std::string&, const std::string&,
                                     const std::vector<ResPtr>&, PickCallback, bool)>
        ShowPicker;
    static inline std::function<void(const std::string&)> UnloadPicker;
    // Other widgets of the screen by name ("SelectStickerWidget", "StickerWidget",
    // "SelectDecorationWidget", "DecorationWidget", "ScreenShotWidget", "PoserWidget").
    static inline std::function<void(const std::string&, bool)> SetWidgetLoaded;

    // StickerProxy / DecorationProxy: the layer on the current nail takes a texture name.
    static inline std::function<void(const std::string&)> StickerChangeTex;
    static inline std::function<void(const std::string&)> DecorationChangeTex;

    // The decoration object's restoring constructor: one saved decoration under the root.
    static inline std::function<void(engine::Transform*, const DecorationSaveData&)>
        RestoreDecoration;

    static bool ReleaseMode() { return IsReleaseMode ? IsReleaseMode() : false; }

    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }

    static void ResetForTests() {
        StartButtonAction = {};
        ShowScrollViewWithBigStepModel = {};
        HideBottomScrollView = {};
        ShowBottomStepEntry = {};
        ResetFakeBG = {};
        MainViewShowStartBtn = {};
        RestoreDecoration = {};
        LobbyShow = {};
        LobbyLoadMoveIn = {};
        UnloadUnusedAssets = {};
        GetDecorationTex = {};
        IsReleaseMode = {};
        ShowPicker = {};
        UnloadPicker = {};
        SetWidgetLoaded = {};
        StickerChangeTex = {};
        DecorationChangeTex = {};
    }
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameData.h"

// The free-design screen's widgets, reached by name: the pickers and the step frames are made
// from templates by the screens and decoration layers, which the composition connects here once
// (ComposeGame checks that each is set). Tests may put their own pickers in.
struct GameplayHooks {
    // Pickers of the free-design screen, by widget name ("CommonSelectWidget",
    // "BaseMapSelectWidget", "SpongeSelectWidget", "SquareSelectWidget", "PoseSelectWidget",
    // "SelectStickerWidget", "SelectDecorationWidget"): show with title, items, choice callback
    // and the auto-select-first flag; unload (hide).
    using ResPtr = std::shared_ptr<GameData::BaseRes>;
    using PickCallback = std::function<void(ResPtr)>;
    static inline std::function<void(const std::string&, const std::string&,
                                     const std::vector<ResPtr>&, PickCallback, bool)>
        ShowPicker;
    static inline std::function<void(const std::string&)> UnloadPicker;
    // Other widgets of the screen by name ("SelectStickerWidget", "StickerWidget",
    // "SelectDecorationWidget", "DecorationWidget", "ScreenShotWidget", "PoserWidget").
    static inline std::function<void(const std::string&, bool)> SetWidgetLoaded;

    // The sticker and decoration layers on the current nail take a texture name.
    static inline std::function<void(const std::string&)> StickerChangeTex;
    static inline std::function<void(const std::string&)> DecorationChangeTex;

    // Review mode: ReleaseModeTool.IsReleaseMode, unless a test puts its own answer in.
    static inline std::function<bool()> IsReleaseMode;
    static bool ReleaseMode();

    // Calls a hook; an unset one is logged with its name.
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook)
            hook(std::forward<A>(args)...);
        else
            Missing("a free-design screen widget hook");
    }
    static void Missing(const char* name);

    static void ResetForTests() {
        ShowPicker = {};
        UnloadPicker = {};
        SetWidgetLoaded = {};
        StickerChangeTex = {};
        DecorationChangeTex = {};
        IsReleaseMode = {};
    }
};

#pragma once

#include <functional>
#include <string_view>

// The launch-wide values the foundation reads but does not own. They belong to the start-up
// layer's `Global`, which sits above the foundation: `Global` names these very variables (its
// members are references to them) and installs the remote switch source when it is first used,
// so reading either side gives the same value. This is the one place where the foundation meets
// `Global`; keep new values here rather than reaching up.
struct FoundationSettings {
    // Base folder under which the asset store indexes assets (`Global::ASSET_BASE_PATH`).
    static constexpr std::string_view ASSET_BASE_PATH = "Assets/Bundle/";
    // Folder of the window manager's view templates (`Global::ASSET_VIEW_PATH`).
    static constexpr std::string_view ASSET_VIEW_PATH = "Main/Prefab/View/";

    // Whether assets come from packages (`Global::IS_USEBUNDLES`). Main thread.
    static inline bool IS_USEBUNDLES = false;

    // The remote switch "IsPlaySound" of the current remote configuration, read through what
    // `Global` installs; false (silent) until it has.
    static bool IsPlaySound() { return isPlaySoundSource ? isPlaySoundSource() : false; }
    static inline std::function<bool()> isPlaySoundSource;
};

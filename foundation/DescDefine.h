/*
 * Holds message texts as compile-time pointers to string literals, usable without an instance and
 * from static initialisers.
 */
#pragma once

// User-facing texts shared across subsystems (kept exactly as players see them).
class DescDefine {
public:
    static constexpr const char* hotUnpackStart = "开始解包资源";
    static constexpr const char* hotCheckServer = "";
    static constexpr const char* hotServerFail = "暂时连接不上版本服务器，请稍后重试";
    // The line break is part of the text, so it shows as two lines.
    static constexpr const char* videoNotAvailable =
        "The video is not avaiable,\nPlease try again later.";
    static constexpr const char* watchVideoToUnlockItem = "Watch a video to unlock item";
    static constexpr const char* artworkNotAvailable =
        "Unlock after finishing \nyour first design.";
    static constexpr const char* decorationsLimit = "Too many decorations added.";
};

#pragma once

// Names of the message-bus events shared across subsystems; each text equals its constant's name.
class EventsDefine {
public:
    static constexpr const char* OnApplicationPause = "OnApplicationPause";  // bool: paused
    static constexpr const char* OnApplicationFocus = "OnApplicationFocus";  // bool: focused
    static constexpr const char* ShowAppLoading = "ShowAppLoading";
    static constexpr const char* StartAppLoading = "StartAppLoading";
    static constexpr const char* FinishAppLoading = "FinishAppLoading";
    static constexpr const char* UpdateDownloadState = "UpdateDownloadState";  // update record
    static constexpr const char* FinishPreloadImage = "FinishPreloadImage";
    static constexpr const char* CoinsChange = "CoinsChange";
    static constexpr const char* UnlockPropAfterScroll = "UnlockPropAfterScroll";
    static constexpr const char* UnlockProp = "UnlockProp";
    static constexpr const char* SelectProp = "SelectProp";
    static constexpr const char* FillCountChange = "FillCountChange";
};

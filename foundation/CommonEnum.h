#pragma once

#include <string_view>

// The enumerations shared across subsystems. Member names are data: the ad layer sends a
// placement's name as the reason of its analytics events and start-up logs the A/B group's name,
// so each enumeration has a ToString giving the member name exactly as declared.
class CommonEnum {
public:
    enum class AB_MODE_TYPE { A = 0, B = 1 };
    enum class PRELOADING_TYPE { UI = 1, UI_ICON = 2, SOUND = 3, SHADER = 4 };
    enum class GAME_LOAD_TYPE { UI = 0, SHADER = 1, AUDIOCLIP = 2, MATERIAL = 3, UI_ICON = 4 };
    enum class GAME_TYPE { FREE = 0, AD = 1 };
    enum class INTERSTITIAL_PLACE { Unknow = 0, FinishCurrentFinger = 1, FinishSelectPose = 2 };
    enum class REWARDED_PLACE {
        Unknow = 0,
        ClickClamButton = 1,
        ClickPaperMaskType = 2,
        ClickSvgShapeType = 3,
        ClickGraffitiType = 4,
        ClickStickerType = 5,
        UnlockColor = 6,
        UnlockNozzle = 7,
        UnlockToy = 8,
        LevelReward = 9,
        ExchangeHearts = 10,
        GetKeys = 12,
        UnlockCell = 13,
        Keep = 14,
        RefreshMold = 15,
    };
    enum class DOWNLOAD_STATE { Idle = 0, Downloading = 1, Successed = 2, Failed = 3 };
    enum class STREAMINGASSETS_STATE {
        None = 0,
        StreamingAssetsChecking = 1,
        StreamingAssetsExist = 2,
        StreamingAssetsNotExist = 3,
    };

    // The member's name as declared; the empty text for a value outside the enumeration.
    static std::string_view ToString(AB_MODE_TYPE v);
    static std::string_view ToString(PRELOADING_TYPE v);
    static std::string_view ToString(GAME_LOAD_TYPE v);
    static std::string_view ToString(GAME_TYPE v);
    static std::string_view ToString(INTERSTITIAL_PLACE v);
    static std::string_view ToString(REWARDED_PLACE v);
    static std::string_view ToString(DOWNLOAD_STATE v);
    static std::string_view ToString(STREAMINGASSETS_STATE v);
};

/*
 * Turns members of eight enumerations into text, with overload resolution on the argument's type
 * choosing the function. Each function is a switch that returns a view of a string literal, so
 * nothing is allocated and the view stays valid for the whole run. The switches have no default
 * label, which lets a compiler that checks enum switches point out a member added without a case.
 * A value that matches no case drops to the return after the switch.
 */
#include "foundation/CommonEnum.h"

using E = CommonEnum;

std::string_view CommonEnum::ToString(AB_MODE_TYPE v) {
    switch (v) {
        case E::AB_MODE_TYPE::A:
            return "A";
        case E::AB_MODE_TYPE::B:
            return "B";
    }
    // Reached by a number cast to the type, for example 2. The view then has length 0 and a null
    // data(), so test empty() before handing data() to a C function.
    return {};
}

// Numbering starts at 1 here, so a zero-initialised value gives the empty text, not "UI".
std::string_view CommonEnum::ToString(PRELOADING_TYPE v) {
    switch (v) {
        case E::PRELOADING_TYPE::UI:
            return "UI";
        case E::PRELOADING_TYPE::UI_ICON:
            return "UI_ICON";
        case E::PRELOADING_TYPE::SOUND:
            return "SOUND";
        case E::PRELOADING_TYPE::SHADER:
            return "SHADER";
    }
    return {};
}

// Shares names with PRELOADING_TYPE but not numbers: UI_ICON is 2 there and 4 here, so casting one
// type to the other would turn UI_ICON into "AUDIOCLIP".
std::string_view CommonEnum::ToString(GAME_LOAD_TYPE v) {
    switch (v) {
        case E::GAME_LOAD_TYPE::UI:
            return "UI";
        case E::GAME_LOAD_TYPE::SHADER:
            return "SHADER";
        case E::GAME_LOAD_TYPE::AUDIOCLIP:
            return "AUDIOCLIP";
        case E::GAME_LOAD_TYPE::MATERIAL:
            return "MATERIAL";
        case E::GAME_LOAD_TYPE::UI_ICON:
            return "UI_ICON";
    }
    return {};
}

std::string_view CommonEnum::ToString(GAME_TYPE v) {
    switch (v) {
        case E::GAME_TYPE::FREE:
            return "FREE";
        case E::GAME_TYPE::AD:
            return "AD";
    }
    return {};
}

// Zero is a named member, so a zero-initialised value yields "Unknow" and not the empty text.
std::string_view CommonEnum::ToString(INTERSTITIAL_PLACE v) {
    switch (v) {
        case E::INTERSTITIAL_PLACE::Unknow:
            return "Unknow";
        case E::INTERSTITIAL_PLACE::FinishCurrentFinger:
            return "FinishCurrentFinger";
        case E::INTERSTITIAL_PLACE::FinishSelectPose:
            return "FinishSelectPose";
    }
    return {};
}

// The numbers skip 11, between ExchangeHearts (10) and GetKeys (12), so a cast 11 gives the empty
// text.
std::string_view CommonEnum::ToString(REWARDED_PLACE v) {
    switch (v) {
        case E::REWARDED_PLACE::Unknow:
            return "Unknow";
        case E::REWARDED_PLACE::ClickClamButton:
            return "ClickClamButton";
        case E::REWARDED_PLACE::ClickPaperMaskType:
            return "ClickPaperMaskType";
        case E::REWARDED_PLACE::ClickSvgShapeType:
            return "ClickSvgShapeType";
        case E::REWARDED_PLACE::ClickGraffitiType:
            return "ClickGraffitiType";
        case E::REWARDED_PLACE::ClickStickerType:
            return "ClickStickerType";
        case E::REWARDED_PLACE::UnlockColor:
            return "UnlockColor";
        case E::REWARDED_PLACE::UnlockNozzle:
            return "UnlockNozzle";
        case E::REWARDED_PLACE::UnlockToy:
            return "UnlockToy";
        case E::REWARDED_PLACE::LevelReward:
            return "LevelReward";
        case E::REWARDED_PLACE::ExchangeHearts:
            return "ExchangeHearts";
        case E::REWARDED_PLACE::GetKeys:
            return "GetKeys";
        case E::REWARDED_PLACE::UnlockCell:
            return "UnlockCell";
        case E::REWARDED_PLACE::Keep:
            return "Keep";
        case E::REWARDED_PLACE::RefreshMold:
            return "RefreshMold";
    }
    return {};
}

std::string_view CommonEnum::ToString(DOWNLOAD_STATE v) {
    switch (v) {
        case E::DOWNLOAD_STATE::Idle:
            return "Idle";
        case E::DOWNLOAD_STATE::Downloading:
            return "Downloading";
        case E::DOWNLOAD_STATE::Successed:
            return "Successed";
        case E::DOWNLOAD_STATE::Failed:
            return "Failed";
    }
    return {};
}

std::string_view CommonEnum::ToString(STREAMINGASSETS_STATE v) {
    switch (v) {
        case E::STREAMINGASSETS_STATE::None:
            return "None";
        case E::STREAMINGASSETS_STATE::StreamingAssetsChecking:
            return "StreamingAssetsChecking";
        case E::STREAMINGASSETS_STATE::StreamingAssetsExist:
            return "StreamingAssetsExist";
        case E::STREAMINGASSETS_STATE::StreamingAssetsNotExist:
            return "StreamingAssetsNotExist";
    }
    return {};
}

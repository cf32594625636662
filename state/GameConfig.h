#pragma once

// Constants the game's subsystems share: the banner height and the names of views, message-bus
// messages, resource folders, object templates and preference keys. Code that uses one of these
// names takes it from here.
class GameConfig {
public:
    // Height of the bottom banner in reference pixels: `Global.BannerHeight`.
    static float BannerHeight();

    // View names, opened through the view controller.
    struct UI {
        static constexpr const char* SPLASH_VIEW = "SplashView";
        static constexpr const char* MAIN_VIEW = "MainView";
        static constexpr const char* FREE_MODE_VIEW = "FreeModeView";
        static constexpr const char* CHOOSE_OPTION_VIEW = "ChooseOptionView";
        static constexpr const char* FREE_MODE_FINISH_VIEW = "FreeModeFinishView";
        static constexpr const char* FREE_MODE_GRAFFITI_GESTURE_VIEW = "GraffitiGesture";
        static constexpr const char* ART_WORKS_VIEW = "ArtWorkView";
        static constexpr const char* FIX_FINGER_GUIDE_VIEW = "FixFingerGuide";
        static constexpr const char* NAIL_BOOK_VIEW = "NailBookView";
    };

    // Message-bus names.
    struct EVENT {
        static constexpr const char* SHOW_BANNER = "ShowBanner";  // bool: the banner's state
        static constexpr const char* UPDATE_COIN = "UpdateCoin";  // the coin balance changed
    };

    // Resource folders; the catalogue's loaders put the game-resource root before item folders.
    struct PATH {
        static constexpr const char* GAME_RES_ROOT_PATH = "GameRes/";
        static constexpr const char* LOCAL_DATA_PATH = "LocalData/";
        static constexpr const char* LOCAL_DATA_PRODUCTLIST_PATH = "LocalData/ProductList/";
        static constexpr const char* NAIL_SHAPE_PATH = "NailShape/";
        static constexpr const char* STICKER_TEXTURE_PATH = "Sticker/Texture/";
        static constexpr const char* STICKER_ICON_PATH = "Sticker/Icon/";
        static constexpr const char* STICKER_TYPE_ICON_PATH = "Sticker/TypeIcon/";
        static constexpr const char* DECORATION_TEXTURE_PATH = "Decoration/Texture/";
        static constexpr const char* DECORATION_ICON_PATH = "Decoration/Icon/";
        static constexpr const char* DECORATION_TYPE_ICON_PATH = "Decoration/TypeIcon/";
        static constexpr const char* SVG_SHAPE_PATH = "SvgShape/";
        static constexpr const char* PAPER_MASK_PATH = "PaperMask/";
        static constexpr const char* GRAFFITI_PATH = "Graffiti/";
        static constexpr const char* BASE_MAP_PATH = "NailMap/Normal/";
        static constexpr const char* POSE_ICON_PATH = "Pose/Icon/";
        static constexpr const char* POSE_ITEM_PATH = "Pose/Item/";
        static constexpr const char* POSE_BACKGROUND_ICON_PATH = "PoseBackground/Icon/";
        static constexpr const char* POSE_BACKGROUND_PATH = "PoseBackground/Texture/";
        static constexpr const char* BASE_MAP_TYPE_PATH = "NailMap/MapType/";
        static constexpr const char* BASE_SPONGE_PATH = "NailMap/Sponge/";
        static constexpr const char* CHECK_POINT_PATH = "checkpoint/";
        static constexpr const char* OTHER_ROOT_PATH = "Other/";
        static constexpr const char* NAKED_NAIL_FIX_PATH = "Other/LuoJiaXiuJian/";
    };

    // Object templates and template folders.
    struct Prefab {
        static constexpr const char* MAIN = "Prefab/Object/Main.prefab";
        static constexpr const char* LOBBY = "Prefab/Object/Lobby.prefab";
        static constexpr const char* SOUND = "Prefab/Object/Sound.prefab";
        static constexpr const char* NIE_ZI = "Prefab/Object/NieZi.prefab";
        static constexpr const char* DECAL = "Prefab/Object/Decal.prefab";
        static constexpr const char* NAIL_DATA = "Prefab/Object/NailData.prefab";
        static constexpr const char* STICKER_CONTROLLER = "Prefab/Object/StickerProxy.prefab";
        static constexpr const char* DECORATION_CONTROLLER = "Prefab/Object/DecorationProxy.prefab";
        static constexpr const char* SCREEN_SHOT_PROXY = "Prefab/Object/ScreenShotProxy.prefab";
        static constexpr const char* SAVE_IMAGE_PATH =
            "Prefab/UI/Widget/SaveFinishImageWidget.prefab";
        static constexpr const char* NAILS_POINT = "Prefab/Object/NailsPoint/";
        static constexpr const char* CHARACTER_ROOT_PATH = "Prefab/Character/";
    };

    // Preference keys. `FINGER_DATAS` followed by the finger number (0 to 4) names a finger record
    // of the file-backed store; the others are integers of the key-value store.
    struct KEY {
        static constexpr const char* PASS_GRAFFITI_GUIDE = "PassGraffitiGuide";
        static constexpr const char* PASS_FIX_FINGER_GUIDE = "PassFixFingerGuide";
        static constexpr const char* COINS_COUNT = "CoinsCount";
        static constexpr const char* FINGER_FINISH_COUNT = "FingerFinishCount";
        static constexpr const char* ENTER_ART_WORKS = "EnterArtWorks";
        static constexpr const char* FINGER_DATAS = "FingerDatas";
        static constexpr const char* FINISH_CUT_NAIL_NUMBER = "FinishCutNailNumber";
        static constexpr const char* FINISH_POLISH_NAIL_NUMBER = "FinishPolishNailNumber";
        static constexpr const char* FINISH_COLOR_NUMBER = "FinishColorNumber";
        static constexpr const char* FINISH_PATTERN_NUMBER = "FinishPatternNumber";
        static constexpr const char* FINISH_DECORS_NUMBER = "FinishDecorsNumber";
        static constexpr const char* FINGER_COMPLETE_NUMBER = "FingerCompleteNumber";
    };
};

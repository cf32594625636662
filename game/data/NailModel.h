#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/NailComponentModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Level data of one guided design, set in the tool templates: the design's name (its folder of
// layer images), its nail plate, the steps it has (keywords in free text and their bit set) and
// the data of each step.
class NailModel : public engine::Component {
public:
    // Bits of `StepCount`.
    enum NailDrawComponent : int32_t {
        None = 0,
        FixNail = 1,
        SelectNailPlate = 2,
        SolidColor = 4,
        Sponge = 8,
        BaseMap = 16,
        PointBrush = 32,
        ThumbnailBrush = 64,
        Sticker = 128,
        PaperDraw = 256,
        LightOil = 512,
    };

    static constexpr std::string_view FixString = "fix";
    static constexpr std::string_view SolidString = "solid";
    static constexpr std::string_view SpongeString = "sponge";
    static constexpr std::string_view BaseMapString = "baseMap";
    static constexpr std::string_view PointString = "point";
    static constexpr std::string_view StickerString = "sticker";
    static constexpr std::string_view ThumbnailString = "thumbnail";
    static constexpr std::string_view PaperString = "paper";
    static constexpr std::string_view LightOilString = "lightOil";

    // Model names of nail plates 1 to 5.
    std::array<std::string, 5> NailPlateNames = {"jiapian001", "jiapian002", "jiapian003",
                                                 "jiapian004", "jiapian005"};
    std::string MetaName;
    int32_t Type = 0;
    int32_t NailPlateNum = 0;
    std::string NailPlateName;
    std::string Steps;
    int32_t StepCount = 0;
    engine::Ref<::FixNailModel> FixNailModel;
    engine::Ref<::SolidColorModel> SolidColorModel;
    engine::Ref<::PointModel> PointModel;
    engine::Ref<::StickerModel> StickerModel;
    engine::Ref<::SpongeModel> SpongeModel;
    engine::Ref<::ThumbnailModel> ThumbnailModel;
    engine::Ref<::PaperModel> PaperModel;
    engine::Ref<::LightOilModel> LightOilModel;

    // Derives `StepCount` from the keywords in `Steps` (bits are only added) and `NailPlateName`
    // from `NailPlateNum` (the first plate for a number outside 1 to 5).
    void Refresh();
};

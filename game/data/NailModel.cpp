/*
 * Derives the step bits and the plate name from the fields the templates fill in, so it has to run
 * after they change.
 */
#include "game/data/NailModel.h"

void NailModel::Refresh() {
    auto has = [this](std::string_view keyword) {
        // A plain, case-sensitive substring test: "fix, solid" gives 1 | 2 | 4 = 7, and "prefix"
        // would also count as "fix".
        return Steps.find(keyword) != std::string::npos;
    };
    if (has(FixString)) StepCount |= FixNail;
    StepCount |= SelectNailPlate;
    if (has(SolidString)) StepCount |= SolidColor;
    if (has(BaseMapString)) StepCount |= BaseMap;
    if (has(PointString)) StepCount |= PointBrush;
    if (has(StickerString)) StepCount |= Sticker;
    if (has(SpongeString)) StepCount |= Sponge;
    if (has(ThumbnailString)) StepCount |= ThumbnailBrush;
    if (has(PaperString)) StepCount |= PaperDraw;
    if (has(LightOilString)) StepCount |= LightOil;

    NailPlateName = NailPlateNum >= 1 && NailPlateNum <= 5 ? NailPlateNames[NailPlateNum - 1]
                                                           : NailPlateNames[0];
}

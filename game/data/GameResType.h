#pragma once

#include <cstdint>

// Kinds of catalogue items. The values are stored in `BaseRes::ResType`, in the catalogue
// document and in the unlock preference keys, so they never change.
enum class GameResType : int32_t {
    NailShape = 1,
    Sponge = 4,
    SpongeType = 5,
    Sticker = 10,
    StickerType = 11,
    Decoration = 12,
    DecorationType = 13,
    PaperMask = 14,
    PatternColor = 15,
    SkinColor = 16,
    BaseMap = 17,
    BaseMapType = 18,
    PatternType = 19,
    SvgShape = 20,
    Graffiti = 21,
    Pose = 22,
    PoseBackgroud = 23,
    Ring = 24,
    Nail = 25,
};

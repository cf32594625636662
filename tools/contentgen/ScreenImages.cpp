// Images of the menus and pickers: the two faces of the main menu's artworks button, an icon
// for every item of the built-in catalogue (a tinted disc on a light tile, one tint per kind,
// since the pickers show the item's name where an icon is missing), the plain-colour tile "pt00"
// that the colour pickers tint, and the pose pictures' nail, ring and background drawings.
#include <cstdint>
#include <string>
#include <vector>

#include "ContentGen.h"

namespace contentgen {
namespace {

std::vector<std::uint8_t> Frame(int size, const std::uint8_t border[3],
                                const std::uint8_t fill[3]) {
    std::vector<std::uint8_t> px(size_t(size) * size * 4);
    const int b = size / 10;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x < b || y < b || x >= size - b || y >= size - b;
            const std::uint8_t* c = edge ? border : fill;
            std::uint8_t* p = &px[(size_t(y) * size + x) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    return px;
}

// A light tile with a disc of `rgb` whose size varies with `variant`.
std::vector<std::uint8_t> Icon(int size, const std::uint8_t rgb[3], int variant) {
    std::vector<std::uint8_t> px(size_t(size) * size * 4);
    const float c = (size - 1) / 2.0f;
    const float r = size * (0.28f + 0.04f * float(variant % 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            const bool in = dx * dx + dy * dy <= r * r;
            std::uint8_t* p = &px[(size_t(y) * size + x) * 4];
            p[0] = in ? rgb[0] : 250;
            p[1] = in ? rgb[1] : 244;
            p[2] = in ? rgb[2] : 247;
            p[3] = 255;
        }
    return px;
}

struct IconSet {
    const char* prefix;
    const char* suffix;
    std::uint8_t rgb[3];
    std::vector<const char*> names;
};

}  // namespace

void GenerateScreenImages(Output& out) {
    const int n = 64;
    const std::uint8_t grey[3] = {120, 120, 120}, light[3] = {200, 200, 200};
    const std::uint8_t pink[3] = {232, 106, 146}, cream[3] = {255, 248, 240};
    out.Write("GameRes/UI/ArtworkLocked.png", EncodePng(n, n, Frame(n, grey, light)));
    out.Write("GameRes/UI/ArtworkNormal.png", EncodePng(n, n, Frame(n, pink, cream)));

    // A typed sprite load of "X.jpg" finds "X.png", so every icon is a PNG.
    const std::vector<IconSet> sets = {
        {"GameRes/NailShape/",
         ".png",
         {242, 198, 168},
         {"jiapian001", "jiapian002", "jiapian003", "jiapian004", "jiapian005", "skin01", "skin02",
          "skin03", "skin04"}},
        {"GameRes/NailMap/MapType/", ".png", {232, 106, 146}, {"pt", "sponge", "bling", "marble"}},
        {"GameRes/NailMap/Sponge/",
         ".png",
         {255, 140, 66},
         {"vertical_spongePart3", "vertical_spongePart2", "horizontal_spongePart3",
          "horizontal_spongePart2"}},
        {"GameRes/NailMap/Normal/", ".png", {200, 170, 220}, {"01", "02", "03"}},
        {"GameRes/PaperMask/", ".png", {46, 134, 171}, {"heart", "star", "stripe", "french"}},
        {"GameRes/SvgShape/", ".png", {59, 206, 172}, {"flower", "butterfly", "wave"}},
        {"GameRes/Graffiti/", ".png", {27, 27, 30}, {"pen_thin", "pen_round", "pen_wide"}},
        {"GameRes/Sticker/TypeIcon/", ".png", {255, 210, 63}, {"cute", "letters"}},
        {"GameRes/Sticker/Icon/",
         "_preview.png",
         {255, 210, 63},
         {"heart", "star", "cherry", "love", "wow"}},
        {"GameRes/Decoration/TypeIcon/", ".png", {192, 192, 192}, {"pearl", "gem"}},
        {"GameRes/Decoration/Icon/",
         "_preview.png",
         {192, 192, 192},
         {"pearl_white", "pearl_pink", "gem_red", "gem_blue"}},
        {"GameRes/Pose/Icon/", ".png", {242, 198, 168}, {"pose01", "pose02"}},
        {"GameRes/PoseBackground/Icon/", ".png", {142, 68, 173}, {"bg01", "bg02", "bg03"}},
        {"GameRes/Pose/Item/pose01/nail/", ".png", {232, 80, 91}, {"nail01", "nail02"}},
        {"GameRes/Pose/Item/pose02/nail/", ".png", {232, 80, 91}, {"nail01", "nail02"}},
        {"GameRes/Pose/Item/pose01/ring/", ".png", {255, 210, 63}, {"ring01", "ring02"}},
        {"GameRes/Pose/Item/pose02/ring/", ".png", {255, 210, 63}, {"ring01", "ring02"}},
    };
    const int size = 96;
    for (const IconSet& set : sets) {
        int variant = 0;
        for (const char* name : set.names)
            out.Write(std::string(set.prefix) + name + set.suffix,
                      EncodePng(size, size, Icon(size, set.rgb, variant++)));
    }
    // The colour pickers' tile: plain white, tinted by the entry.
    const std::uint8_t white[3] = {255, 255, 255};
    out.Write("GameRes/NailMap/Normal/pt00.png", EncodePng(size, size, Frame(size, white, white)));
    // Pose backgrounds: soft plain grounds.
    const std::uint8_t grounds[3][3] = {{253, 231, 239}, {227, 242, 253}, {232, 245, 233}};
    const char* bgNames[3] = {"bg01", "bg02", "bg03"};
    for (int i = 0; i < 3; ++i)
        out.Write(std::string("GameRes/PoseBackground/Texture/") + bgNames[i] + ".png",
                  EncodePng(64, 64, Frame(64, grounds[i], grounds[i])));
}

}  // namespace contentgen

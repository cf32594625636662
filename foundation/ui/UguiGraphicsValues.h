#pragma once

#include "engine/math/Color.h"

namespace ZanCommon::UGUI::Graphics {

// The colours of a graphic's four corners.
struct VertexColorGradient {
    engine::Color topLeft, topRight, bottomLeft, bottomRight;
    explicit VertexColorGradient(engine::Color c)
        : topLeft(c), topRight(c), bottomLeft(c), bottomRight(c) {}
    VertexColorGradient(engine::Color tl, engine::Color tr, engine::Color bl, engine::Color br)
        : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}
};

// Which of a graphic's four corners are rounded.
struct CornerRoundSwitch {
    bool topLeft, topRight, bottomLeft, bottomRight;
    explicit CornerRoundSwitch(bool b) : topLeft(b), topRight(b), bottomLeft(b), bottomRight(b) {}
    CornerRoundSwitch(bool tl, bool tr, bool bl, bool br)
        : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}
};

}  // namespace ZanCommon::UGUI::Graphics

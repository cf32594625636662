#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips its children's drawing and ray casts to its rect (screen-aligned), without a graphic of
// its own. The usual viewport of a scroll list.
class RectMask2D : public Behaviour {};

}  // namespace engine

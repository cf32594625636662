#pragma once

#include "foundation/ui/View.h"

// The one-time gesture hint of the graffiti step, opened by the name "GraffitiGesture"; it has no
// behaviour beyond that of a view (the graffiti touch listener closes it).
class GraffitiGesture : public View {};

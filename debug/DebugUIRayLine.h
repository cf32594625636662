#pragma once

#include "engine/core/Behaviour.h"

// Marker component kept by the painting test scenes; it does nothing.
class DebugUIRayLine : public engine::Behaviour {};

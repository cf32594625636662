#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/paint/IHitPoint.h"

// Copies every paint hit it receives to the hit-point receivers of other objects, so a stroke on
// one object paints the same way on the others.
class PaintSyner : public engine::Behaviour, public engine::IHitPoint {
public:
    std::vector<engine::Ref<engine::GameObject>> Syners;

    void HandleHitPoint(bool preview, int priority, float pressure, int seed,
                        engine::Vector3 position, engine::Quaternion rotation) override;
    void SimulateNetworkTransmission(bool preview, int priority, float pressure, int seed,
                                     engine::Vector3 position, engine::Quaternion rotation);
};

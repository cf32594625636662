#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Hand-offset probe: logs where this object would stand, and how it would be turned, if the
// first nail plate were moved onto the fourth.
class HandZoom : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hand1;
    engine::Ref<engine::GameObject> movePoint;
    engine::Ref<engine::GameObject> movePointResult;
    engine::Ref<engine::GameObject> jiapiansObject;
    engine::Ref<engine::GameObject> jiapiansObject1;
    engine::Ref<engine::GameObject> jiapiansObject2;
    engine::Ref<engine::GameObject> jiapiansObject3;
    engine::Ref<engine::GameObject> jiapiansObject4;

    // "(x, y, z)" with two decimals.
    static std::string VectorText(engine::Vector3 v);

protected:
    void Start() override;
};

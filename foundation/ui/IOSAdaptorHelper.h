#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

enum class AdaptorType { Scale = 0, Size = 1, KeepSizeScale = 2 };

// Adapts one rectangle's position and scale or size to the screen class (tall phone, ordinary
// phone, tablet, optionally tall Android tablets) from values set per class on the template.
class IOSAdaptorHelper : public engine::Behaviour {
public:
    enum class AdaptorFrequency { Once = 0, Force = 1 };

    AdaptorFrequency Frequency = AdaptorFrequency::Once;
    bool OnlyAdaptorIOS = true;
    AdaptorType Type = AdaptorType::Scale;
    bool OnlyX = false, OnlyY = false;
    float Iphone8Scale = 1;
    engine::Vector2 Iphone8Offset{0, 0};
    float IphoneXScale = 1;
    engine::Vector2 IphoneXOffset{0, 0};
    float IpadScale = 1;
    engine::Vector2 IpadOffset{0, 0};
    bool AdaptorAndroidIpad = false;
    float AndroidIpadScale = 1;
    engine::Vector2 AndroidIpadOffset{0, 0};

    void HandleAdaptor();
    void HandleAdaptor(float scale, float offset_x, float offset_y);
    static float GetAdaptionScale();

protected:
    void Awake() override;

private:
    engine::Vector3 oriVector{1, 1, 1};
    engine::Vector2 oriSize{0, 0};
    engine::Vector2 oriPos{0, 0};
    engine::Ref<engine::RectTransform> rect;
};

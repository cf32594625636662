#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional };

// A directional light for the lit shader: it shines along the object's forward axis. The first
// enabled light on an active object lights the scene; with none, a soft default light from above
// the viewer does, so lit objects never come out black.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;

    static const std::vector<Light*>& All();
};

// Scene-wide lighting values.
struct RenderSettings {
    static Color ambientLight;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class FourColorGradient;
class SpongeCamera;
namespace engine {
class GradualFade;
}

// Sponge-stamp demo: each press of Space runs one stamp (the sponge swings onto the finger,
// dabs, bakes the gradient and fades it in, then slides off). Presses in quick succession run
// stamps side by side.
class SpongeDemo : public engine::Behaviour {
public:
    engine::Ref<SpongeCamera> m_SpongeCamera;
    engine::Ref<engine::Transform> m_Sponge;
    engine::Ref<engine::GameObject> m_LightPT;
    engine::Ref<engine::GameObject> m_ShadowPT;
    engine::Ref<engine::GradualFade> m_GradualFade;
    engine::Ref<FourColorGradient> m_FourColorGradient;

    engine::Routine Stamp();

protected:
    void Update() override;
};

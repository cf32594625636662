#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Light;
class MeshRenderer;
}  // namespace engine

// The main (manicure) root: gives the rest of the game its fixed objects - the cameras, the two
// step controllers, the light and the plain backdrop faded in over the hand for the photo.
class MainProxy : public engine::Behaviour {
public:
    static inline engine::Ref<MainProxy> Instance;

    engine::Ref<engine::Light> Directlight;
    engine::Ref<engine::GameObject> PorcessController;
    engine::Ref<engine::GameObject> PorcessControllerFreeMode;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> FloorCamera;
    engine::Ref<engine::Behaviour> PostProcessLayer;
    engine::Ref<engine::MeshRenderer> FakeBG;  // its material's "_Alpha" hides the hand

    void EnableMainCamera();
    void DisableMainCamera();
    void DisableFloorCamera();
    void ShowFakeBG();
    void ResetFakeBG();

protected:
    void Awake() override;
    void OnDestroy() override;
};

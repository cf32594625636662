/*
 * Publishes the main root through `Instance` while it lives, and switches its cameras and backdrop
 * for the rest of the game. One call fades the backdrop material's "_Alpha" up to 1, its
 * counterpart stops that fade and returns the value to 0.
 */
#include "game/play/screens/MainProxy.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tw.h"

using namespace engine;

void MainProxy::Awake() {
    Instance = Ref<MainProxy>(this);
    // The post-processing stack is off on the phone build.
    if (Behaviour* p = PostProcessLayer.Get()) p->SetEnabled(false);
}

void MainProxy::OnDestroy() {
    // A root destroyed after a newer one has woken must not clear the newer one's reference.
    if (Instance.Get() == this) Instance = {};
}

void MainProxy::EnableMainCamera() {
    if (Camera* c = MainCamera.Get()) c->SetEnabled(true);
    if (Camera* c = FloorCamera.Get()) c->SetEnabled(true);
}
void MainProxy::DisableMainCamera() {
    if (Camera* c = MainCamera.Get()) c->SetEnabled(false);
}
void MainProxy::DisableFloorCamera() {
    if (Camera* c = FloorCamera.Get()) c->SetEnabled(false);
}

void MainProxy::ShowFakeBG() {
    MeshRenderer* r = FakeBG.Get();
    if (!r) return;
    std::shared_ptr<Material> m = r->material();
    if (!m) return;
    Tw::Property<Material, float>(
        m.get(), [](Material& mat) { return mat.GetFloat("_Alpha"); },
        [](Material& mat, const float& a) { mat.SetFloat("_Alpha", a); }, 1.0f, 0.3f);
}

void MainProxy::ResetFakeBG() {
    MeshRenderer* r = FakeBG.Get();
    if (!r) return;
    if (std::shared_ptr<Material> m = r->material()) {
        // A fade still running would overwrite the 0 set next.
        Tw::DOKill(m.get());
        m->SetFloat("_Alpha", 0.0f);
    }
}

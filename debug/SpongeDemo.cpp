/*
 * Plays a timed stamping sequence when Space is pressed: the sponge and camera move into place,
 * the sponge bobs while the paint effects are switched on, then it slides aside. The tweens run on
 * their own, and the coroutine's waits keep the steps in order.
 */
#include "debug/SpongeDemo.h"

#include "debug/SpongeCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/paint/GradualFade.h"
#include "engine/tween/TransformTweens.h"
#include "game/tools/FourColorGradient.h"

using namespace engine;

void SpongeDemo::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) StartCoroutine(Stamp());
}

Routine SpongeDemo::Stamp() {
    if (Transform* sponge = m_Sponge.Get()) {
        Tw::DOLocalRotate(sponge, Vector3{20, -0.5f, 180}, 0.8f).SetEase(Ease::Linear);
        Tw::DOLocalMove(sponge, Vector3{0.043f, 0.149f, 0.038f}, 0.8f).SetEase(Ease::Linear);
    }
    if (SpongeCamera* camera = m_SpongeCamera.Get()) camera->Move2Finger();
    // Slightly longer than the 0.8 s tweens above and the camera's move, so the relative bobbing
    // starts from the final pose.
    co_await WaitForSeconds(0.81f);

    // The reference is fetched again after each wait, since the object may have gone meanwhile.
    if (Transform* sponge = m_Sponge.Get())
        Tw::DOLocalMoveY(sponge, 0.02f, 0.3f)
            .SetRelative()
            .SetLoops(8, LoopType::Yoyo)
            .SetEase(Ease::Linear);
    if (FourColorGradient* gradient = m_FourColorGradient.Get()) gradient->CopyTexture();
    if (GameObject* light = m_LightPT.Get()) light->SetActive(true);
    if (GameObject* shadow = m_ShadowPT.Get()) shadow->SetActive(true);
    if (GradualFade* fade = m_GradualFade.Get()) fade->SetEnabled(true);
    // Eight loops of 0.3 s take 2.4 s, so the bobbing is over before the slide. An even number of
    // yoyo loops ends at the starting height.
    co_await WaitForSeconds(2.6f);

    if (Transform* sponge = m_Sponge.Get())
        Tw::DOLocalMoveX(sponge, 0.1f, 1.0f).SetRelative().SetEase(Ease::Linear);
}

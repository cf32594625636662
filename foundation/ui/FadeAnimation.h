#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Renderer;
}  // namespace engine

// One step of a FadeAnimation: a canvas group and renderers faded over costTime; the next step
// starts intervalTime after this one started.
struct FadeParam {
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    float costTime = 0;
    float intervalTime = 0;
};

// Fades a list of UI groups and renderers in one after another when it starts (hidden until
// then), and out again on request; touches are let through only once a group is fully in.
class FadeAnimation : public engine::Behaviour {
public:
    float m_DelayTime = 0;
    std::vector<FadeParam> m_FadeParams;

    void Reset();
    engine::Routine Play();
    engine::Routine PlayFadeOut();

protected:
    void Awake() override { Reset(); }
    void Start() override { StartCoroutine(Play()); }
    void OnDestroy() override;

private:
    void FadeStep(const FadeParam& p, float alpha);
    bool m_IsActive = true;
    std::vector<engine::Tween> m_Tweeners;
};

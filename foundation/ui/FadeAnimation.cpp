/*
 * Zeroes the alpha of the listed groups and materials, then runs coroutines that start one step of
 * tweens per entry, paced by intervalTime rather than by the tweens' ends. The tweens stay in
 * m_Tweeners until destruction, which kills them and clears the flag that both coroutine loops
 * test.
 */
#include "foundation/ui/FadeAnimation.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

void FadeAnimation::Reset() {
    for (const FadeParam& p : m_FadeParams) {
        if (CanvasGroup* g = p.canvasGroup.Get()) {
            g->alpha = 0;
            g->blocksRaycasts = false;
        }
        for (const auto& r : p.renderers)
            if (Renderer* rr = r.Get())
                if (auto m = rr->material()) {
                    Color c = m->color();
                    c.a = 0;
                    m->SetColor(c);
                }
    }
}

void FadeAnimation::FadeStep(const FadeParam& p, float alpha) {
    if (CanvasGroup* g = p.canvasGroup.Get()) {
        Ref<FadeAnimation> self = this;
        Ref<CanvasGroup> group = g;
        // The tween may finish after either object is gone, so the callback holds Refs and checks
        // both before it touches the group.
        m_Tweeners.push_back(Tw::DOFade(g, alpha, p.costTime).OnComplete([self, group] {
            FadeAnimation* f = self.Get();
            if (f && f->m_IsActive && group) group->blocksRaycasts = true;
        }));
    }
    for (const auto& r : p.renderers)
        if (Renderer* rr = r.Get())
            if (auto m = rr->material())
                m_Tweeners.push_back(Tw::DOFade(m.get(), alpha, p.costTime));
}

Routine FadeAnimation::Play() {
    co_await WaitForSeconds(m_DelayTime);
    gameObject()->SetActive(true);
    // With intervalTime 0.2 and costTime 0.5, entry 1 starts 0.2 s after entry 0, which is still
    // fading.
    for (size_t i = 0; i < m_FadeParams.size() && m_IsActive; ++i) {
        FadeStep(m_FadeParams[i], 1.0f);
        co_await WaitForSeconds(m_FadeParams[i].intervalTime);
    }
}

Routine FadeAnimation::PlayFadeOut() {
    for (size_t i = 0; i < m_FadeParams.size() && m_IsActive; ++i) {
        FadeStep(m_FadeParams[i], 0.0f);
        co_await WaitForSeconds(m_FadeParams[i].intervalTime);
    }
    // Reached once the last intervalTime has passed; costTime plays no part in this moment.
    if (m_IsActive) gameObject()->SetActive(false);
}

void FadeAnimation::OnDestroy() {
    // Cleared before the kills, so a completion callback that still runs finds the flag down and
    // does nothing.
    m_IsActive = false;
    for (Tween& t : m_Tweeners) t.Kill(false);
    m_Tweeners.clear();
}

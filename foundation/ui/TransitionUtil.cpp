/*
 * Both fades share one helper, which sets the starting alpha at once and tweens to the end value,
 * so whatever alpha the group had before is lost.
 */
#include "foundation/ui/TransitionUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
void Fade(GameObject* go, float from, float to, float duration, std::function<void()> cb) {
    // Without an object cb is dropped, not run.
    if (!go) return;
    CanvasGroup* g = go->GetComponent<CanvasGroup>();
    if (!g) g = go->AddComponent<CanvasGroup>();
    g->alpha = from;
    Tween t = Tw::DOFade(g, to, duration);
    if (cb) t.OnComplete(std::move(cb));
}
}  // namespace

void TransitionUtil::FadeInto(GameObject* go, std::function<void()> cb) {
    Fade(go, 0.0f, 1.0f, 0.3f, std::move(cb));
}

void TransitionUtil::FadeOut(GameObject* go, std::function<void()> cb) {
    Fade(go, 1.0f, 0.2f, 0.25f, std::move(cb));
}

/*
 * Turns a list of colours into a gradient, paints it into a copy of the nail's colour layer, and
 * runs the timed sponge movements around that bake. Both bakes sample the shared gradient, so
 * SetGradientKeys has to come before them. A bake in turn belongs before StartStamp, which
 * switches on the fade towards the baked texture. The origin positions are recorded at the start,
 * and the later hand, sponge and brush moves in world space are computed from them.
 */
#include "game/tools/SpongeGradientBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenCore.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("SpongeGradientCtrl");
}

void SetActiveIf(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

// Three colours land at 0, 0.5 and 1. The n > 1 test avoids a division by zero for a single
// colour.
void SpongeGradientBase::SetGradientKeys(const std::vector<Color>& colors) {
    const size_t n = colors.size();
    std::vector<GradientColorKey> keys;
    std::vector<GradientAlphaKey> alphas;
    for (size_t k = 0; k < n; ++k) {
        const float t = n > 1 ? float(k) / float(n - 1) : 0.0f;
        keys.push_back({colors[k], t});
        alphas.push_back({1.0f, t});
    }
    if (n == 0) ToolLog().warning("no colours to bake: the gradient is white");
    gradient.SetKeys(std::move(keys), std::move(alphas));
}

// Null when there is no layer or no copy of it; both bakes then return early and leave the fade's
// target as it was.
std::shared_ptr<Texture2D> SpongeGradientBase::CopyLayer() {
    PaintableTexture* layer = m_PaintableTexture.Get();
    std::shared_ptr<Texture2D> copy = layer ? layer->GetReadableCopy() : nullptr;
    if (!copy) ToolLog().error("no colour layer to bake the gradient into");
    return copy;
}

void SpongeGradientBase::SetFadeTarget(const std::shared_ptr<Texture2D>& texture) {
    texture->Apply();
    if (GradualFade* fade = m_GradientFade.Get()) fade->blendTexture = texture;
}

void SpongeGradientBase::CopyAction() {
    auto copy = CopyLayer();
    if (!copy) return;
    const int w = copy->width(), h = copy->height();
    for (int y = 0; y < h; ++y) {
        // Dividing by h rather than h - 1 keeps the position below 1: with 512 rows the last one
        // samples 511 / 512, about 0.998.
        const Color c = gradient.Evaluate(float(y) / float(h));
        for (int x = 0; x < w; ++x) copy->SetPixel(x, y, c);
    }
    SetFadeTarget(copy);
}

void SpongeGradientBase::CopyHorizontalAction(bool isLongPlate) {
    auto copy = CopyLayer();
    if (!copy) return;
    const int w = copy->width(), h = copy->height();
    const float start = isLongPlate ? 349.0f : 263.0f;
    // On a long plate 1024 wide the band starts at column 349 and spans 363, so i = 512 gives t =
    // 0.5 and column 530. With a span narrower than the layer, neighbouring i can hit the same
    // column and the last one wins. Columns that no i reaches keep the copied pixels.
    const float span = float(w) - (isLongPlate ? 661.0f : 499.0f);
    for (int i = 0; i < w; ++i) {
        const float t = float(i) / float(w);
        const Color c = gradient.Evaluate(t);
        const int x = int(start + t * span);
        // Small layers map part of the range outside the texture: those columns are skipped.
        if (x < 0 || x >= w) continue;
        for (int y = 0; y < h; ++y) copy->SetPixel(x, y, c);
    }
    SetFadeTarget(copy);
}

// The origins must be read before MoveAwayHandObject shifts the sponge and brush, or the shifted
// places would be taken for the origins.
void SpongeGradientBase::RecordOriginsAndPrepare() {
    m_SpongeTransform = m_Sponge ? Ref<Transform>(m_Sponge->transform()) : Ref<Transform>();
    if (handObject) handOriginPosition = handObject->transform()->position();
    if (m_Sponge) spongeOriginPosition = m_Sponge->transform()->position();
    if (spongeBrush) brushOriginPosition = spongeBrush->transform()->position();
    MoveAwayHandObject();
}

void SpongeGradientBase::MoveAwayHandObject() {
    if (m_Sponge) m_Sponge->transform()->SetPosition(spongeOriginPosition + Vector3{6, 0, 0});
    if (spongeBrush) spongeBrush->transform()->SetPosition(brushOriginPosition + Vector3{6, 0, -5});
    StartCoroutine(PrepareAction());
}

void SpongeGradientBase::MoveOriginHandObject() {
    if (handObject) Tw::DOMove(handObject->transform(), handOriginPosition, 0.5f);
}

// The brush sets off 0.33 s after the sponge, so the sponge arrives at about 0.8 s and the brush
// at about 1.13 s.
Routine SpongeGradientBase::PrepareAction() {
    co_await WaitForSeconds(0.3f);
    if (handObject)
        Tw::DOMove(handObject->transform(), handOriginPosition + Vector3{0, 0, 8}, 0.8f);
    SetActiveIf(m_Sponge, true);
    SetActiveIf(spongeBrush, true);
    if (m_Sponge) Tw::DOMove(m_Sponge->transform(), spongeOriginPosition, 0.5f);
    co_await WaitForSeconds(0.33f);
    if (spongeBrush) Tw::DOMove(spongeBrush->transform(), brushOriginPosition, 0.5f);
}

Routine SpongeGradientBase::StartStamp() {
    Transform* sponge = m_SpongeTransform.Get();
    if (sponge) {
        Tw::DOLocalRotate(sponge, {0, 0, 85}, 0.5f);
        Tw::DOLocalMove(sponge, {1.09f, 3.04f, -0.152f}, 0.5f);
    }
    if (spongeBrush)
        Tw::DOMove(spongeBrush->transform(), brushOriginPosition + Vector3{6, 0, -5}, 0.5f);
    co_await WaitForSeconds(0.5f);

    SetActiveIf(spongeBrush, false);
    MoveOriginHandObject();
    co_await WaitForSeconds(0.5f);

    // The sponge is looked up again after each wait because it may have been destroyed meanwhile.
    if ((sponge = m_SpongeTransform.Get())) {
        Tw::DOLocalRotate(sponge, {0, 0, 180}, 0.5f);
        Tw::DOLocalMove(sponge, {0, 3.7f, -0.44f}, 0.5f);
    }
    // The extra 0.01 s lets the 0.5 s move end before the relative bounce starts from the height
    // it reached.
    co_await WaitForSeconds(0.51f);

    // Six yoyo legs of 0.25 s take 1.5 s, inside the 1.6 s wait below, and an even number of legs
    // ends at the starting height.
    if ((sponge = m_SpongeTransform.Get()))
        Tw::DOLocalMoveY(sponge, -0.22f, 0.25f).SetRelative().SetLoops(6, LoopType::Yoyo);
    SetActiveIf(m_LightPT, true);
    SetActiveIf(m_ShadowPT, true);
    if (GradualFade* fade = m_GradientFade.Get()) fade->SetEnabled(true);
    co_await WaitForSeconds(1.6f);

    if ((sponge = m_SpongeTransform.Get())) Tw::DOLocalMoveZ(sponge, -10.0f, 1.0f).SetRelative();
    co_await WaitForSeconds(1.1f);

    FinishStamp();
}

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"

namespace engine {
class GradualFade;
class PaintableTexture;
class Texture2D;
}  // namespace engine

// What the two sponge gradient components share: the hand and sponge animations around the
// painting, the bake of the band colours into a gradient texture that the nail's colour layer
// fades to, and the stamping sequence that ends the step (each sponge reports its end its own way).
class SpongeGradientBase : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> sNextButton;
    engine::Ref<engine::GameObject> handObject;
    engine::Ref<engine::PaintableTexture> m_PaintableTexture;  // the nail's colour layer
    engine::Ref<engine::GameObject> m_Sponge;
    engine::Ref<engine::GameObject> m_LightPT;
    engine::Ref<engine::GameObject> m_ShadowPT;
    engine::Ref<engine::GradualFade> m_GradientFade;
    engine::Ref<engine::GameObject> spongeBrush;
    engine::Gradient gradient;
    engine::Ref<engine::Transform> m_SpongeTransform;
    engine::Vector3 handOriginPosition, spongeOriginPosition, brushOriginPosition;

    // Colour keys from `colors` (entry k at k / (n - 1); a single colour covers the whole range),
    // alpha 1 throughout.
    void SetGradientKeys(const std::vector<engine::Color>& colors);
    // Row y of a copy of the colour layer = gradient(y / h); the copy becomes the fade's target.
    void CopyAction();
    // Column start + (i / w) * span = gradient(i / w), for plates long or short (columns outside
    // the texture are skipped).
    void CopyHorizontalAction(bool isLongPlate);

    void MoveAwayHandObject();
    void MoveOriginHandObject();

    // The waits of the stamping sequence, in seconds (4.21 in all).
    static constexpr float kStampSeconds = 0.5f + 0.5f + 0.51f + 1.6f + 1.1f;

protected:
    // Records the origins of hand, sponge and brush, then moves the hand away.
    void RecordOriginsAndPrepare();
    engine::Routine PrepareAction();
    engine::Routine StartStamp();
    // Tells the game the stamp is over.
    virtual void FinishStamp() = 0;

private:
    std::shared_ptr<engine::Texture2D> CopyLayer();
    void SetFadeTarget(const std::shared_ptr<engine::Texture2D>& texture);
};

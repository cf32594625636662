#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/paint/PaintCommon.h"

namespace engine {

class PaintableTexture;
class Texture;

// While enabled, fades a layer towards a blend texture (times blendColor; no texture: the colour
// alone): each frame every texel that still differs moves `rate` of the remaining way per second
// (at least one step per channel, so it arrives). Only texels that still differ are visited - a
// list made once when the fade starts or its target changes and extended by what painters change
// afterwards - so a finished fade costs nothing.
class GradualFade : public Behaviour, public PaintListener {
public:
    GradualFade();
    ~GradualFade() override;

    // Null: the paintable texture on this object.
    Ref<PaintableTexture> paintableTexture;
    std::shared_ptr<Texture> blendTexture;
    Color blendColor = Color::white;
    float rate = 3.0f;  // fraction of the remaining difference per second (exponential)

    // Texels still on their way (after the last step).
    size_t pending() const { return pending_.size(); }
    // Advances the fade by `seconds` now (Update does it with the frame time).
    void Step(float seconds);

    void OnPaintableChanged(const PaintRect& rect) override;
    void OnPaintableReset() override { rebuild_ = true; }

protected:
    void OnEnable() override { rebuild_ = true; }
    void OnDisable() override;
    void Update() override;

private:
    PaintableTexture* Layer();
    void Rebuild(PaintableTexture& layer);
    void Scan(PaintableTexture& layer, const PaintRect& rect);

    PaintableTexture* listeningTo_ = nullptr;
    Ref<PaintableTexture> listeningRef_;
    bool rebuild_ = true;
    bool applying_ = false;
    std::vector<uint8_t> target_;
    std::vector<uint32_t> pending_;
    std::vector<uint8_t> queued_;  // per texel: in pending_
    std::vector<PaintRect> dirty_;
    const Texture* seenBlend_ = nullptr;
    uint32_t seenBlendUpdates_ = 0;
    Color seenColor_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine

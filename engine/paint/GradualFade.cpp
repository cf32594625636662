/*
 * Moves a layer's texels towards a precomputed target image, visiting only those on a work list.
 * Step finds the layer, rebuilds the target if its inputs changed, scans rectangles reported by
 * painters for new differences, then advances the listed texels and notifies the layer. pending_
 * holds texel indices and queued_ flags the same texels, so the two must change together. Update
 * runs Step with the frame time.
 */
#include "engine/paint/GradualFade.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

GradualFade::GradualFade() = default;

GradualFade::~GradualFade() {
    if (listeningTo_ && listeningRef_.Get() == listeningTo_) listeningTo_->RemoveListener(this);
}

void GradualFade::OnDisable() {
    // OnEnable sets rebuild_, so the lists are made again from scratch after a pause.
    pending_.clear();
    queued_.clear();
    dirty_.clear();
}

PaintableTexture* GradualFade::Layer() {
    PaintableTexture* layer = paintableTexture.Get();
    if (!layer && gameObject()) layer = gameObject()->GetComponent<PaintableTexture>();
    PaintableTexture* old = listeningRef_.Get();
    // Checking both the ref and the raw pointer also catches a new layer at the address of one the
    // ref no longer yields.
    if (layer != old || layer != listeningTo_) {
        if (old && old == listeningTo_) old->RemoveListener(this);
        listeningTo_ = layer;
        listeningRef_ = layer;
        if (layer) layer->AddListener(this);
        rebuild_ = true;
    }
    return layer;
}

void GradualFade::Update() {
    Step(Time::deltaTime());
}

void GradualFade::OnPaintableChanged(const PaintRect& rect) {
    // Skips the fade's own notification, and changes that a due rebuild will find in its full
    // scan.
    if (!applying_ && !rebuild_) dirty_.push_back(rect);
}

void GradualFade::Rebuild(PaintableTexture& layer) {
    rebuild_ = false;
    dirty_.clear();
    pending_.clear();
    width_ = layer.contentWidth();
    height_ = layer.contentHeight();
    seenBlend_ = blendTexture.get();
    seenBlendUpdates_ = blendTexture ? blendTexture->updateCount() : 0;
    seenColor_ = blendColor;
    const size_t n = size_t(width_) * size_t(height_);
    target_.resize(n * 4);
    queued_.assign(n, 0);
    TexelView view = blendTexture ? blendTexture->GetTexelView() : TexelView{};
    const Color32 tint = blendColor;
    const bool same = !view.empty() && view.width == width_ && view.height == height_;
    size_t o = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x, o += 4) {
            Color32 c = tint;
            if (!view.empty()) {
                // A texture of the layer's size is read texel for texel; other sizes are sampled
                // at texel centres, hence the 0.5.
                Color32 s = same ? view.At(x, y)
                                 : Color32(Texture::Sample(view, (float(x) + 0.5f) / float(width_),
                                                           (float(y) + 0.5f) / float(height_),
                                                           TextureWrapMode::Clamp,
                                                           blendTexture->filterMode));
                // Adding 127 rounds to nearest: 200 * 128 gives 25727 / 255 = 100. A tint of 255
                // leaves the source byte exact.
                c = {uint8_t((s.r * tint.r + 127) / 255), uint8_t((s.g * tint.g + 127) / 255),
                     uint8_t((s.b * tint.b + 127) / 255), uint8_t((s.a * tint.a + 127) / 255)};
            }
            target_[o] = c.r, target_[o + 1] = c.g, target_[o + 2] = c.b, target_[o + 3] = c.a;
        }
    // Must come last, since Scan reads target_ and queued_ at their new size.
    Scan(layer, PaintRect{0, 0, width_ - 1, height_ - 1});
}

void GradualFade::Scan(PaintableTexture& layer, const PaintRect& rect) {
    const uint8_t* px = std::as_const(*layer.current()).GetRawTextureData().data();
    const int x0 = std::max(0, rect.x0), x1 = std::min(width_ - 1, rect.x1);
    const int y0 = std::max(0, rect.y0), y1 = std::min(height_ - 1, rect.y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t i = size_t(y) * size_t(width_) + size_t(x);
            // A second entry for the same texel would move it twice per step.
            if (queued_[i]) continue;
            const uint8_t* a = px + i * 4;
            const uint8_t* b = target_.data() + i * 4;
            if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || a[3] != b[3]) {
                queued_[i] = 1;
                pending_.push_back(uint32_t(i));
            }
        }
}

void GradualFade::Step(float seconds) {
    PaintableTexture* layer = Layer();
    if (!layer || !layer->EnsureActivated()) return;
    if (rebuild_ || layer->contentWidth() != width_ || layer->contentHeight() != height_ ||
        blendTexture.get() != seenBlend_ ||
        (blendTexture && blendTexture->updateCount() != seenBlendUpdates_) ||
        blendColor.r != seenColor_.r || blendColor.g != seenColor_.g ||
        blendColor.b != seenColor_.b || blendColor.a != seenColor_.a)
        Rebuild(*layer);
    // Runs before the early return below, so painters' changes are queued even when no time
    // passes.
    for (const PaintRect& r : dirty_) Scan(*layer, r);
    dirty_.clear();
    if (pending_.empty() || !(seconds > 0)) return;

    // Exponential decay makes the fade nearly independent of frame length: rate 3 over 0.1 seconds
    // gives k of about 0.26, and two half steps leave the same remainder apart from rounding.
    const float k = 1.0f - std::exp(-std::max(rate, 0.0f) * seconds);
    uint8_t* px = layer->current()->GetRawTextureData().data();
    PaintRect changed;
    size_t keep = 0;
    for (size_t n = 0; n < pending_.size(); ++n) {
        const uint32_t i = pending_[n];
        uint8_t* a = px + size_t(i) * 4;
        const uint8_t* b = target_.data() + size_t(i) * 4;
        bool done = true;
        for (int c = 0; c < 4; ++c) {
            int diff = int(b[c]) - int(a[c]);
            if (diff == 0) continue;
            int step = int(float(diff) * k);
            // Truncation would stall small differences. At k 0.26 a difference of 100 moves 26,
            // while 3 truncates to 0 and is forced to 1. As k is at most 1, no step overshoots.
            if (step == 0) step = diff > 0 ? 1 : -1;
            a[c] = uint8_t(int(a[c]) + step);
            if (a[c] != b[c]) done = false;
        }
        changed.Add(int(i % uint32_t(width_)), int(i / uint32_t(width_)));
        if (done) {
            // Clearing the flag lets a later paint change queue this texel again.
            queued_[i] = 0;
        } else {
            // Compacts the list in place; keep never passes n, so unread entries are not
            // overwritten.
            pending_[keep++] = i;
        }
    }
    pending_.resize(keep);
    // Raised during the notification so that OnPaintableChanged does not record the fade's own
    // writes as new work.
    applying_ = true;
    layer->NotifyPainted(changed);
    applying_ = false;
}

}  // namespace engine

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

// Painted-area counter over one paintable layer.
//
// What "painted" means, for every tool: the layer is divided into cells of 2^downsampleSteps
// texels a side (each step halves the grid; one texel near each cell's centre stands for it).
// A cell counts towards Total when it is inside the region the player is asked to cover:
//   - the mask texture's channel is above half there (no mask texture: everywhere), and
//   - the reference texture's alpha times the reference colour's alpha is above half there (no
//     reference texture: the colour's alpha alone).
// A counted cell is painted (Count) when its colour differs from the layer's starting content
// (what activation, Replace or a source change made) by more than `threshold` in any channel
// (0..1). So every layer starts at 0 - also layers that start from the reference image itself -
// and rises as the player changes it, whatever colour is used; Undo and Replace bring it back.
// Ratio = Count / Total (0 when Total is 0).
//
// Stamps update only the cells in the region they changed; a full recount happens when the layer
// is made anew, when the mask or reference texture (or their pixels), the reference colour, the
// threshold or the downsample steps change - never every frame.
class ChangeCounter : public Behaviour, public PaintListener {
public:
    ChangeCounter();
    ~ChangeCounter() override;

    const Ref<PaintableTexture>& paintableTexture() const { return watched_; }
    void SetPaintableTexture(PaintableTexture* layer);

    std::shared_ptr<Texture> texture;  // reference
    Color color = Color::white;        // reference colour
    std::shared_ptr<Texture> maskTexture;
    PaintChannel maskChannel = PaintChannel::Alpha;
    float threshold = 0.1f;

    int downsampleSteps() const { return steps_; }
    // Clamped to 0..10; any change forces a recount.
    void SetDownsampleSteps(int steps);

    int Count();
    int Total();
    float Ratio();

    // Recount now.
    void Recount();

    void OnPaintableChanged(const PaintRect& rect) override;
    void OnPaintableReset() override { dirty_ = true; }

protected:
    void OnDestroy() override;

private:
    void Refresh();
    bool SettingsChanged() const;

    Ref<PaintableTexture> watched_;
    PaintableTexture* listeningTo_ = nullptr;
    int steps_ = 3;
    bool dirty_ = true;
    int gridW_ = 0, gridH_ = 0, layerW_ = 0, layerH_ = 0;
    std::vector<uint8_t> cells_;  // 0 outside, 1 counted, 2 counted and painted
    int count_ = 0, total_ = 0;
    // What the last recount saw.
    const Texture* seenMask_ = nullptr;
    const Texture* seenRef_ = nullptr;
    uint32_t seenMaskUpdates_ = 0, seenRefUpdates_ = 0;
    Color seenColor_;
    float seenThreshold_ = -1;
    PaintChannel seenChannel_ = PaintChannel::Alpha;
};

}  // namespace engine

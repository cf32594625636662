#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/paint/PaintCommon.h"

namespace engine {

class Material;
class Renderer;
class SurfaceMap;
class Texture;
class Texture2D;

// One paintable layer: the texture of one material slot (and texture property) of the renderer on
// this object, made paintable. Its content is an RGBA texture that becomes the live texture of the
// renderer's own material instance while the layer is active.
//
// Activation makes the content from the source: the source texture (a Texture2D or a render
// texture, resampled to the layer's size) times `color`, or `color` alone without a source. The
// layer activates at Start, or on first use, so fields set right after AddComponent are honoured;
// it deactivates when disabled (the material gets its old texture back, paint and undo states are
// dropped) and activates again, from the source as it is then, when enabled again.
//
// Source changes: while the layer has not been painted since it activated, setting the source (or
// the colour) remakes the content at once; once painted, the paint is kept and the new source
// takes effect at the next activation. Replace() swaps the content explicitly at any time.
//
// The content at activation, after Replace or after a source change is the layer's starting
// content; painted-area counters measure against it.
//
// Undo: StoreState() keeps a copy of the content; at most kMaxStates copies per layer (4 MB each
// at 1024 x 1024), the oldest is dropped beyond that.
//
// Previews (a sticker while it is being placed): PreviewCanvas() gives a copy of the content that
// the renderer shows instead of it for the current frame only; painting into the copy leaves the
// content, its counters and undo states untouched. A frame without a preview shows the content.
class PaintableTexture : public Behaviour {
public:
    PaintableTexture();
    ~PaintableTexture() override;

    // Material index on the renderer; also the submesh painted when the mesh has that many.
    int slot = 0;
    std::string textureName = "_MainTex";
    // Painters paint only layers of their own group.
    int group = 0;
    // Layer size; 0 takes the source's size.
    int width = 0;
    int height = 0;
    // Paint lands only where this mask's channel is non-zero (scaled by it); read at stamp time.
    std::shared_ptr<Texture> localMaskTexture;
    PaintChannel localMaskChannel = PaintChannel::Alpha;

    const std::shared_ptr<Texture>& source() const { return source_; }
    void SetSource(std::shared_ptr<Texture> texture);
    Color color() const { return color_; }
    void SetColor(Color color);

    // Makes the content (see above). False, logged, when the layer has no usable size (no size
    // and no source, or a size that is too large). Does nothing when already active.
    bool Activate();
    void Deactivate();
    bool IsActivated() const { return current_ != nullptr; }
    // Activates when the component is enabled on an active object and not active yet.
    bool EnsureActivated();

    // New content (and starting content) from `texture` times `color`, at the layer's size; the
    // undo states are dropped. Activates the layer first if needed. False when that fails.
    bool Replace(std::shared_ptr<Texture> texture, Color color = Color::white);

    void StoreState();
    bool CanUndo() const { return !states_.empty(); }
    // Restores the last stored state (and forgets it). False with nothing to undo.
    bool Undo();
    void ClearStates() { states_.clear(); }
    int stateCount() const { return int(states_.size()); }
    static constexpr int kMaxStates = 10;

    // A new readable texture holding the current content (null when the layer cannot activate).
    std::shared_ptr<Texture2D> GetReadableCopy();

    // The live content (activates on demand; null when that fails).
    const std::shared_ptr<Texture2D>& current();
    int contentWidth() const { return contentWidth_; }
    int contentHeight() const { return contentHeight_; }
    // RGBA bytes of the starting content (empty while inactive).
    std::span<const uint8_t> startingContent() const { return baseline_; }
    // Painted since the starting content was made.
    bool painted() const { return painted_; }
    // Grows with every change of the content.
    uint32_t contentVersion() const { return contentVersion_; }

    // For painters: the renderer drawn with this layer, and the texel map of its current mesh
    // (null, logged once per mesh version, when the mesh cannot be mapped).
    Renderer* renderer() const;
    std::shared_ptr<const SurfaceMap> surfaceMap();
    MaskSampler localMask() const {
        return MaskSampler(localMaskTexture.get(), localMaskChannel, contentWidth_, contentHeight_);
    }
    // Painters call this after writing texels of current() in `rect`.
    void NotifyPainted(const PaintRect& rect);

    // This frame's preview copy of the content, shown in its place (null when the layer cannot
    // activate). Painters write into it and call NotifyPreviewPainted.
    const std::shared_ptr<Texture2D>& PreviewCanvas();
    void NotifyPreviewPainted();
    // A preview is shown this frame.
    bool showingPreview() const;

    void AddListener(PaintListener* listener);
    void RemoveListener(PaintListener* listener);

    // Every active layer, in activation order.
    static const std::vector<PaintableTexture*>& Active();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EndPreview();
    bool MakeContent(const std::shared_ptr<Texture>& from, Color tint);
    void Bind();
    void Unbind();
    void NotifyReset();

    std::shared_ptr<Texture> source_;
    Color color_ = Color::white;
    std::shared_ptr<Texture2D> current_;
    int contentWidth_ = 0, contentHeight_ = 0;
    std::vector<uint8_t> baseline_;
    std::deque<std::vector<uint8_t>> states_;
    bool painted_ = false;
    bool startedOnce_ = false;
    bool everActivated_ = false;
    uint32_t contentVersion_ = 0;
    // Material slot we bound to and what it showed before.
    std::shared_ptr<Material> boundMaterial_;
    std::shared_ptr<Texture> previousTexture_;
    std::vector<PaintListener*> listeners_;
    std::shared_ptr<Texture2D> preview_;
    int previewFrame_ = -1;
    int mapFailedMeshId_ = 0;
    uint32_t mapFailedVersion_ = 0;
};

}  // namespace engine

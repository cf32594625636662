/*
 * Keeps the pixels of one paintable layer: builds them from a source texture and a tint, shows
 * them through a material slot and puts the earlier texture back on deactivation. Activation
 * happens in Start, on a later enable, or on demand in calls that need the content. Changes to the
 * content raise contentVersion_ and reach listeners either as a painted rectangle or as a reset. A
 * preview is a separate copy bound in place of the content for one frame, and undo states are full
 * copies of the pixels.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("PaintableTexture");
}

// Built on first use, so it is ready whatever the order of static initialisation. The pointers are
// not owned.
std::vector<PaintableTexture*>& activeList() {
    static std::vector<PaintableTexture*> list;
    return list;
}

// Rounds half up and clamps: 3 * 0.5 gives 2, and a tint above 1 stops at 255.
uint8_t MulByte(uint8_t a, float f) {
    float v = float(a) * f;
    return uint8_t(v <= 0 ? 0 : (v >= 255 ? 255 : int(v + 0.5f)));
}

}  // namespace

PaintableTexture::PaintableTexture() = default;

PaintableTexture::~PaintableTexture() {
    // Keeps the list free of a dangling pointer when the layer dies while still activated;
    // otherwise nothing is found to erase.
    std::erase(activeList(), this);
}

const std::vector<PaintableTexture*>& PaintableTexture::Active() {
    return activeList();
}

void PaintableTexture::Start() {
    // Set before the attempt, so if activation fails here a later OnEnable tries again.
    startedOnce_ = true;
    EnsureActivated();
}

void PaintableTexture::OnEnable() {
    // The first activation waits for Start so that fields set after AddComponent count.
    if (startedOnce_ || everActivated_) EnsureActivated();
}

void PaintableTexture::OnDisable() {
    Deactivate();
}

// Activates on demand, but not while the object or component is disabled. Activate itself does not
// test for that.
bool PaintableTexture::EnsureActivated() {
    if (IsActivated()) return true;
    if (!isActiveAndEnabled()) return false;
    return Activate();
}

bool PaintableTexture::Activate() {
    if (IsActivated()) return true;
    // The content comes first: if it cannot be made, the layer is neither listed nor bound and may
    // be tried again.
    if (!MakeContent(source_, color_)) return false;
    everActivated_ = true;
    activeList().push_back(this);
    Bind();
    NotifyReset();
    return true;
}

void PaintableTexture::Deactivate() {
    if (!IsActivated()) return;
    // Puts the content back in the material, because Unbind restores the earlier texture only when
    // it finds current_ there. For the same reason current_ is released after Unbind.
    EndPreview();
    preview_.reset();
    Unbind();
    std::erase(activeList(), this);
    current_.reset();
    baseline_.clear();
    // clear() alone keeps the capacity, which for a 1024 x 1024 layer is 4 MB.
    baseline_.shrink_to_fit();
    states_.clear();
    contentWidth_ = contentHeight_ = 0;
    painted_ = false;
    ++contentVersion_;
    NotifyReset();
}

// On false the existing content is untouched, as nothing is written before the size test passes.
bool PaintableTexture::MakeContent(const std::shared_ptr<Texture>& from, Color tint) {
    // Each dimension falls back on its own: width 512 and height 0 with a 256 x 128 source give
    // 512 x 128.
    int w = width > 0 ? width : (from ? from->width() : 0);
    int h = height > 0 ? height : (from ? from->height() : 0);
    const char* who = gameObject() ? gameObject()->name.c_str() : "?";
    if (w <= 0 || h <= 0 || w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
        log().error("'{}': layer size {}x{} is not usable (no size and no source texture?)", who, w,
                    h);
        return false;
    }
    TexelView view = from ? from->GetTexelView() : TexelView{};
    if (from && view.empty())
        log().warning("'{}': source texture has no pixels; the layer starts from its colour", who);
    // The content is rewritten in place unless it is itself the source (a source refreshed from
    // the material's own texture), which needs a fresh texture to read from.
    auto tex = current_ && current_->width() == w && current_->height() == h && from != current_
                   ? current_
                   : std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    tex->name = std::string(who) + " (paint)";
    tex->wrapMode = TextureWrapMode::Clamp;
    std::span<uint8_t> px = tex->GetRawTextureData();
    const Color32 fill = tint;
    if (view.empty()) {
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = fill.r, px[i + 1] = fill.g, px[i + 2] = fill.b, px[i + 3] = fill.a;
        }
    } else {
        const bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
        const bool same = view.width == w && view.height == h;
        // A straight copy is right only when size, channel count and tint all leave the bytes as
        // they are.
        if (same && view.channels == 4 && plain) {
            std::memcpy(px.data(), view.data, px.size());
        } else {
            size_t o = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x, o += 4) {
                    Color32 c;
                    if (same) {
                        c = view.At(x, y);
                    } else {
                        // Sampled at texel centres, so that a resized image does not shift: the
                        // first of 4 texels reads at 0.125.
                        c = Texture::Sample(view, (float(x) + 0.5f) / float(w),
                                            (float(y) + 0.5f) / float(h), TextureWrapMode::Clamp,
                                            from->filterMode);
                    }
                    if (plain) {
                        px[o] = c.r, px[o + 1] = c.g, px[o + 2] = c.b, px[o + 3] = c.a;
                    } else {
                        px[o] = MulByte(c.r, tint.r), px[o + 1] = MulByte(c.g, tint.g);
                        px[o + 2] = MulByte(c.b, tint.b), px[o + 3] = MulByte(c.a, tint.a);
                    }
                }
        }
    }
    tex->Apply(false);
    current_ = tex;
    contentWidth_ = w;
    contentHeight_ = h;
    // The starting pixels are kept beside the content, and clearing painted_ lets SetSource and
    // SetColor rebuild it again.
    baseline_.assign(px.begin(), px.end());
    painted_ = false;
    ++contentVersion_;
    return true;
}

void PaintableTexture::Bind() {
    Renderer* r = renderer();
    if (!r) return;  // paintable without a renderer: painted and counted, just not shown
    auto mats = r->materials();
    if (slot < 0 || size_t(slot) >= mats.size() || !mats[size_t(slot)]) {
        log().warning("'{}': renderer has no material in slot {}", gameObject()->name, slot);
        return;
    }
    // The earlier texture is saved only when the material is a new one. On a repeated bind the
    // slot already holds this layer's texture, and saving that would lose the one to restore.
    if (boundMaterial_ != mats[size_t(slot)]) {
        boundMaterial_ = mats[size_t(slot)];
        previousTexture_ = boundMaterial_->GetTexture(textureName);
    }
    boundMaterial_->SetTexture(textureName, current_);
    // Whatever preview was shown has just been replaced, so the next PreviewCanvas call must copy
    // and bind afresh.
    previewFrame_ = -1;
}

void PaintableTexture::Unbind() {
    EndPreview();
    // A texture that someone else has put in the slot since is left alone.
    if (boundMaterial_ && boundMaterial_->GetTexture(textureName) == current_)
        boundMaterial_->SetTexture(textureName, previousTexture_);
    boundMaterial_.reset();
    previousTexture_.reset();
}

// Before activation the source is only remembered. Afterwards it rebuilds the content at once
// unless the layer has been painted, so paint is not lost.
void PaintableTexture::SetSource(std::shared_ptr<Texture> texture) {
    source_ = std::move(texture);
    if (IsActivated() && !painted_ && MakeContent(source_, color_)) {
        Bind();
        NotifyReset();
    }
}

// Follows the same rule as SetSource.
void PaintableTexture::SetColor(Color color) {
    color_ = color;
    if (IsActivated() && !painted_ && MakeContent(source_, color_)) {
        Bind();
        NotifyReset();
    }
}

// Discards paint and undo states, unlike SetSource. source_ and color_ keep their values, so a
// later activation starts from those and not from this texture.
bool PaintableTexture::Replace(std::shared_ptr<Texture> texture, Color color) {
    if (!IsActivated() && !Activate()) return false;
    if (!MakeContent(texture, color)) return false;
    states_.clear();
    Bind();
    NotifyReset();
    return true;
}

// Saves the content as it is now, so it belongs before the change that Undo is to take back.
void PaintableTexture::StoreState() {
    if (!EnsureActivated()) return;
    std::span<const uint8_t> px = std::as_const(*current_).GetRawTextureData();
    if (states_.size() >= size_t(kMaxStates)) {
        // Reuse the oldest buffer instead of freeing and allocating 4 MB again.
        std::vector<uint8_t> oldest = std::move(states_.front());
        // Moving the buffer out before the pop keeps its allocation; a state of the same size then
        // fits without a new one.
        states_.pop_front();
        oldest.assign(px.begin(), px.end());
        states_.push_back(std::move(oldest));
    } else {
        states_.emplace_back(px.begin(), px.end());
    }
}

bool PaintableTexture::Undo() {
    if (!IsActivated() || states_.empty()) return false;
    std::vector<uint8_t> state = std::move(states_.back());
    // Popped before the size test, so a state that no longer fits is used up as well.
    states_.pop_back();
    std::span<uint8_t> px = current_->GetRawTextureData();
    if (state.size() != px.size()) return false;  // the size changed under us: nothing to restore
    std::memcpy(px.data(), state.data(), px.size());
    current_->Apply(false);
    ++contentVersion_;
    NotifyReset();
    return true;
}

// The copy has its own pixels, so later paint does not reach it. Null when the layer cannot be
// activated.
std::shared_ptr<Texture2D> PaintableTexture::GetReadableCopy() {
    if (!EnsureActivated()) return nullptr;
    auto copy = std::make_shared<Texture2D>(contentWidth_, contentHeight_, TextureFormat::RGBA32);
    copy->name = current_->name;
    copy->wrapMode = current_->wrapMode;
    copy->filterMode = current_->filterMode;
    copy->LoadRawTextureData(std::as_const(*current_).GetRawTextureData());
    return copy;
}

// May activate the layer, and is still null if that fails. The reference is to the member itself,
// so copy the pointer to hold on to a texture across a deactivation.
const std::shared_ptr<Texture2D>& PaintableTexture::current() {
    EnsureActivated();
    return current_;
}

Renderer* PaintableTexture::renderer() const {
    return gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
}

std::shared_ptr<const SurfaceMap> PaintableTexture::surfaceMap() {
    if (!EnsureActivated()) return nullptr;
    Renderer* r = renderer();
    const Mesh* mesh = r ? r->drawMesh() : nullptr;
    if (!mesh) return nullptr;
    // A failure is remembered by mesh and version, so the map is tried again once the mesh is
    // edited or swapped.
    if (mapFailedMeshId_ == mesh->GetInstanceID() && mapFailedVersion_ == mesh->version())
        return nullptr;  // already reported
    // With 3 submeshes slot 1 passes 1 and slot 5 passes -1; a mesh with a single submesh always
    // passes -1.
    int sub = mesh->subMeshCount() > 1 && slot < mesh->subMeshCount() ? slot : -1;
    auto map = SurfaceMap::Get(*mesh, contentWidth_, contentHeight_, sub);
    if (!map) {
        mapFailedMeshId_ = mesh->GetInstanceID();
        mapFailedVersion_ = mesh->version();
    }
    return map;
}

void PaintableTexture::NotifyPainted(const PaintRect& rect) {
    // An empty rectangle means no texel changed, so neither the version nor the listeners move.
    if (rect.empty() || !current_) return;
    // A preview copied before this paint would hide it.
    EndPreview();
    painted_ = true;
    current_->Apply(false);
    ++contentVersion_;
    // Indexed, because a listener added from within a callback may reallocate the vector and
    // invalidate iterators.
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnPaintableChanged(rect);
}

const std::shared_ptr<Texture2D>& PaintableTexture::PreviewCanvas() {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::shared_ptr<Texture2D> none;
    if (!EnsureActivated() || !current_) return none;
    // Only the first call in a frame copies the content. Later ones get the same canvas, so
    // several previews in a frame add up.
    if (previewFrame_ != Time::frameCount()) {
        if (!preview_ || preview_->width() != current_->width() ||
            preview_->height() != current_->height())
            preview_ = std::make_shared<Texture2D>(current_->width(), current_->height());
        const auto& from = current_->GetRawTextureData();
        auto to = preview_->GetRawTextureData();
        if (to.size() != from.size()) return none;
        std::copy(from.begin(), from.end(), to.begin());
        preview_->Apply(false);
        previewFrame_ = Time::frameCount();
        // Shown only if the content is what the material holds now; another texture in the slot
        // stays.
        if (boundMaterial_ && boundMaterial_->GetTexture(textureName) == current_)
            boundMaterial_->SetTexture(textureName, preview_);
    }
    return preview_;
}

void PaintableTexture::NotifyPreviewPainted() {
    // Does nothing when the preview is from an earlier frame.
    if (preview_ && previewFrame_ == Time::frameCount()) preview_->Apply(false);
}

bool PaintableTexture::showingPreview() const {
    return preview_ && previewFrame_ == Time::frameCount() && boundMaterial_ &&
           boundMaterial_->GetTexture(textureName) == preview_;
}

// The preview texture itself is kept for reuse while the size stays the same. A second call
// changes nothing more.
void PaintableTexture::EndPreview() {
    previewFrame_ = -1;
    if (preview_ && boundMaterial_ && boundMaterial_->GetTexture(textureName) == preview_)
        boundMaterial_->SetTexture(textureName, current_);
}

void PaintableTexture::Update() {
    // Last frame's preview goes unless it is drawn again.
    if (previewFrame_ >= 0 && previewFrame_ != Time::frameCount()) EndPreview();
}

// Carries no rectangle: listeners must take the whole content as changed.
void PaintableTexture::NotifyReset() {
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnPaintableReset();
}

// Null and repeated listeners are ignored. The pointer is not owned, so a listener has to be
// removed before it is destroyed.
void PaintableTexture::AddListener(PaintListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void PaintableTexture::RemoveListener(PaintListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine

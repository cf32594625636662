#include "engine/ui/UiOverlayCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

std::atomic<bool> gEnabled{true};
constexpr int64_t kMaxCachedPixels = int64_t{4096} * 4096;
// Spans kept per row of what the UI may touch: buttons at both ends of a row need not take
// the middle.
constexpr int kRowSpans = 4;

bool Empty(const RasterRowSpan& s) {
    return s.x0 >= s.x1;
}

void Unite(RasterRowSpan& s, int x0, int x1) {
    if (x0 >= x1) return;
    if (Empty(s)) {
        s = {x0, x1};
    } else {
        s.x0 = std::min(s.x0, x0);
        s.x1 = std::max(s.x1, x1);
    }
}

// Adds [x0, x1) to a row's few disjoint spans, merging what overlaps or touches; when every slot
// is taken it merges with the nearest span.
void AddSpan(RasterRowSpan* spans, int x0, int x1) {
    if (x0 >= x1) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (int k = 0; k < kRowSpans; ++k) {
            RasterRowSpan& s = spans[k];
            if (Empty(s) || s.x0 > x1 || x0 > s.x1) continue;
            x0 = std::min(x0, s.x0);
            x1 = std::max(x1, s.x1);
            s = {};
            merged = true;
        }
    }
    int nearest = 0, gap = std::numeric_limits<int>::max();
    for (int k = 0; k < kRowSpans; ++k) {
        RasterRowSpan& s = spans[k];
        if (Empty(s)) {
            s = {x0, x1};
            return;
        }
        const int g = s.x0 > x1 ? s.x0 - x1 : x0 - s.x1;
        if (g < gap) gap = g, nearest = k;
    }
    const RasterRowSpan s = spans[nearest];
    spans[nearest] = {};
    AddSpan(spans, std::min(x0, s.x0), std::max(x1, s.x1));
}

// A pixel coordinate bounded well inside int before converting.
int Bound(float v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

// Calls fn(a, b) for the parts of a row's spans that lie outside `hole` (which may be empty).
template <class Fn>
void ForEachOutside(const RasterRowSpan* spans, RasterRowSpan hole, const Fn& fn) {
    for (int k = 0; k < kRowSpans; ++k) {
        const RasterRowSpan e = spans[k];
        if (Empty(e)) continue;
        if (Empty(hole)) {
            fn(e.x0, e.x1);
        } else {
            fn(e.x0, std::min(e.x1, hole.x0));
            fn(std::max(e.x0, hole.x1), e.x1);
        }
    }
}

// The first and one past the last word in which two rows differ; first == n when they agree.
void DiffRange(const uint32_t* a, const uint32_t* b, int n, int& first, int& last) {
    first = n;
    last = 0;
    if (std::memcmp(a, b, static_cast<size_t>(n) * 4) == 0) return;
    int i = 0;
    while (a[i] == b[i]) ++i;
    int j = n - 1;
    while (a[j] == b[j]) --j;
    first = i;
    last = j + 1;
}

// Keeps one span of a row's hidden pixels: overlapping or touching spans join, otherwise the wider
// stays (any part of what is hidden may be left to the compare).
void AddCover(RasterRowSpan& s, int x0, int x1) {
    if (x0 >= x1) return;
    if (Empty(s) || x1 - x0 > s.x1 - s.x0) {
        if (!Empty(s) && x0 <= s.x1 && s.x0 <= x1) x0 = std::min(x0, s.x0), x1 = std::max(x1, s.x1);
        s = {x0, x1};
    } else if (x0 <= s.x1 && s.x0 <= x1) {
        Unite(s, x0, x1);
    }
}

constexpr size_t kOpacityEntries = 32;

}  // namespace

void UiOverlayCache::SetEnabled(bool on) {
    gEnabled.store(on, std::memory_order_relaxed);
}

bool UiOverlayCache::enabled() {
    return gEnabled.load(std::memory_order_relaxed);
}

UiOverlayCache::Draw& UiOverlayCache::Add() {
    std::vector<Entry>& v = entries_[current_];
    size_t& n = count_[current_];
    if (n == v.size()) v.emplace_back();
    Draw& d = v[n++].draw;
    d.vertices.clear();
    d.indices.clear();
    d.material = nullptr;
    d.texture = nullptr;
    return d;
}

void UiOverlayCache::Cancel() {
    if (count_[current_] > 0) --count_[current_];
}

void UiOverlayCache::Invalidate() {
    valid_ = false;
}

void UiOverlayCache::Prepare(Entry& e, const RasterTarget& t) const {
    const Draw& d = e.draw;
    Key k;
    // As RenderContext::StateFor reads the material.
    if (const Material* m = d.material) {
        k.material = m->GetInstanceID();
        k.cull = m->cull();
        k.zTest = m->zTest();
        k.zWrite = m->zWrite();
        k.blend = m->shader() ? m->shader()->blend() : RasterBlend::Opaque;
    } else {
        k.zTest = CompareFunction::Always;
    }
    std::shared_ptr<Texture> keep;
    const Texture* tex = d.texture;
    if (!tex && d.material) {
        keep = d.material->mainTexture();
        tex = keep.get();
    }
    if (tex) {
        const TexelView view = tex->GetTexelView();
        k.texture = tex->GetInstanceID();
        k.textureUpdates = tex->updateCount();
        k.texels = view.data;
        k.tw = view.width;
        k.th = view.height;
        k.channels = view.channels;
        k.filter = tex->filterMode;
        k.wrap = tex->wrapMode;
    }
    e.key = k;

    // Pixel bounds with a pixel to spare on each side; anything odd covers the whole target.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool plain = true;
    for (const RasterVertex& v : d.vertices) {
        plain = plain && v.w == 1.0f && std::isfinite(v.x) && std::isfinite(v.y);
        const float px = static_cast<float>(vpX_) + (v.x * 0.5f + 0.5f) * static_cast<float>(vpW_);
        const float py = static_cast<float>(vpY_) + (v.y * 0.5f + 0.5f) * static_cast<float>(vpH_);
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    if (!plain) {
        e.x0 = e.y0 = 0;
        e.x1 = t.width;
        e.y1 = t.height;
        return;
    }
    e.x0 = Bound(std::floor(x0) - 1.0f, 0, t.width);
    e.x1 = Bound(std::ceil(x1) + 1.0f, 0, t.width);
    e.y0 = Bound(std::floor(y0) - 1.0f, 0, t.height);
    e.y1 = Bound(std::ceil(y1) + 1.0f, 0, t.height);
    if (e.x0 >= e.x1 || e.y0 >= e.y1) e.x0 = e.x1 = e.y0 = e.y1 = 0;
}

bool UiOverlayCache::OpaqueTexture(const Key& k, int64_t coverPixels) {
    // As RenderContext::StateFor samples: no texels is white, three channels get alpha 255.
    if (!k.texels || k.tw <= 0 || k.th <= 0) return true;
    if (k.channels == 3) return true;
    if (k.channels != 4) return false;
    const auto same = [&](const Opacity& o) {
        return o.texture == k.texture && o.updates == k.textureUpdates && o.texels == k.texels &&
               o.tw == k.tw && o.th == k.th;
    };
    for (const Opacity& o : opacity_)
        if (same(o)) return o.opaque;
    // Scanning costs about what comparing the hidden pixels would; bigger textures are not.
    const int64_t n = int64_t{k.tw} * k.th;
    if (n > 2 * coverPixels) return false;
    bool opaque = true;
    for (int64_t i = 0; i < n && opaque; ++i) opaque = k.texels[i * 4 + 3] == 255;
    std::erase_if(opacity_, [&](const Opacity& o) { return o.texture == k.texture; });
    if (opacity_.size() >= kOpacityEntries) opacity_.erase(opacity_.begin());
    opacity_.push_back({k.texture, k.textureUpdates, k.texels, k.tw, k.th, opaque});
    return opaque;
}

void UiOverlayCache::Cover(Entry& e, const RasterTarget& t) {
    e.cx0 = e.cy0 = e.cx1 = e.cy1 = 0;
    const Draw& d = e.draw;
    // One axis-aligned rectangle as two triangles, drawn whichever way they wind.
    if (e.key.cull != CullMode::Off || d.vertices.size() != 4 || d.indices.size() != 6) return;
    float xs[4], ys[4];
    for (size_t i = 0; i < 4; ++i) {
        const RasterVertex& v = d.vertices[i];
        // Alpha 1 at every corner is alpha 255 at every pixel (the colour's factor is 256).
        if (!(v.a >= 1.0f) || v.w != 1.0f || !std::isfinite(v.x) || !std::isfinite(v.y)) return;
        xs[i] = static_cast<float>(vpX_) + (v.x * 0.5f + 0.5f) * static_cast<float>(vpW_);
        ys[i] = static_cast<float>(vpY_) + (v.y * 0.5f + 0.5f) * static_cast<float>(vpH_);
        // Far outside, the guard-band clip would cut the triangles into others.
        if (std::fabs(xs[i]) > 4096.0f + static_cast<float>(t.width) ||
            std::fabs(ys[i]) > 4096.0f + static_cast<float>(t.height))
            return;
    }
    const float xa = std::min({xs[0], xs[1], xs[2], xs[3]});
    const float xb = std::max({xs[0], xs[1], xs[2], xs[3]});
    const float ya = std::min({ys[0], ys[1], ys[2], ys[3]});
    const float yb = std::max({ys[0], ys[1], ys[2], ys[3]});
    if (!(xa < xb && ya < yb)) return;
    int corner[4], seen = 0;
    for (int i = 0; i < 4; ++i) {
        if ((xs[i] != xa && xs[i] != xb) || (ys[i] != ya && ys[i] != yb)) return;
        corner[i] = (xs[i] == xb ? 1 : 0) | (ys[i] == yb ? 2 : 0);
        seen |= 1 << corner[i];
    }
    if (seen != 15) return;
    // Each triangle three different corners, the one each leaves out opposite the other's: the
    // two halves of one diagonal, which the fill rule shares out exactly.
    const uint32_t* ix = d.indices.data();
    int missing[2];
    for (int tri = 0; tri < 2; ++tri) {
        const uint32_t a = ix[tri * 3], b = ix[tri * 3 + 1], c = ix[tri * 3 + 2];
        if (a > 3 || b > 3 || c > 3 || a == b || b == c || a == c) return;
        missing[tri] = corner[6 - a - b - c];
    }
    if ((missing[0] ^ missing[1]) != 3) return;
    // Pixel centres a pixel and a half inside the edges (snapping cannot reach them), within the
    // viewport and the target.
    const int x0 = std::max({Bound(std::ceil(xa) + 1.0f, 0, t.width), vpX_, 0});
    const int x1 = std::min({Bound(std::floor(xb) - 1.0f, 0, t.width), vpX_ + vpW_, t.width});
    const int y0 = std::max({Bound(std::ceil(ya) + 1.0f, 0, t.height), vpY_, 0});
    const int y1 = std::min({Bound(std::floor(yb) - 1.0f, 0, t.height), vpY_ + vpH_, t.height});
    if (x0 >= x1 || y0 >= y1) return;
    if (!OpaqueTexture(e.key, int64_t{x1 - x0} * (y1 - y0))) return;
    e.cx0 = x0;
    e.cy0 = y0;
    e.cx1 = x1;
    e.cy1 = y1;
}

bool UiOverlayCache::Same(const Entry& a, const Entry& b) {
    const Draw& p = a.draw;
    const Draw& q = b.draw;
    return a.key == b.key && p.vertices.size() == q.vertices.size() &&
           p.indices.size() == q.indices.size() &&
           std::memcmp(p.vertices.data(), q.vertices.data(),
                       p.vertices.size() * sizeof(RasterVertex)) == 0 &&
           std::memcmp(p.indices.data(), q.indices.data(), p.indices.size() * sizeof(uint32_t)) ==
               0;
}

void UiOverlayCache::Mark(const Entry& e) {
    for (int y = e.y0; y < e.y1; ++y) Unite(dirty_[static_cast<size_t>(y)], e.x0, e.x1);
}

void UiOverlayCache::Store(std::vector<uint32_t>& to, const RasterTarget& t) const {
    for (int y = 0; y < t.height; ++y) {
        const RasterRowSpan s = dirty_[static_cast<size_t>(y)];
        if (Empty(s)) continue;
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(t.width);
        std::memcpy(to.data() + row + s.x0, t.color + row + s.x0,
                    static_cast<size_t>(s.x1 - s.x0) * 4);
    }
}

void UiOverlayCache::DrawAll(RenderContext& context, const RasterRowSpan* limit) {
    const std::vector<Entry>& cur = entries_[current_];
    const size_t n = count_[current_];
    Rasterizer& r = context.rasterizer();
    r.SetRowLimit(limit);
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = cur[i];
        if (limit) {
            bool touches = false;
            for (int y = e.y0; y < e.y1 && !touches; ++y) {
                const RasterRowSpan s = limit[y];
                touches = std::max(s.x0, e.x0) < std::min(s.x1, e.x1);
            }
            if (!touches) continue;
        }
        const Draw& d = e.draw;
        context.DrawTriangles(d.vertices.data(), d.vertices.size(), d.indices.data(),
                              d.indices.size(), d.material, d.texture);
    }
    r.SetRowLimit(nullptr);
}

void UiOverlayCache::Present(RenderContext& context) {
    const RasterTarget t = context.rasterizer().target();
    const Rect pr = context.pixelRect();
    vpX_ = static_cast<int>(pr.x);
    vpY_ = static_cast<int>(pr.y);
    vpW_ = static_cast<int>(pr.width);
    vpH_ = static_cast<int>(pr.height);
    std::vector<Entry>& cur = entries_[current_];
    const size_t n = count_[current_];
    const std::vector<Entry>& prev = entries_[current_ ^ 1];
    const size_t pn = count_[current_ ^ 1];

    if (!enabled()) {
        // The cache stays as it was, so a from-scratch frame can be drawn in between.
        DrawAll(context, nullptr);
        lastDrewAll_ = true;
        lastRedrawn_ = static_cast<size_t>(std::max(t.width, 0)) * std::max(t.height, 0);
        count_[current_] = 0;
        return;
    }
    // Two copies of a frame are kept; very large targets draw without them.
    bool cacheable =
        t.color && t.width > 0 && t.height > 0 && int64_t{t.width} * t.height <= kMaxCachedPixels;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = cur[i];
        Prepare(e, t);
        const Key& k = e.key;
        const bool depthFree = !t.depth || (!k.zWrite && (k.zTest == CompareFunction::Always ||
                                                          k.zTest == CompareFunction::Disabled));
        cacheable = cacheable && k.blend == RasterBlend::Alpha && depthFree;
    }
    const auto finish = [&] {
        current_ ^= 1;
        count_[current_] = 0;
    };
    if (!cacheable) {
        DrawAll(context, nullptr);
        valid_ = false;
        lastDrewAll_ = true;
        lastRedrawn_ = static_cast<size_t>(std::max(t.width, 0)) * std::max(t.height, 0);
        finish();
        return;
    }

    if (n == 0) {  // nothing to draw or keep
        valid_ = false;
        lastDrewAll_ = true;
        lastRedrawn_ = 0;
        finish();
        return;
    }

    const size_t H = static_cast<size_t>(t.height);
    const size_t W = static_cast<size_t>(t.width);
    const int targetId = context.target().GetInstanceID();
    const bool same = valid_ && targetId_ == targetId && color_ == t.color && width_ == t.width &&
                      height_ == t.height && cachedVp_[0] == vpX_ && cachedVp_[1] == vpY_ &&
                      cachedVp_[2] == vpW_ && cachedVp_[3] == vpH_;
    dirty_.assign(H, RasterRowSpan{});
    if (!same) {
        below_.resize(W * H);
        result_.resize(W * H);
        for (size_t i = 0; i < n; ++i) Mark(cur[i]);
        Store(below_, t);
        DrawAll(context, nullptr);
        lastDrewAll_ = true;
    } else {
        // Draws that differ from the last frame's at the same place in the order.
        for (size_t i = 0; i < std::max(n, pn); ++i) {
            if (i < pn && (i >= n || !Same(prev[i], cur[i]))) Mark(prev[i]);
            if (i < n && (i >= pn || !Same(prev[i], cur[i]))) Mark(cur[i]);
        }
        // What this frame's opaque draws hide. Where they do, the draws are last frame's too (a
        // changed one is dirty), so the cached result holds whatever lies below.
        cover_.assign(H, RasterRowSpan{});
        for (size_t i = 0; i < n; ++i) {
            Entry& e = cur[i];
            Cover(e, t);
            for (int y = e.cy0; y < e.cy1; ++y)
                AddCover(cover_[static_cast<size_t>(y)], e.cx0, e.cx1);
        }
        // Where the pixels below moved, and the cached result back everywhere else.
        for (size_t y = 0; y < H; ++y) {
            const RasterRowSpan* ext = &extent_[y * kRowSpans];
            const size_t row = y * W;
            RasterRowSpan& d = dirty_[y];
            const RasterRowSpan hidden = cover_[y];
            const auto diff = [&](int a, int b) {
                if (a >= b) return;
                int first, last;
                DiffRange(t.color + row + a, below_.data() + row + a, b - a, first, last);
                if (first < b - a) Unite(d, a + first, a + last);
            };
            ForEachOutside(ext, hidden, diff);
            const auto restore = [&](int a, int b) {
                if (a >= b) return;
                std::memcpy(t.color + row + a, result_.data() + row + a,
                            static_cast<size_t>(b - a) * 4);
                if (t.clean) t.clean->MarkColor(a, static_cast<int>(y), b, static_cast<int>(y) + 1);
            };
            ForEachOutside(ext, d, restore);
        }
        Store(below_, t);
        DrawAll(context, dirty_.data());
        lastDrewAll_ = false;
    }
    Store(result_, t);
    lastRedrawn_ = 0;
    for (const RasterRowSpan& d : dirty_)
        if (!Empty(d)) lastRedrawn_ += static_cast<size_t>(d.x1 - d.x0);
    extent_.assign(H * kRowSpans, RasterRowSpan{});
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = cur[i];
        for (int y = e.y0; y < e.y1; ++y)
            AddSpan(&extent_[static_cast<size_t>(y) * kRowSpans], e.x0, e.x1);
    }
    valid_ = true;
    targetId_ = targetId;
    color_ = t.color;
    width_ = t.width;
    height_ = t.height;
    cachedVp_[0] = vpX_;
    cachedVp_[1] = vpY_;
    cachedVp_[2] = vpW_;
    cachedVp_[3] = vpH_;
    finish();
}

}  // namespace engine

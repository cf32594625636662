/*
 * Keeps a colour buffer and an optional depth buffer in memory, allocates them on first use, and
 * recycles whole textures through one shared pool. Taking a writable span, clearing or releasing
 * also forgets the clean record and raises the update count, so both stay in step with the texels.
 * A temporary moves from the outstanding list to the released list when handed back, and the other
 * way when reused. One mutex guards both lists, and the pool frees textures only after letting go
 * of it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Rasterizer.h"

namespace engine {

RenderTexture* RenderTexture::active = nullptr;

namespace {

Logger& log() {
    return Log::Get("RenderTexture");
}

struct TemporaryPool {
    std::mutex mutex;
    std::vector<std::shared_ptr<RenderTexture>> released;  // oldest first
    // Raw pointers used for identity only; they keep nothing alive, so the destructor has to take
    // its own entry out.
    std::vector<const RenderTexture*> outstanding;
};

TemporaryPool& Pool() {
    static TemporaryPool* pool = new TemporaryPool();  // outlives static holders of temporaries
    return *pool;
}

// Called while the base class is being initialised, so it works from its argument alone. A width
// of 0 becomes 1 and 20000 becomes 16384, each with an error logged.
int CheckedSize(int v, const char* what) {
    if (v >= 1 && v <= RenderTexture::kMaxSize) return v;
    log().error("invalid render texture {} {}; clamped", what, v);
    return std::clamp(v, 1, RenderTexture::kMaxSize);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(CheckedSize(width, "width"), CheckedSize(height, "height")),
      depth_(std::max(depth, 0)),
      format_(format),
      clean_(std::make_unique<RasterCleanState>()) {
    wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    if (active == this) active = nullptr;
    TemporaryPool& pool = Pool();
    std::lock_guard lock(pool.mutex);
    // A temporary whose holder let it go without ReleaseTemporary is still listed here. If it
    // stayed, a later texture at the same address could pass as outstanding.
    std::erase(pool.outstanding, this);
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    const size_t n = size_t(width()) * size_t(height());
    color_.assign(n * 4, 0);
    if (depth_ > 0) depthValues_.assign(n, 1.0f);
    return true;
}

void RenderTexture::Release() {
    clean_->Forget();
    IncrementUpdateCount();
    color_.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    color_.shrink_to_fit();
    depthValues_.clear();
    depthValues_.shrink_to_fit();
}

std::span<uint8_t> RenderTexture::colorBuffer() {
    Create();
    clean_->Forget();
    IncrementUpdateCount();  // taken to write: whoever samples it sees new texels
    return color_;
}

std::span<float> RenderTexture::depthBuffer() {
    Create();
    clean_->Forget();
    IncrementUpdateCount();
    return depthValues_;
}

// Unlike the spans above, this leaves the clean record and the update count alone. The raw
// pointers hold only until Release or destruction.
RasterTarget RenderTexture::DrawTarget() {
    Create();
    RasterTarget t;
    t.color = reinterpret_cast<PixelWord*>(color_.data());
    t.depth = depthValues_.empty() ? nullptr : depthValues_.data();
    t.width = width();
    t.height = height();
    t.clean = clean_.get();
    return t;
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, Color color, float depthValue) {
    Create();
    if (clearColor) {
        Color32 c = color;
        for (size_t i = 0; i < color_.size(); i += 4) {
            color_[i] = c.r;
            color_[i + 1] = c.g;
            color_[i + 2] = c.b;
            color_[i + 3] = c.a;
        }
    }
    if (clearDepth) std::fill(depthValues_.begin(), depthValues_.end(), depthValue);
    clean_->Forget();
    IncrementUpdateCount();
}

TexelView RenderTexture::GetTexelView() const {
    if (!IsCreated()) return {};
    return {color_.data(), width(), height(), 4};
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format) {
    // Clamped before the search, so that a request for width 0 can match a pooled texture of width
    // 1.
    width = CheckedSize(width, "width");
    height = CheckedSize(height, "height");
    depthBuffer = std::max(depthBuffer, 0);
    TemporaryPool& pool = Pool();
    std::shared_ptr<RenderTexture> rt;
    {
        std::lock_guard lock(pool.mutex);
        // Newest first: the most recently released one is the most likely to be in cache.
        for (auto it = pool.released.rbegin(); it != pool.released.rend(); ++it) {
            const RenderTexture& c = **it;
            // Only the presence of depth is compared: a request for 16 bits can get a texture made
            // with 24, whose depth() still says 24.
            if (c.width() == width && c.height() == height && (c.depth_ > 0) == (depthBuffer > 0) &&
                c.format_ == format) {
                rt = *it;
                // base() of a reverse iterator refers to the element after it, hence the step with
                // next before erasing.
                pool.released.erase(std::next(it).base());
                break;
            }
        }
    }
    if (!rt) {
        rt = std::make_shared<RenderTexture>(width, height, depthBuffer, format);
        rt->name = "TempBuffer";
    }
    rt->Create();
    std::lock_guard lock(pool.mutex);
    pool.outstanding.push_back(rt.get());
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    TemporaryPool& pool = Pool();
    std::shared_ptr<RenderTexture> dropped;  // freed outside the lock (its destructor locks)
    {
        std::lock_guard lock(pool.mutex);
        auto it = std::find(pool.outstanding.begin(), pool.outstanding.end(), texture.get());
        if (it == pool.outstanding.end()) {
            log().warning("ReleaseTemporary: '{}' is not an outstanding temporary", texture->name);
            return;
        }
        pool.outstanding.erase(it);
        pool.released.push_back(texture);
        // With eight already kept, a ninth release pushes out the one released longest ago.
        if (pool.released.size() > kMaxPooledTemporaries) {
            dropped = std::move(pool.released.front());
            pool.released.erase(pool.released.begin());
        }
    }
    if (active == texture.get()) active = nullptr;
}

void RenderTexture::ClearTemporaryPool() {
    std::vector<std::shared_ptr<RenderTexture>> dropped;
    {
        std::lock_guard lock(Pool().mutex);
        dropped.swap(Pool().released);
    }
}

}  // namespace engine

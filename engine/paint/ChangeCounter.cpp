/*
 * Keeps one state byte per grid cell plus two running tallies for the watched layer. Count, Total
 * and Ratio go through Refresh, which calls Recount only when something is stale; paint
 * notifications patch the affected cells in between. Recount records the settings and layer size
 * it used, and both paths compare against that record before relying on the grid. The raw listener
 * pointer is used only while the ref still yields the same layer.
 */
#include "engine/paint/ChangeCounter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

ChangeCounter::ChangeCounter() = default;

ChangeCounter::~ChangeCounter() {
    if (listeningTo_ && watched_.Get() == listeningTo_) listeningTo_->RemoveListener(this);
}

// Clearing listeningTo_ keeps the destructor from removing the listener a second time.
void ChangeCounter::OnDestroy() {
    if (listeningTo_ && watched_.Get() == listeningTo_) listeningTo_->RemoveListener(this);
    listeningTo_ = nullptr;
}

void ChangeCounter::SetPaintableTexture(PaintableTexture* layer) {
    // The old registration goes first, so setting the same layer again does not leave two.
    if (listeningTo_ && watched_.Get() == listeningTo_) listeningTo_->RemoveListener(this);
    watched_ = layer;
    listeningTo_ = layer;
    if (layer) layer->AddListener(this);
    dirty_ = true;
}

void ChangeCounter::SetDownsampleSteps(int steps) {
    // Clamping before the comparison means that asking for 12 while already at 10 causes no
    // recount.
    steps = std::clamp(steps, 0, 10);
    if (steps == steps_) return;
    steps_ = steps;
    dirty_ = true;
}

// The pointers catch a swapped texture and the update counts catch new pixels in the same one.
// Layer size is not covered, so callers compare it themselves.
bool ChangeCounter::SettingsChanged() const {
    return maskTexture.get() != seenMask_ || texture.get() != seenRef_ ||
           (maskTexture && maskTexture->updateCount() != seenMaskUpdates_) ||
           (texture && texture->updateCount() != seenRefUpdates_) || color.r != seenColor_.r ||
           color.g != seenColor_.g || color.b != seenColor_.b || color.a != seenColor_.a ||
           threshold != seenThreshold_ || maskChannel != seenChannel_;
}

void ChangeCounter::Refresh() {
    PaintableTexture* layer = watched_.Get();
    if (layer != listeningTo_) {  // the layer went away
        listeningTo_ = nullptr;
        watched_.Reset();
        cells_.clear();
        count_ = total_ = 0;
        return;
    }
    if (!layer) return;
    // Reading a count may therefore activate the layer.
    if (!layer->IsActivated()) layer->EnsureActivated();
    if (!layer->IsActivated()) {
        cells_.clear();
        count_ = total_ = 0;
        // Leaves a recount due for the first read after activation succeeds.
        dirty_ = true;
        return;
    }
    if (dirty_ || SettingsChanged() || layer->contentWidth() != layerW_ ||
        layer->contentHeight() != layerH_)
        Recount();
}

namespace {

// Decides the state of single cells. It borrows raw pixel pointers and a snapshot of the settings,
// so each pass builds a new one instead of keeping it.
struct CellJudge {
    const uint8_t* cur;
    const uint8_t* start;
    MaskSampler mask, ref;
    float refAlpha;
    int limit;  // bytes above which a channel counts as changed
    int w, h, steps;

    void Sample(int cx, int cy, int& sx, int& sy) const {
        // With steps 3, half is 4 and cell 2 samples texel 20. The min keeps a partial last cell
        // inside the layer: at width 18 that sample becomes 17. With steps 0, half is 0 and every
        // texel is its own cell.
        const int half = (1 << steps) >> 1;
        sx = std::min(w - 1, (cx << steps) + half);
        sy = std::min(h - 1, (cy << steps) + half);
    }
    // Every cell is in the region (no mask, no reference texture, an opaque colour).
    bool RegionIsEverything() const { return !mask.active() && !ref.active() && refAlpha > 0.5f; }
    uint8_t Judge(int sx, int sy) const {
        if (mask.active() && mask.At(sx, sy) <= 127) return 0;
        // Both tests are strict. With a colour alpha of 1 a reference byte of 128 passes and 127
        // fails; with a colour alpha of 0.5 even 255 gives only 127.5 and fails.
        if (ref.active() ? !(refAlpha * float(ref.At(sx, sy)) > 127.5f) : !(refAlpha > 0.5f))
            return 0;
        return JudgeChange(sx, sy);
    }
    // 2 when the texel moved away from the starting content by more than the limit, else 1.
    uint8_t JudgeChange(int sx, int sy) const {
        const size_t o = (size_t(sy) * size_t(w) + size_t(sx)) * 4;
        uint32_t a, b;
        std::memcpy(&a, cur + o, 4);
        std::memcpy(&b, start + o, 4);
        // Comparing whole texels first skips the channel loop for untouched ones; memcpy reads the
        // four bytes without alignment demands.
        if (a == b) return 1;
        // A difference equal to the limit does not count. The default threshold 0.1 gives limit
        // 25, so 26 is the smallest change that counts; threshold 1 gives 255, which no byte
        // difference exceeds.
        for (int i = 0; i < 4; ++i)
            if (std::abs(int(cur[o + size_t(i)]) - int(start[o + size_t(i)])) > limit) return 2;
        return 1;
    }
};

}  // namespace

void ChangeCounter::Recount() {
    dirty_ = false;
    seenMask_ = maskTexture.get();
    seenRef_ = texture.get();
    seenMaskUpdates_ = maskTexture ? maskTexture->updateCount() : 0;
    seenRefUpdates_ = texture ? texture->updateCount() : 0;
    seenColor_ = color;
    seenThreshold_ = threshold;
    seenChannel_ = maskChannel;
    count_ = total_ = 0;
    PaintableTexture* layer = watched_.Get();
    if (!layer || !layer->IsActivated()) {
        cells_.clear();
        // dirty_ is already false here, but the zeroed layer size makes Refresh recount once the
        // layer has content of a real size.
        gridW_ = gridH_ = layerW_ = layerH_ = 0;
        return;
    }
    layerW_ = layer->contentWidth();
    layerH_ = layer->contentHeight();
    const int size = 1 << steps_;
    // Rounds up so a partial cell at the edge is kept: 100 texels at steps 3 give (100 + 7) >> 3 =
    // 13 cells, the last covering texels 96 to 99.
    gridW_ = std::max(1, (layerW_ + size - 1) >> steps_);
    gridH_ = std::max(1, (layerH_ + size - 1) >> steps_);
    cells_.assign(size_t(gridW_) * size_t(gridH_), 0);
    CellJudge j{std::as_const(*layer->current()).GetRawTextureData().data(),
                layer->startingContent().data(),
                MaskSampler(maskTexture.get(), maskChannel, layerW_, layerH_),
                MaskSampler(texture.get(), PaintChannel::Alpha, layerW_, layerH_),
                color.a,
                int(std::clamp(threshold, 0.0f, 1.0f) * 255.0f),
                layerW_,
                layerH_,
                steps_};
    // The sampled x does not depend on the row, so it is worked out once per column.
    std::vector<int> columns(static_cast<size_t>(gridW_));
    for (int cx = 0; cx < gridW_; ++cx) {
        int sy;
        j.Sample(cx, 0, columns[size_t(cx)], sy);
    }
    int total = 0, count = 0;
    for (int cy = 0; cy < gridH_; ++cy) {
        int sx, sy;
        j.Sample(0, cy, sx, sy);
        uint8_t* row = cells_.data() + size_t(cy) * size_t(gridW_);
        // With no region to test, the whole row counts towards the total and only painted cells
        // need tallying.
        if (j.RegionIsEverything()) {
            for (int cx = 0; cx < gridW_; ++cx) {
                const uint8_t v = j.JudgeChange(columns[size_t(cx)], sy);
                row[cx] = v;
                count += v == 2;
            }
            total += gridW_;
            continue;
        }
        int stride = 0;
        const uint8_t* maskRow = j.mask.Row(sy, stride);
        // With the mask as the only condition, its row can be read directly, stride bytes apart
        // per texel. Anything else takes the general loop below.
        if (maskRow && !j.ref.active() && j.refAlpha > 0.5f) {
            for (int cx = 0; cx < gridW_; ++cx) {
                const int sx = columns[size_t(cx)];
                const uint8_t v =
                    maskRow[size_t(sx) * size_t(stride)] > 127 ? j.JudgeChange(sx, sy) : 0;
                row[cx] = v;
                total += v != 0;
                count += v == 2;
            }
            continue;
        }
        for (int cx = 0; cx < gridW_; ++cx) {
            const uint8_t v = j.Judge(columns[size_t(cx)], sy);
            row[cx] = v;
            total += v != 0;
            count += v == 2;
        }
    }
    total_ = total;
    count_ = count;
}

void ChangeCounter::OnPaintableChanged(const PaintRect& rect) {
    PaintableTexture* layer = watched_.Get();
    // A pending recount will cover this change anyway, and without cells there is nothing to
    // patch.
    if (dirty_ || !layer || layer != listeningTo_ || cells_.empty()) return;
    if (layer->contentWidth() != layerW_ || layer->contentHeight() != layerH_ ||
        SettingsChanged()) {
        // Patching a grid made with other settings would mix two measures, so the work is left to
        // the next read.
        dirty_ = true;
        return;
    }
    CellJudge j{std::as_const(*layer->current()).GetRawTextureData().data(),
                layer->startingContent().data(),
                MaskSampler(maskTexture.get(), maskChannel, layerW_, layerH_),
                MaskSampler(texture.get(), PaintChannel::Alpha, layerW_, layerH_),
                color.a,
                int(std::clamp(threshold, 0.0f, 1.0f) * 255.0f),
                layerW_,
                layerH_,
                steps_};
    // The range is one cell wider than the rectangle and the sample test decides. At steps 3, x
    // 20..27 visits cells 1 to 4, whose samples are 12, 20, 28 and 36; only cell 2 is judged
    // again.
    const int cx0 = std::max(0, (rect.x0 >> steps_) - 1);
    const int cx1 = std::min(gridW_ - 1, (rect.x1 >> steps_) + 1);
    const int cy0 = std::max(0, (rect.y0 >> steps_) - 1);
    const int cy1 = std::min(gridH_ - 1, (rect.y1 >> steps_) + 1);
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            int sx, sy;
            j.Sample(cx, cy, sx, sy);
            if (sx < rect.x0 || sx > rect.x1 || sy < rect.y0 || sy > rect.y1) continue;
            uint8_t& cell = cells_[size_t(cy) * size_t(gridW_) + size_t(cx)];
            if (cell == 0) continue;  // outside the region: stays outside until a recount
            uint8_t v = j.Judge(sx, sy);
            // Going from 1 to 2 adds one, 2 to 1 takes one away, and no change adds 0. total_
            // stays as it is because the region has not changed.
            count_ += int(v == 2) - int(cell == 2);
            cell = v;
        }
}

int ChangeCounter::Count() {
    Refresh();
    return count_;
}

int ChangeCounter::Total() {
    Refresh();
    return total_;
}

float ChangeCounter::Ratio() {
    Refresh();
    // The casts avoid integer division, which would give 0 for every partly painted layer.
    return total_ > 0 ? float(count_) / float(total_) : 0.0f;
}

}  // namespace engine

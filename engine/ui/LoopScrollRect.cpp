/*
 * Keeps objects only for the items of a long list that are near the viewport, and moves the
 * content to scroll, jump or snap. Item sizes give start offsets, these and the scroll position
 * give the visible range, and UpdateItems recycles what left it and asks the provider for what
 * entered. Sizes are guesses until an item is placed and measured, so starts and content length
 * can shift while scrolling. StepList drives timed motion toward one target at a time, a scroll or
 * a snap. InitListView comes first, since without a provider nothing is built.
 */
#include "engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
Logger& log() {
    return Log::Get("LoopScrollRect");
}
}  // namespace

void LoopScrollRect::InitListView(int totalCount, ItemProvider provider, InitParams params) {
    provider_ = std::move(provider);
    params_ = params;
    smoothDumpRate = params.smoothDumpRate;
    // Recycle erases the entry from shown_, so the iterator moves on before the call; erasing from
    // a std::map leaves other iterators valid.
    for (auto it = shown_.begin(); it != shown_.end();) Recycle((it++)->first);
    RectTransform* c = content.Get();
    if (!c) {
        log().error("'{}' has no content to hold its items", gameObject()->name);
        return;
    }
    // Vertical wins when both directions are set. The content is pinned to the start edge and
    // stretched across the other axis, so offset 0 shows item 0 and the size delta along the
    // scroll axis is the whole length.
    if (vertical) {
        horizontal = false;
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
    }
    c->SetAnchoredPosition({0, 0});
    totalCount_ = Mathf::Max(0, totalCount);
    float def = params.itemDefaultSize;
    sizes_.assign(size_t(totalCount_), def > 0 ? def : 100.0f);
    if (def <= 0 && totalCount_ > 0 && provider_) {
        // The first item tells the size of all until each is measured.
        updating_ = true;
        // While updating_ is set UpdateItems returns at once, so a provider that moves the content
        // cannot start a nested fill.
        GameObject* first = provider_(*this, 0);
        updating_ = false;
        if (first) {
            PlaceItem(first, 0);
            shown_[0] = first;
            auto* rt = dynamic_cast<RectTransform*>(first->transform());
            const float s = rt ? rt->rect().size()[axis()] : 0;
            if (s > 0) std::fill(sizes_.begin(), sizes_.end(), s);
        }
    }
    startsDirty_ = true;
    nearest_ = -1;
    snapTarget_ = scrollTarget_ = -1;
    RefillCells(0);
}

void LoopScrollRect::SetListItemCount(int count, bool resetPosition) {
    count = Mathf::Max(0, count);
    // Added items take item 0's current size, measured or not; an empty list falls back to the
    // configured default, or 100.
    const float def = sizes_.empty()
                          ? (params_.itemDefaultSize > 0 ? params_.itemDefaultSize : 100.0f)
                          : sizes_.front();
    totalCount_ = count;
    sizes_.resize(size_t(count), def);
    for (auto it = shown_.begin(); it != shown_.end();) {
        const int i = (it++)->first;
        if (i >= count) Recycle(i);
    }
    startsDirty_ = true;
    snapTarget_ = scrollTarget_ = -1;
    if (resetPosition)
        MovePanelToItemIndex(0);
    else
        UpdateItems();
}

GameObject* LoopScrollRect::NewListViewItem(const std::shared_ptr<Template>& tpl) {
    if (!tpl) {
        log().error("no item template");
        return nullptr;
    }
    // Pools are keyed by the template's address, so items of different templates don't mix.
    // Entries whose object was destroyed meanwhile are dropped until a live one turns up.
    auto& pool = pool_[tpl.get()];
    while (!pool.empty()) {
        GameObject* go = pool.back().Get();
        pool.pop_back();
        if (go && !go->IsDestroying()) {
            go->SetActive(true);
            return go;
        }
    }
    GameObject* go =
        Instantiate(*tpl, content ? static_cast<Transform*>(content.Get()) : transform());
    if (go) {
        ++created_;
        // Recycle looks this up to pick the pool; an object without an entry is destroyed there
        // instead.
        origin_[go] = tpl.get();
    }
    return go;
}

GameObject* LoopScrollRect::NewListViewItem(const GameObject* prototype) {
    if (!prototype) {
        log().error("no item prototype");
        return nullptr;
    }
    auto& pool = pool_[prototype];
    while (!pool.empty()) {
        GameObject* go = pool.back().Get();
        pool.pop_back();
        if (go && !go->IsDestroying()) {
            go->SetActive(true);
            return go;
        }
    }
    GameObject* go =
        Instantiate(prototype, content ? static_cast<Transform*>(content.Get()) : transform());
    if (go) {
        go->SetActive(true);
        ++created_;
        origin_[go] = prototype;
    }
    return go;
}

float LoopScrollRect::itemSize(int index) const {
    return index >= 0 && index < totalCount_ ? sizes_[size_t(index)] : 0;
}

float LoopScrollRect::itemStart(int index) const {
    // Rebuilt on the first read after a change, at a cost linear in the item count. The running
    // sum is a double so that rounding doesn't build up over long lists. Three items of 100 with
    // padding 10 start at 0, 110 and 220.
    if (startsDirty_) {
        auto& starts = const_cast<std::vector<double>&>(starts_);
        starts.resize(size_t(totalCount_));
        double s = 0;
        for (int i = 0; i < totalCount_; ++i) {
            starts[size_t(i)] = s;
            s += double(sizes_[size_t(i)]) + double(params_.itemPadding);
        }
        const_cast<bool&>(startsDirty_) = false;
    }
    if (index < 0 || index >= totalCount_) return 0;
    return float(starts_[size_t(index)]);
}

float LoopScrollRect::contentLength() const {
    if (totalCount_ == 0) return 0;
    // No padding follows the last item: three items of 100 with padding 10 measure 220 + 100 =
    // 320.
    return itemStart(totalCount_ - 1) + itemSize(totalCount_ - 1);
}

float LoopScrollRect::viewLength() const {
    RectTransform* v = viewRect();
    return v ? v->rect().size()[axis()] : 0;
}

float LoopScrollRect::scrollOffset() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    // Scrolling on moves the content up, so y grows, or left, so x falls: content at x = -250 is
    // scrolled by 250.
    return vertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void LoopScrollRect::SetScrollOffset(float s) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (vertical)
        p.y = s;
    else
        p.x = -s;
    SetContentAnchoredPosition(p);
}

void LoopScrollRect::UpdateContentSize() {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 sd = c->sizeDelta();
    sd[axis()] = contentLength();
    if (sd != c->sizeDelta()) c->SetSizeDelta(sd);
}

// Lines the item's start edge up with its start offset whatever its pivot, using the object's
// actual size. In a vertical list, start 110, size 100 and pivot y 0.5 put the pivot at -110 - 50
// = -160, which leaves the top edge at -110.
void LoopScrollRect::PlaceItem(GameObject* item, int index) {
    auto* rt = dynamic_cast<RectTransform*>(item->transform());
    RectTransform* c = content.Get();
    if (!rt || !c) return;
    if (rt->parent() != c) rt->SetParent(c, false);
    const float start = itemStart(index);
    const float size = rt->rect().size()[axis()];
    if (vertical) {
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetAnchoredPosition({0, -start - size * (1 - rt->pivot().y)});
    } else {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetAnchoredPosition({start + size * rt->pivot().x, 0});
    }
}

void LoopScrollRect::Recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    GameObject* go = it->second.Get();
    shown_.erase(it);
    if (!go) return;
    auto o = origin_.find(go);
    if (o == origin_.end()) {
        Object::Destroy(go);  // not ours to keep
        return;
    }
    go->SetActive(false);
    pool_[o->second].push_back(go);
}

// Brings the shown objects in line with the scroll position. Items of 100 without padding, offset
// 250 and a 300 view with no extra reach give lo 250 and hi 550, so items 2 to 5 are wanted: item
// 2 ends at 300 and item 5 starts at 500.
void LoopScrollRect::UpdateItems() {
    if (updating_ || !provider_ || !content) return;
    updating_ = true;
    UpdateContentSize();
    const float s = scrollOffset();
    const float lo = s - params_.distanceForNew, hi = s + viewLength() + params_.distanceForNew;
    int first = totalCount_, last = -1;
    if (totalCount_ > 0) {
        // First item whose end passes `lo`.
        int a = 0, b = totalCount_ - 1;
        while (a < b) {
            const int m = (a + b) / 2;
            if (itemStart(m) + itemSize(m) <= lo)
                a = m + 1;
            else
                b = m;
        }
        first = a;
        last = first - 1;
        while (last + 1 < totalCount_ && itemStart(last + 1) < hi) ++last;
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        const int i = (it++)->first;
        // An empty reference means the object is gone; dropping its entry lets the loop below ask
        // for the item again.
        if (i < first || i > last || !shown_[i]) Recycle(i);
    }
    bool resized = false;
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        GameObject* item = provider_(*this, i);
        if (!item) {
            log().warning("the item provider gave nothing for item {}", i);
            continue;
        }
        shown_[i] = item;
        PlaceItem(item, i);
        if (auto* rt = dynamic_cast<RectTransform*>(item->transform())) {
            const float size = rt->rect().size()[axis()];
            // The tolerance keeps rounding noise from rebuilding the starts. After a real change
            // the next itemStart call rebuilds them, so items placed later in this loop already
            // use the new size.
            if (size > 0 && std::fabs(size - sizes_[size_t(i)]) > 0.01f) {
                sizes_[size_t(i)] = size;
                startsDirty_ = true;
                resized = true;
            }
        }
    }
    // One changed size shifts every later start, so all shown items are placed again. The range
    // itself is not searched anew until the next UpdateItems.
    if (resized) {
        UpdateContentSize();
        for (auto& [i, r] : shown_)
            if (GameObject* go = r.Get()) PlaceItem(go, i);
    }
    updating_ = false;
    UpdateNearest();
}

void LoopScrollRect::UpdateNearest() {
    if (totalCount_ == 0) return;
    // Pivot y counts from the bottom while offsets count from the top, hence the flip.
    const float vp = vertical ? 1 - viewPortSnapPivot.y : viewPortSnapPivot.x;
    const float ip = vertical ? 1 - itemSnapPivot.y : itemSnapPivot.x;
    const float point = scrollOffset() + viewLength() * vp;
    int a = 0, b = totalCount_ - 1;
    while (a < b) {
        // The middle is rounded up: with b = a + 1, rounding down would pick a again and the loop
        // would never end.
        const int m = (a + b + 1) / 2;
        if (itemStart(m) <= point)
            a = m;
        else
            b = m - 1;
    }
    int best = a;
    float bestD = std::fabs(itemStart(a) + itemSize(a) * ip - point);
    // The item at the point need not be the nearest by pivot. With sizes 100, 100 and 400, no
    // padding, middle pivots and the point at 210, item 2's middle is 190 away but item 1's only
    // 60, so 1 wins.
    for (int n : {a - 1, a + 1}) {
        if (n < 0 || n >= totalCount_) continue;
        const float d = std::fabs(itemStart(n) + itemSize(n) * ip - point);
        if (d < bestD) {
            bestD = d;
            best = n;
        }
    }
    if (best != nearest_) {
        nearest_ = best;
        if (onSnapNearestChanged) onSnapNearestChanged(*this, best);
    }
}

float LoopScrollRect::SnapOffsetFor(int index) const {
    const float vp = vertical ? 1 - viewPortSnapPivot.y : viewPortSnapPivot.x;
    const float ip = vertical ? 1 - itemSnapPivot.y : itemSnapPivot.x;
    const float s = itemStart(index) + itemSize(index) * ip - viewLength() * vp;
    // Items near the ends may not reach the snap point: with middle pivots, item 0 of size 100 in
    // a 300 view would need 50 - 150 = -100 and gets 0.
    return Mathf::Clamp(s, 0.0f, Mathf::Max(0.0f, contentLength() - viewLength()));
}

void LoopScrollRect::RefillCells(int startIndex) {
    for (auto it = shown_.begin(); it != shown_.end();) Recycle((it++)->first);
    MovePanelToItemIndex(startIndex);
    UpdateItems();
}

void LoopScrollRect::RefreshAllShownItems() {
    for (auto it = shown_.begin(); it != shown_.end();) Recycle((it++)->first);
    UpdateItems();
}

void LoopScrollRect::MovePanelToItemIndex(int index, float offset) {
    if (totalCount_ == 0) {
        SetScrollOffset(0);
        return;
    }
    index = Mathf::Clamp(index, 0, totalCount_ - 1);
    velocity_ = Vector2::zero;
    const float s = Mathf::Clamp(itemStart(index) + offset, 0.0f,
                                 Mathf::Max(0.0f, contentLength() - viewLength()));
    SetScrollOffset(s);
}

void LoopScrollRect::SrollToCell(int index, float speed) {
    if (totalCount_ == 0) return;
    index = Mathf::Clamp(index, 0, totalCount_ - 1);
    if (speed <= 0) {
        MovePanelToItemIndex(index);
        return;
    }
    snapTarget_ = -1;
    scrollTarget_ = index;
    scrollSpeed_ = speed;
    velocity_ = Vector2::zero;
}

void LoopScrollRect::SetSnapTargetItemIndex(int index) {
    if (totalCount_ == 0) return;
    snapTarget_ = Mathf::Clamp(index, 0, totalCount_ - 1);
    scrollTarget_ = -1;
    // Speed left from an earlier snap would otherwise carry over into SmoothDamp.
    snapSpeed_ = 0;
}

GameObject* LoopScrollRect::GetShownItemByIndex(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

void LoopScrollRect::OnBeginDrag(PointerEventData& e) {
    snapTarget_ = scrollTarget_ = -1;  // a new drag takes over
    ScrollRect::OnBeginDrag(e);
    if (onBeginDragCallback) onBeginDragCallback(e);
}

void LoopScrollRect::OnDrag(PointerEventData& e) {
    ScrollRect::OnDrag(e);
    if (onDragCallback) onDragCallback(e);
}

void LoopScrollRect::OnEndDrag(PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (onEndDragCallback) onEndDragCallback(e);
}

void LoopScrollRect::OnContentMoved() {
    UpdateItems();
}

void LoopScrollRect::LateUpdate() {
    StepList(Time::unscaledDeltaTime());
}

void LoopScrollRect::StepList(float dt) {
    const bool steering = !dragging_ && (snapTarget_ >= 0 || scrollTarget_ >= 0);
    if (steering) velocity_ = Vector2::zero;
    Step(dt);
    UpdateItems();  // the view may have been resized
    if (dragging_ || dt <= 0 || totalCount_ == 0) return;
    const float s = scrollOffset();
    if (scrollTarget_ >= 0) {
        // Worked out anew each step, since items measured on the way can shift the target's start.
        const float target = Mathf::Clamp(itemStart(scrollTarget_), 0.0f,
                                          Mathf::Max(0.0f, contentLength() - viewLength()));
        const float ns = Mathf::MoveTowards(s, target, scrollSpeed_ * dt);
        if (std::fabs(ns - target) < 0.01f) scrollTarget_ = -1;
        SetScrollOffset(ns);
        return;
    }
    if (!itemSnapEnable && snapTarget_ < 0) return;
    if (snapTarget_ < 0) {
        // A flick runs on until it slows below the threshold; only then does snapping take over.
        if (std::fabs(velocity_[axis()]) >= params_.snapVecThreshold || nearest_ < 0) return;
        // Without this check a settled list would start a new snap, and report it finished, on
        // every step.
        if (std::fabs(s - SnapOffsetFor(nearest_)) <= params_.snapFinishThreshold) return;
        snapTarget_ = nearest_;
        snapSpeed_ = 0;
    }
    velocity_ = Vector2::zero;
    const float target = SnapOffsetFor(snapTarget_);
    float ns = Mathf::SmoothDamp(s, target, snapSpeed_, smoothDumpRate, Mathf::Infinity, dt);
    // Kept because snapTarget_ is cleared before the callback, which comes last so that a target
    // set by the handler isn't overwritten.
    const int index = snapTarget_;
    const bool done = std::fabs(ns - target) < params_.snapFinishThreshold;
    if (done) {
        ns = target;
        snapTarget_ = -1;
        snapSpeed_ = 0;
    }
    SetScrollOffset(ns);
    if (done && onSnapFinished) onSnapFinished(*this, index);
}

}  // namespace engine

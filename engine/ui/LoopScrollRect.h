#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// How a recycling list snaps and sizes its items until it has measured them.
struct LoopListInitParams {
    float smoothDumpRate = 0.3f;       // snapping smooth time (seconds)
    float snapFinishThreshold = 0.1f;  // pixels
    float snapVecThreshold = 145.0f;   // below this speed (pixels/s) snapping starts
    float itemDefaultSize = 0;         // 0: the first item's size
    float itemPadding = 0;
    float distanceForNew = 0;  // extra reach beyond the viewport before building
};

// A scroll list over `totalCount` items of which only those in the viewport exist: the item
// provider builds (or re-fills) the object for an index, usually taking a recycled one from
// NewListViewItem; items that scroll out are deactivated and kept for reuse. Items run top to
// bottom (vertical) or left to right (horizontal), `itemPadding` apart; each item's size is
// measured when it is placed (until then the default size is assumed). With snapping on, a list
// at rest settles so the nearest item's snap pivot meets the viewport's snap pivot.
class LoopScrollRect : public ScrollRect {
public:
    using ItemProvider = std::function<GameObject*(LoopScrollRect& list, int index)>;
    using InitParams = LoopListInitParams;

    bool itemSnapEnable = false;
    Vector2 viewPortSnapPivot{0.5f, 0.5f};
    Vector2 itemSnapPivot{0.5f, 0.5f};
    float smoothDumpRate = 0.3f;

    std::function<void(LoopScrollRect&, int nearestIndex)> onSnapNearestChanged;
    std::function<void(LoopScrollRect&, int index)> onSnapFinished;
    std::function<void(PointerEventData&)> onBeginDragCallback;
    std::function<void(PointerEventData&)> onDragCallback;
    std::function<void(PointerEventData&)> onEndDragCallback;

    void InitListView(int totalCount, ItemProvider provider, InitParams params = {});
    int totalCount() const { return totalCount_; }
    void SetListItemCount(int count, bool resetPosition = true);

    // A recycled item made from `tpl` (or `prototype`), else a new one, active, under content.
    GameObject* NewListViewItem(const std::shared_ptr<Template>& tpl);
    GameObject* NewListViewItem(const GameObject* prototype);

    // Recycles every item and fills the view again from `startIndex` at the start edge.
    void RefillCells(int startIndex = 0);
    // Asks the provider again for every shown item.
    void RefreshAllShownItems();
    // Puts the item at the start edge (plus `offset` pixels) at once.
    void MovePanelToItemIndex(int index, float offset = 0);
    // Scrolls to bring the item to the start edge at `speed` pixels per second (<= 0: at once).
    void SrollToCell(int index, float speed);
    void ScrollToCell(int index, float speed) { SrollToCell(index, speed); }
    // Settles smoothly on that item (snap pivots meeting).
    void SetSnapTargetItemIndex(int index);
    void ClearSnapData() { snapTarget_ = -1; }
    int CurSnapNearItemIndex() const { return nearest_; }
    int snapTargetIndex() const { return snapTarget_; }

    GameObject* GetShownItemByIndex(int index) const;
    int shownItemCount() const { return int(shown_.size()); }
    // Objects made so far (shown and pooled).
    int createdItemCount() const { return created_; }
    float itemStart(int index) const;
    float itemSize(int index) const;
    float contentLength() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // One step (LateUpdate calls it).
    void StepList(float dt);

protected:
    void LateUpdate() override;
    void OnContentMoved() override;

private:
    int axis() const { return vertical ? 1 : 0; }
    float scrollOffset() const;  // distance scrolled from the start edge
    void SetScrollOffset(float s);
    float viewLength() const;
    float SnapOffsetFor(int index) const;
    void UpdateItems();
    void UpdateContentSize();
    void PlaceItem(GameObject* item, int index);
    void Recycle(int index);
    void UpdateNearest();

    ItemProvider provider_;
    InitParams params_;
    int totalCount_ = 0;
    std::vector<float> sizes_;
    std::vector<double> starts_;  // prefix sums, rebuilt when sizes change
    bool startsDirty_ = true;
    std::map<int, Ref<GameObject>> shown_;
    std::map<const void*, std::vector<Ref<GameObject>>> pool_;
    std::map<const GameObject*, const void*> origin_;
    int created_ = 0;
    int nearest_ = -1;
    int snapTarget_ = -1;
    float snapSpeed_ = 0;
    int scrollTarget_ = -1;
    float scrollSpeed_ = 0;
    bool updating_ = false;
};

}  // namespace engine

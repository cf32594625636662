/*
 * Turns drag movement on the list into page turns. Init fills the list and installs its callbacks;
 * a large enough step between two drag events goes to snapToChapter, and a change of the nearest
 * item calls updateChapterNavigation.
 */
#include "foundation/ui/SuperLoopPage.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

using namespace engine;

void SuperLoopPage::Init(int count, LoopScrollRect::ItemProvider provider,
                         LoopScrollRect::InitParams params) {
    LoopScrollRect* list = PageListView.Get();
    if (!list) return;
    m_PageCount = count;
    list->InitListView(count, std::move(provider), params);
    Ref<SuperLoopPage> self = this;
    list->onSnapNearestChanged = [self](LoopScrollRect&, int) {
        if (SuperLoopPage* p = self.Get()) p->updateChapterNavigation();
    };
    list->onBeginDragCallback = [self](PointerEventData& e) {
        if (SuperLoopPage* p = self.Get()) p->m_LastPosition = e.position;
    };
    list->onDragCallback = [self](PointerEventData& e) {
        SuperLoopPage* p = self.Get();
        LoopScrollRect* l = p ? p->PageListView.Get() : nullptr;
        if (!l) return;
        // Measured from the previous drag event, not from the start of the drag: steps of 4 pixels
        // never reach a limit of 10, however far they add up.
        const float dx = e.position.x - p->m_LastPosition.x;
        if (std::fabs(dx) >= p->m_PagingLimitOffset) {
            l->smoothDumpRate = 0.1f;
            // A move to the left goes forwards: with item 3 nearest, dx = -12 targets 4 and dx =
            // 12 targets 2.
            p->snapToChapter(l->CurSnapNearItemIndex() + (dx <= 0 ? 1 : -1));
        }
        p->m_LastPosition = e.position;
    };
    list->onEndDragCallback = [](PointerEventData&) {};
}

void SuperLoopPage::snapToChapter(int index) {
    if (LoopScrollRect* l = PageListView.Get()) l->SetSnapTargetItemIndex(index);
    m_SnapingPageIndex = index;
}

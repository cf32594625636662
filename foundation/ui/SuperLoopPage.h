#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LoopScrollRect.h"

// Paging over the recycling list: one item per page; a quick horizontal drag step of at least
// m_PagingLimitOffset pixels turns one page.
class SuperLoopPage : public engine::Behaviour {
public:
    engine::Ref<engine::LoopScrollRect> PageListView;
    float m_PagingLimitOffset = 10.0f;

    void Init(int count, engine::LoopScrollRect::ItemProvider provider,
              engine::LoopScrollRect::InitParams params = {});
    void OnToggleClick(int index) { snapToChapter(index); }
    int SnapingPageIndex() const { return m_SnapingPageIndex; }

protected:
    // Subclasses refresh their page indicators here.
    virtual void updateChapterNavigation() {}

private:
    void snapToChapter(int index);
    int m_PageCount = 0;
    int m_SnapingPageIndex = -1;
    engine::Vector2 m_LastPosition{0, 0};
};

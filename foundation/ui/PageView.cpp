/*
 * Turns presses on the unselected tab buttons into page switches. Start sizes the press flags,
 * attaches the handlers and shows the initial page; later a full press starts SetIndexDelay, which
 * calls SetIndex and then the listener. Calling SetIndex directly switches the page without
 * telling the listener.
 */
#include "foundation/ui/PageView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/ButtonHandler.h"
#include "foundation/ui/ToggleButton.h"

using namespace engine;

void PageView::Start() {
    pressing_.assign(m_Pages.size(), 0);
    for (int i = 0; i < int(m_Pages.size()); ++i) AddDelegate(i);
    SetIndex(m_Index);
}

void PageView::AddDelegate(int index) {
    if (index < 0 || index >= int(m_Pages.size())) return;
    if (pressing_.size() < m_Pages.size()) pressing_.resize(m_Pages.size(), 0);
    ButtonHandler* h = ButtonHandler::Get(m_Pages[size_t(index)].unselectBtn.Get());
    if (!h) return;
    h->AutoScale = false;
    h->QuickEnabled = true;
    Ref<PageView> self = this;
    h->onDown = [self, index](Vector2) {
        if (PageView* p = self.Get()) p->pressing_[size_t(index)] = 1;
    };
    h->onUp = [self, index](Vector2) {
        PageView* p = self.Get();
        // onExit has already cleared the flag if the pointer left the tab, so such a release
        // selects nothing.
        if (!p || !p->pressing_[size_t(index)]) return;
        p->StartCoroutine(p->SetIndexDelay(index));
        p->pressing_[size_t(index)] = 0;
    };
    h->onExit = [self, index](Vector2) {
        if (PageView* p = self.Get()) p->pressing_[size_t(index)] = 0;
    };
}

Routine PageView::SetIndexDelay(int index) {
    co_await NextFrame();
    SetIndex(index);
    // Runs after SetIndex, so a listener that reads Index() already gets the new page.
    if (m_SelectCallback) m_SelectCallback(index);
}

void PageView::SetIndex(int index) {
    const int n = int(m_Pages.size());
    // The upper clamp comes first: with no pages n - 1 is -1, and the second clamp brings that
    // back to 0.
    if (index > n - 1) index = n - 1;
    if (index < 0) index = 0;
    m_Index = index;
    for (int j = 0; j < n; ++j) {
        const PageGroupData& page = m_Pages[size_t(j)];
        const bool selected = j == index;
        // With three pages and index 1 the tabs ask for sibling places 3, 4 and 1: the selected
        // one the highest, the others lower the later they come.
        const int sibling = selected ? n + 1 : n - j;
        GameObject* un = page.unselectBtn.Get();
        GameObject* sel = page.selectBtn.Get();
        if (un) un->transform()->SetSiblingIndex(sibling);
        if (sel) sel->transform()->SetSiblingIndex(sibling);
        // A one-way toggle on a tab switches on when its tab is pressed; the tab of a page not
        // shown is put back off, so the next press switches (and reports) it again.
        if (un && !selected)
            if (ToggleButton* toggle = un->GetComponent<ToggleButton>()) toggle->SetUp();
        if (un) un->SetActive(!selected);
        if (sel) sel->SetActive(selected);
        if (CanvasGroup* g = page.page.Get()) {
            g->alpha = selected ? 1.0f : 0.0f;
            g->blocksRaycasts = selected;
        }
        if (Canvas* c = page.canvas.Get()) c->SetEnabled(selected);
    }
}

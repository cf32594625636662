/*
 * Runs one page of the nail book: it creates the page's item sets, keeps one item selected across
 * them and passes page turns to the callbacks given in SetData. Each set reports to onChangeItem,
 * which moves the selection and forwards the item's resource.
 */
#include "game/play/screens/BookPageItem.h"

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/play/screens/CommonSelectItem.h"
#include "game/play/screens/NailBookView.h"
#include "game/play/screens/PageSetItem.h"

using namespace engine;

void BookPageItem::SetData(std::function<void()> onBtnLastPage, std::function<void()> onBtnNextPage,
                           std::function<void(const std::shared_ptr<GameData::BaseRes>&)> onSel) {
    onLast = std::move(onBtnLastPage);
    onNext = std::move(onBtnNextPage);
    onSelectItem = std::move(onSel);
    GameObject* tpl = PageSetItemPrefab.Get();
    if (!tpl) return;
    Ref<BookPageItem> self(this);
    for (int i = 0; i < 3; ++i) {
        // Without a grid, the sets go directly under the page itself.
        GameObject* go = Instantiate(tpl, GridContent.Get() ? GridContent.Get() : transform());
        if (!go) continue;
        go->SetActive(true);
        if (PageSetItem* set = go->GetComponent<PageSetItem>())
            set->SetData({}, [self](CommonSelectItem* item, bool useful) {
                if (BookPageItem* p = self.Get()) p->onChangeItem(item, useful);
            });
    }
}

void BookPageItem::onChangeItem(CommonSelectItem* item, bool useful) {
    // Pressing the selected item again is ignored, so it is neither deselected nor reported twice.
    if (!useful || !item || item == lastSelectItem.Get()) return;
    // Must come before lastSelectItem is overwritten, or the new item would be switched off
    // instead.
    deselectLastItem();
    lastSelectItem = Ref<CommonSelectItem>(item);
    onSelect(item->baseRes);
}

void BookPageItem::deselectLastItem() {
    if (CommonSelectItem* last = lastSelectItem.Get()) last->SelectOn(false);
}

void BookPageItem::onSelect(const std::shared_ptr<GameData::BaseRes>& item) {
    if (onSelectItem) onSelectItem(item);
}

void BookPageItem::ClearCallbacks() {
    onLast = nullptr;
    onNext = nullptr;
    onSelectItem = nullptr;
}

void BookPageItem::OnBtnLast() {
    if (NailBookView::IsPlayChangePage()) return;
    // Moved out before clearing, so the call survives while the page already holds no callbacks. A
    // second press of either button then does nothing.
    auto call = std::move(onLast);
    ClearCallbacks();
    if (call) call();
}

void BookPageItem::OnBtnNext() {
    if (NailBookView::IsPlayChangePage()) return;
    auto call = std::move(onNext);
    ClearCallbacks();
    if (call) call();
}

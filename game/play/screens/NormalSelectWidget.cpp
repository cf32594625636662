/*
 * Builds a picker list from catalogue items and keeps track of the one selected entry. Fill
 * creates an entry per item and gives each a callback to onChangeItem, which deselects the
 * previous entry and passes the new item to `onSelect`. Derived lists change the behaviour by
 * overriding the virtual hooks.
 */
#include "game/play/screens/NormalSelectWidget.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/screens/CommonSelectItem.h"

using namespace engine;

void NormalSelectWidget::LogMissing(const char* typeName) {
    Log::Get("NormalSelectWidget").error("datas is null:{}", typeName);
}

void NormalSelectWidget::Load() {
    gameObject()->SetActive(true);
}

void NormalSelectWidget::UnLoad() {
    gameObject()->SetActive(false);
}

void NormalSelectWidget::Init() {
    engine::ScrollRect* scroll = ScrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (content) {
        // Out of the list at once, freed at the end of the frame (a click may be running in one).
        for (int i = content->childCount() - 1; i >= 0; --i) {
            // Detaching an entry shrinks the child list at once, so the loop runs from the end:
            // with three entries it takes 2, 1, 0 and no index is skipped.
            GameObject* entry = content->GetChild(i)->gameObject();
            entry->transform()->SetParent(nullptr, false);
            entry->SetActive(false);
            Object::Destroy(entry);
        }
    }
    if (scroll) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void NormalSelectWidget::Fill(std::vector<std::shared_ptr<GameData::BaseRes>> items) {
    items = GameData::SortByOrder(std::move(items));
    engine::ScrollRect* scroll = ScrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    GameObject* tpl = ItemPrefab.Get();
    // Cleared before the checks, so a failed or empty fill leaves no first entry from an earlier
    // list.
    firstSelectItem = {};
    if (!content || !tpl) {
        Log::Get("NormalSelectWidget")
            .error("'{}' has no list content or entry template", gameObject()->name);
        return;
    }
    Ref<NormalSelectWidget> self(this);
    for (const auto& item : items) {
        GameObject* go = Instantiate(tpl, content);
        if (!go) continue;
        go->SetActive(true);
        CommonSelectItem* entry = go->GetComponent<CommonSelectItem>();
        if (!entry) continue;
        entry->SetData(item, [self](CommonSelectItem* e, bool useful) {
            if (NormalSelectWidget* w = self.Get()) w->onChangeItem(e, useful);
        });
        // The first entry that has the component, which is the one with the lowest `Order` unless
        // an earlier entry could not be made.
        if (!firstSelectItem) firstSelectItem = Ref<CommonSelectItem>(entry);
    }
    // Also runs when no entry was created, so an override must accept an empty `firstSelectItem`.
    autoSelectFirst();
}

void NormalSelectWidget::onChangeItem(CommonSelectItem* item, bool useful) {
    // A repeated report from the selected entry stops here, so `onSelect` runs once per change.
    if (!useful || !item || item == lastSelectItem.Get()) return;
    // The old entry must be switched off before `lastSelectItem` is replaced: going from A to B, A
    // gets SelectOn(false), then B is stored and its item reported.
    deselectLastItem();
    lastSelectItem = Ref<CommonSelectItem>(item);
    onSelect(item->baseRes);
}

void NormalSelectWidget::deselectLastItem() {
    if (CommonSelectItem* last = lastSelectItem.Get()) last->SelectOn(false);
}

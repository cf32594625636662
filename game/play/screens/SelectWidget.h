/*
 * Fills a scroll list with clones of an entry template, one per datum in sorted order, and keeps
 * at most one of them as the current selection. Load runs the subclass's Init first, so the list
 * can be filled before it is shown. Entries talk back through a callback into onChangeItem, which
 * switches off the former entry, remembers the new one in lastSelectItem and passes its data to
 * onSelect.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/screens/CommonSelectItem.h"

// The generic list of the two-level sticker and decoration pickers over the item kind T. Load
// runs the subclass's own filling (Init) and shows the list; entries report to the overridable
// onChangeItem, which keeps one selection and passes each new one to onSelect.
template <class T>
class SelectWidget : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::GameObject> ItemPrefab;
    engine::Ref<CommonSelectItem> lastSelectItem;

    virtual void Load() {
        Init();
        gameObject()->SetActive(true);
    }
    virtual void UnLoad() { gameObject()->SetActive(false); }
    virtual void Init() {}
    virtual void initScrollRect(const std::vector<std::shared_ptr<T>>* datas) {
        if (!datas) {
            engine::Log::Get("SelectWidget").error("datas is null:{}", typeid(T).name());
            return;
        }
        auto items = GameData::SortByOrder(*datas);
        engine::RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
        engine::GameObject* tpl = ItemPrefab.Get();
        if (!content || !tpl) {
            engine::Log::Get("SelectWidget").error("the list has no content or entry template");
            return;
        }
        // The callback holds a Ref instead of a bare this, so a report that arrives once the
        // widget is gone is dropped.
        engine::Ref<SelectWidget> self(this);
        for (const auto& item : items) {
            engine::GameObject* go = engine::Instantiate(tpl, content);
            if (!go) continue;
            go->SetActive(true);
            if (CommonSelectItem* entry = go->GetComponent<CommonSelectItem>())
                entry->SetData(item, [self](CommonSelectItem* e, bool useful) {
                    if (SelectWidget* w = self.Get()) w->onChangeItem(e, useful);
                });
        }
        autoSelectFirst();
    }
    // Selects the entry made first, without animation.
    virtual void autoSelectFirst() {
        engine::RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
        if (!content) return;
        // Children without an entry component are passed over, and an empty list selects nothing.
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* e =
                    content->GetChild(i)->gameObject()->template GetComponent<CommonSelectItem>()) {
                e->SelectOver();
                return;
            }
    }
    virtual void onChangeItem(CommonSelectItem* item, bool useful) {
        // A repeat report from the current entry stops here, so onSelect runs once per change and
        // the entry is not switched off by its own report.
        if (!useful || !item || item == lastSelectItem.Get()) return;
        // Must run before lastSelectItem is overwritten, since it finds the former entry through
        // that field.
        deselectLastItem();
        lastSelectItem = engine::Ref<CommonSelectItem>(item);
        onSelect(item->baseRes);
    }
    virtual void onSelect(const std::shared_ptr<GameData::BaseRes>& item) {}
    void deselectLastItem() {
        if (CommonSelectItem* last = lastSelectItem.Get()) last->SelectOn(false);
    }
};

/*
 * Provides the two lists that make up a sticker or decoration picker, and the picker components
 * that hold them. A category list passes its selection to a callback, the picker gives that
 * category to the item list through SetType, and the item list rebuilds its entries from it. A
 * click on an entry travels through onChangeItem and onSelect to the item callback. Each list
 * holds a single callback, so setting another replaces the first.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/play/screens/SelectWidget.h"

// The item list of a two-level picker (stickers or decorations of one category): refilled per
// category, sorted by Order, nothing selected; every click, a repeated one too, is reported.
template <class Item>
class DecorItemList : public SelectWidget<Item> {
public:
    std::function<void(std::shared_ptr<Item>)> onClickCallback;
    void SetCallBack(std::function<void(std::shared_ptr<Item>)> cb) {
        onClickCallback = std::move(cb);
    }

    // Rebuilds the entries from datas. A null list is logged and leaves the old entries standing,
    // while an empty list clears them.
    void initScrollRect(const std::vector<std::shared_ptr<Item>>* datas) override {
        if (!datas) {
            engine::Log::Get("SelectWidget").error("{}", missingText);
            return;
        }
        engine::RectTransform* content =
            this->ScrollRect ? this->ScrollRect->content.Get() : nullptr;
        engine::GameObject* tpl = this->ItemPrefab.Get();
        if (!content || !tpl) {
            engine::Log::Get("SelectWidget").error("the list has no content or entry template");
            return;
        }
        // Runs from the last child to the first because DestroyImmediate takes the child out at
        // once and shifts the ones behind it: with three children it removes 2, 1, 0, where
        // counting up would skip the middle one.
        for (int i = content->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(content->GetChild(i)->gameObject());
        this->ScrollRect->SetHorizontalNormalizedPosition(0);
        // Entries hold on to this handler, so it looks the list up again on each click and does
        // nothing once the list is gone.
        engine::Ref<SelectWidget<Item>> self(this);
        for (const auto& item : GameData::SortByOrder(*datas)) {
            engine::GameObject* go = engine::Instantiate(tpl, content);
            if (!go) continue;
            // Copies of a template that is kept switched off would start switched off as well.
            go->SetActive(true);
            if (CommonSelectItem* entry = go->GetComponent<CommonSelectItem>())
                entry->SetData(item, [self](CommonSelectItem* e, bool useful) {
                    if (auto* w = self.Get()) w->onChangeItem(e, useful);
                });
        }
    }
    void onChangeItem(CommonSelectItem* item, bool useful) override {
        // Clicks flagged as not useful stop here. There is no comparison with lastSelectItem,
        // which is why a second click on the same entry is reported again.
        if (!useful || !item) return;
        this->lastSelectItem = engine::Ref<CommonSelectItem>(item);
        onSelect(item->baseRes);
    }
    void onSelect(const std::shared_ptr<GameData::BaseRes>& item) override {
        // The entry carries its data as the base resource type. If it is not an Item the cast
        // gives null, and that null is still passed on, so the callback has to check for it.
        if (onClickCallback) onClickCallback(std::dynamic_pointer_cast<Item>(item));
    }

protected:
    // Logged when initScrollRect gets no list; each concrete item list sets its own text in its
    // constructor.
    std::string missingText;
};

// The category list of a two-level picker: the catalogue's categories, the first auto-selected.
template <class Category>
class DecorTypeList : public SelectWidget<Category> {
public:
    std::function<void(std::shared_ptr<Category>)> onClickCallback;
    void SetCallBack(std::function<void(std::shared_ptr<Category>)> cb) {
        onClickCallback = std::move(cb);
    }
    void onSelect(const std::shared_ptr<GameData::BaseRes>& item) override {
        // As in the item list, an entry of another type reaches the callback as null.
        if (onClickCallback) onClickCallback(std::dynamic_pointer_cast<Category>(item));
    }
};

class StickerTypeWidget : public DecorTypeList<GameData::StickerType> {
public:
    // Passes the address of the catalogue's own list, so the categories are read in place and not
    // copied here.
    void Init() override { initScrollRect(&GameData::Instance().StickerTypes()); }
};

class StickerItemWidget : public DecorItemList<GameData::Sticker> {
public:
    StickerItemWidget() { missingText = "sticker is null"; }
    // A null category becomes a null list, which logs missingText and keeps the entries shown
    // before.
    void SetType(const std::shared_ptr<GameData::StickerType>& category) {
        initScrollRect(category ? &category->Stickers : nullptr);
    }
};

class DecorationTypeWidget : public DecorTypeList<GameData::DecorationType> {
public:
    void Init() override { initScrollRect(&GameData::Instance().DecorationTypes()); }
};

class DecorationItemWidget : public DecorItemList<GameData::Decoration> {
public:
    DecorationItemWidget() { missingText = "Decoration is null"; }
    void SetType(const std::shared_ptr<GameData::DecorationType>& category) {
        initScrollRect(category ? &category->Decorations : nullptr);
    }
};

// The sticker picker of the free-design screen: categories above the stickers of the chosen one;
// a click on a sticker runs `onClickItem` and places it (through the game flow).
class SelectStickerWidget : public engine::Behaviour {
public:
    engine::Ref<StickerTypeWidget> TypeWidget;
    engine::Ref<StickerItemWidget> ItemWidget;
    // Runs on every reported click, before the sticker is placed. AddListener replaces it, so
    // there is one listener at a time.
    std::function<void()> onClickItem;
    void Load();
    void UnLoad();
    void AddListener(std::function<void()> action) { onClickItem = std::move(action); }
    void onChangeType(const std::shared_ptr<GameData::StickerType>& category);
    void onChangeItem(const std::shared_ptr<GameData::Sticker>& sticker);
};

// The decoration picker of the free-design screen, as the sticker picker.
class SelectDecorationWidget : public engine::Behaviour {
public:
    engine::Ref<DecorationTypeWidget> TypeWidget;
    engine::Ref<DecorationItemWidget> ItemWidget;
    std::function<void()> onClickItem;
    void Load();
    void UnLoad();
    void AddListener(std::function<void()> action) { onClickItem = std::move(action); }
    void onChangeType(const std::shared_ptr<GameData::DecorationType>& category);
    void onChangeItem(const std::shared_ptr<GameData::Decoration>& decoration);
};

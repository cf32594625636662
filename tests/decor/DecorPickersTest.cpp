/*
 * Checks the sticker picker from its catalogue data to the entries it lists. The fixture binds a
 * small catalogue, builds the two lists of the picker by hand, one for categories and one for
 * stickers, and counts clicks. Selecting a category refills the sticker list, so the test reads
 * the names back from the entries under each list's content.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "game/play/decor/DecorPickers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/screens/ScreensTypes.h"

namespace decortest {
namespace {

class DecorPickersTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        RegisterScreensTypes();
        // Both levels are given out of order on purpose: "second" stands before "first", and the
        // stickers run c, a, b. A list that kept the order of the data would fail the test.
        GameData::Instance().BindData(std::string(R"({"StickerTypes": [
            {"Order": 2, "Name": "second", "State": "free", "ResType": 11, "Stickers": [
              {"Order": 1, "Name": "x", "State": "free", "ResType": 10}]},
            {"Order": 1, "Name": "first", "State": "free", "ResType": 11, "Stickers": [
              {"Order": 3, "Name": "c", "State": "free", "ResType": 10},
              {"Order": 1, "Name": "a", "State": "free", "ResType": 10},
              {"Order": 2, "Name": "b", "State": "ad", "ResType": 10}]}]})"));
        GameObject* root = GameObject::Create("SelectStickerWidget");
        picker = root->AddComponent<SelectStickerWidget>();
        picker->TypeWidget = List<StickerTypeWidget>("TypeWidget", root);
        picker->ItemWidget = List<StickerItemWidget>("ItemWidget", root);
        picker->onClickItem = [this] { ++clicks; };
    }

    template <class W>
    W* List(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        W* w = go->AddComponent<W>();
        auto* scroll = go->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", go->transform());
        scroll->content = Ref<RectTransform>(content->AddComponent<RectTransform>());
        GameObject* entry = GameObject::Create("Entry", go->transform());
        entry->SetActive(false);
        entry->AddComponent<CommonSelectItem>();
        w->ScrollRect = Ref<ScrollRect>(scroll);
        w->ItemPrefab = entry;
        return w;
    }
    // Names in child order, which is the order shown. Children without an item component or
    // without a bound resource are passed over.
    std::vector<std::string> Names(Behaviour* list) {
        std::vector<std::string> out;
        Transform* content = list->GetComponent<ScrollRect>()->content.Get();
        for (Transform* c : content->children())
            if (auto* e = c->gameObject()->GetComponent<CommonSelectItem>(); e && e->baseRes)
                out.push_back(e->baseRes->Name);
        return out;
    }
    // Counts from 0 among the children of the content node, so the index follows the sorted order
    // and not the catalogue's.
    CommonSelectItem* Entry(Behaviour* list, int i) {
        return list->GetComponent<ScrollRect>()
            ->content->GetChild(i)
            ->gameObject()
            ->GetComponent<CommonSelectItem>();
    }

    SelectStickerWidget* picker = nullptr;
    int clicks = 0;
};

TEST_F(DecorPickersTest, LoadingListsTheFirstCategorysStickersInOrderAndEveryClickCounts) {
    picker->Load();
    EXPECT_EQ(Names(picker->TypeWidget.Get()), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Names(picker->ItemWidget.Get()), (std::vector<std::string>{"a", "b", "c"}));
    // Loading picks a category but no sticker, so nothing is selected until the first click.
    EXPECT_FALSE(picker->ItemWidget->lastSelectItem);
    Entry(picker->ItemWidget.Get(), 0)->SelectOn(true);
    // The same entry again: a repeated click on the selected sticker still reaches the callback,
    // which makes two.
    Entry(picker->ItemWidget.Get(), 0)->SelectOn(true);
    EXPECT_EQ(clicks, 2);
    // A category without a list keeps the entries shown.
    picker->ItemWidget->SetType(nullptr);
    EXPECT_EQ(Names(picker->ItemWidget.Get()), (std::vector<std::string>{"a", "b", "c"}));
    // Entry 1 is "second" after sorting; its only sticker, "x", replaces the three shown before
    // and is not added to them.
    Entry(picker->TypeWidget.Get(), 1)->SelectOn(true);
    EXPECT_EQ(Names(picker->ItemWidget.Get()), (std::vector<std::string>{"x"}));
    picker->UnLoad();
    EXPECT_FALSE(picker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace decortest

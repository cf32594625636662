/*
 * Checks the hub's three linked choice lists: how items are built and labelled, how the row's
 * width is set, and which list a click leaves showing. SetUp links the first list to the second
 * and the second to the third, so a click on one can refresh and open the next. The tests call the
 * refresh and click methods directly, then read the labels, positions and active flags.
 */
#include <iterator>

#include "ProcessTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ButtonHandler.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/ContentScrollView.h"
#include "game/play/process/ScrollViewItems.h"
#include "game/play/process/SubContentScrollView.h"
#include "game/play/process/SubThreeContentScrollView.h"

namespace processtest {
namespace {

using E = SubStepModel::SubStepEnum;

class ContentScrollViewTest : public ProcessTestScene {
protected:
    void SetUp() override {
        ProcessTestScene::SetUp();
        // The game's own item template.
        std::ifstream in(std::string(LQ_CONTENT_DIR) + "/" + scrollview::kItemPrefab);
        // The iterator pair copies the template to its end with whitespace kept, so the lists
        // build their items from the same text as the game.
        Put(scrollview::kItemPrefab, std::string(std::istreambuf_iterator<char>(in), {}));
        first = MakeList<ContentScrollView>(lists[0]);
        second = MakeList<SubContentScrollView>(lists[1]);
        third = MakeList<SubThreeContentScrollView>(lists[2]);
        first->SubContentScrollView = lists[1];
        second->SubThreeContentScrollView = lists[2];
    }
    template <class T>
    T* MakeList(GameObject* obj) {
        T* list = obj->AddComponent<T>();
        GameObject* content = GameObject::Create("Content", obj->transform());
        // The width tests start from this 500 by 200 rectangle.
        content->AddComponent<RectTransform>()->SetSizeDelta({500, 200});
        list->Content = content;
        return list;
    }
    // Reads the text on each item's first child, in list order. An item needs a first child with a
    // Text, as neither is checked for null.
    static std::vector<std::string> Labels(const std::vector<Ref<GameObject>>& items) {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(
                item->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text());
        return out;
    }
    // Builds a sub-step with the fixed name "sub". A count above zero asks for numbered choices,
    // while zero leaves the choices to the names, so count 0 with no names means a sub-step
    // without choices.
    static SubStepModel Sub(E type, int count, std::vector<std::string> names) {
        SubStepModel s;
        s.subStepType = type;
        s.subStepName = "sub";
        s.listCount = count;
        s.list = std::move(names);
        return s;
    }
    ContentScrollView* first = nullptr;
    SubContentScrollView* second = nullptr;
    SubThreeContentScrollView* third = nullptr;
};

// The choices are counted "01".. when the sub-step counts them, else its names; items sit
// 180 apart from x 120 and are rebuilt at every refresh.
TEST_F(ContentScrollViewTest, ChoicesAreCountedOrNamed) {
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    // The count wins over the names: five names with a count of 3 still give three numbered items.
    second->RefreshSubViewWithSubStepModel(Sub(E::FreeModeGraffiti, 3, names));
    EXPECT_EQ(Labels(second->itemList), (std::vector<std::string>{"01", "02", "03"}));
    // The third item has index 2, so x is 120 + 2 * 180 = 480.
    EXPECT_FLOAT_EQ(second->itemList[2]->transform()->localPosition().x, 480.0f);
    EXPECT_FLOAT_EQ(second->itemList[2]->transform()->localPosition().y, -90.0f);
    second->RefreshSubViewWithSubStepModel(Sub(E::FreeModeGraffiti, 0, names));
    EXPECT_EQ(Labels(second->itemList), names);
    // Five children rather than 3 + 5 = 8 shows that the second refresh took the earlier items out
    // of the content at once, with no frame run in between.
    EXPECT_EQ(second->Content->transform()->childCount(), 5);
    EXPECT_TRUE(errors.empty());
}

// The content widens by what the row needs beyond its rectangle, and only then.
TEST_F(ContentScrollViewTest, ContentWidensOnlyWhenTheRowIsWider) {
    struct Case {
        int items;
        float sizeX;
    };
    // Two items fit and leave the 500 set below. Four do not, and the excess replaces sizeDelta.x
    // instead of being added to it, so 250 is expected and not 750.
    for (const Case& c : {Case{2, 500}, Case{4, 250}}) {
        auto* rect = first->Content->GetComponent<RectTransform>();
        // Both cases share one rectangle, so its size is put back before each refresh.
        rect->SetSizeDelta({500, 200});
        BigStepModel big;
        for (int i = 0; i < c.items; ++i) big.subSteps.push_back(Sub(E::FreeModeSticker, 0, {}));
        first->RefreshSubViewWithBigStepModel(big);
        EXPECT_EQ(first->itemList.size(), size_t(c.items));
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.sizeX);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, 200.0f);
    }
}

// A click on a sub-step with choices opens the second list in place of the first; one without
// choices hides the second. A sponge, mask or SVG choice opens 15 swatches, others hide them.
TEST_F(ContentScrollViewTest, ClicksSwitchToTheNextList) {
    // With every list showing at the start, a list found hidden later was hidden by a click.
    for (auto* l : lists) l->SetActive(true);
    first->ButtonOnPointerClick(Sub(E::FreeModeSticker, 0, {}));
    EXPECT_TRUE(lists[0]->activeSelf());
    EXPECT_FALSE(lists[1]->activeSelf());

    // A count of 2 is enough to have choices, even with an empty name list.
    first->ButtonOnPointerClick(Sub(E::FreeModeSponge, 2, {}));
    EXPECT_FALSE(lists[0]->activeSelf());
    EXPECT_TRUE(lists[1]->activeSelf());
    EXPECT_EQ(Labels(second->itemList), (std::vector<std::string>{"01", "02"}));

    struct Case {
        E type;
        bool swatches;
    };
    for (const Case& c : {Case{E::FreeModeSponge, true}, Case{E::FreeModePaperMask, true},
                          Case{E::FreeModeSvgShape, true}, Case{E::FreeModeGraffiti, false},
                          Case{E::FreeModeSticker, false}}) {
        SCOPED_TRACE(int(c.type));
        lists[1]->SetActive(true);
        // The third list starts in the opposite state to the one expected, so the click has to
        // change it in every case. The second list is switched on again because a swatch click
        // hides it.
        lists[2]->SetActive(!c.swatches);
        second->ButtonOnPointerClick(Sub(c.type, 2, {}), "02");
        EXPECT_EQ(lists[2]->activeSelf(), c.swatches);
        EXPECT_EQ(lists[1]->activeSelf(), !c.swatches);
    }
    // The last two clicks only hid the swatches, so the 15 items from the SVG case are still in
    // the list.
    ASSERT_EQ(third->itemList.size(), 15u);
    EXPECT_EQ(third->subSelectName, "02");
    // Swatches are numbered from 0 without padding, unlike the choices of the second list, which
    // start at "01".
    EXPECT_EQ(Labels(third->itemList).front(), "0");
    EXPECT_EQ(Labels(third->itemList).back(), "14");
    const Color c0 = third->colorList[0];
    // The last case left the third list hidden, so the lookup passes true to take in inactive
    // children.
    EXPECT_EQ(third->itemList[0]->GetComponentInChildren<Image>(true)->color().r, c0.r);
    EXPECT_EQ(c0.a, 1.0f);
}

// The hub refreshes the first list for the game flow without showing it.
TEST_F(ContentScrollViewTest, HubRefreshesTheStepListWithoutShowingIt) {
    // Hidden beforehand, so a refresh that also showed the list would be caught.
    lists[0]->SetActive(false);
    BigStepModel big;
    big.subSteps = {Sub(E::FreeModeBaseMap, 0, {"x"}), Sub(E::FreeModeSponge, 0, {"y"})};
    ASSERT_TRUE(CanvasScript::Existing());
    CanvasScript::Existing()->ShowScrollViewWithBigStepModel(big);
    EXPECT_FALSE(lists[0]->activeSelf());
    // The first list shows sub-step names, and Sub names each one "sub"; the choices "x" and "y"
    // appear only in the second list.
    EXPECT_EQ(Labels(first->itemList), (std::vector<std::string>{"sub", "sub"}));
    // The item's click entry opens the second list with that sub-step's choices.
    lists[0]->SetActive(true);
    auto* button = first->itemList[1]->GetComponent<ButtonHandler>();
    ASSERT_NE(button, nullptr);
    PointerEventData click;
    // Invokes the handler stored on the item directly, so no event system or screen position is
    // involved. Item 1 is the sponge sub-step, whose only choice is "y".
    button->GetOrAdd(EventTriggerType::PointerClick).callback.Invoke(click);
    EXPECT_FALSE(lists[0]->activeSelf());
    EXPECT_TRUE(lists[1]->activeSelf());
    EXPECT_EQ(Labels(second->itemList), (std::vector<std::string>{"y"}));
}

}  // namespace
}  // namespace processtest

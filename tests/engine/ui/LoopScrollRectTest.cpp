/*
 * Tests a scrolling list that keeps objects only for the rows in view. The fixture builds the list
 * and an inactive prototype, Init hands over the callback that fills a row, and the tests then
 * move the list by direct jumps, by timed StepList calls or by pointer events. Results are read as
 * the set of shown indices and the content's offset. With rows 100 high in a 400 high viewport,
 * four rows fit exactly and a fifth shows when the offset falls between rows.
 */
#include <set>

#include "UiFixture.h"

#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// A vertical list 1080 x 400 over 1000 items 100 high, built from a live prototype.
class LoopListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        es = MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeRect("List", canvas->transform(), {0, 0}, {1080, 400});
        view->gameObject()->AddComponent<Image>();
        list = view->gameObject()->AddComponent<LoopScrollRect>();
        list->horizontal = false;
        list->content = MakeRect("Content", view, {0, 0}, {1080, 0});
        prototype = GameObject::Create("Item");
        prototype->AddComponent<RectTransform>()->SetSizeDelta({1080, 100});
        prototype->AddComponent<Text>();
        // The prototype serves only as the source for NewListViewItem and is kept inactive so that
        // it does not appear as a row itself.
        prototype->SetActive(false);
        Canvas::ForceUpdateCanvases();
    }
    void Init(LoopScrollRect::InitParams params = {}) {
        list->InitListView(
            1000,
            [this](LoopScrollRect& l, int index) {
                // The object may be a recycled one that still carries another row's text, so the
                // text is set on every call.
                GameObject* item = l.NewListViewItem(prototype);
                item->GetComponent<Text>()->SetText("item " + std::to_string(index));
                ++provided;
                return item;
            },
            params);
    }
    // Asks for every index in turn rather than trusting the list's own count, which lets a test
    // check shownItemCount against it.
    std::set<int> ShownIndices() const {
        std::set<int> out;
        for (int i = 0; i < list->totalCount(); ++i)
            if (list->GetShownItemByIndex(i)) out.insert(i);
        return out;
    }
    // Grows as the list moves towards later items: with item 500 at the top it is 50000.
    float Offset() const { return list->content->anchoredPosition().y; }

    EventSystem* es = nullptr;
    LoopScrollRect* list = nullptr;
    GameObject* prototype = nullptr;
    int provided = 0;
};

TEST_F(LoopListTest, OnlyVisibleItemsExistAndAreRecycled) {
    Init();
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_NEAR(list->contentLength(), 100000, 0.5f);
    EXPECT_EQ(list->GetShownItemByIndex(2)->GetComponent<Text>()->text(), "item 2");

    list->MovePanelToItemIndex(500);
    EXPECT_EQ(ShownIndices(), (std::set<int>{500, 501, 502, 503}));
    EXPECT_EQ(list->GetShownItemByIndex(501)->GetComponent<Text>()->text(), "item 501");

    // Scrolling through a hundred items makes no new objects.
    for (int i = 0; i < 200; ++i) list->MovePanelToItemIndex(500 + i / 2, float(i % 2) * 50);
    EXPECT_LE(list->createdItemCount(), 5);
    EXPECT_EQ(list->shownItemCount(), int(ShownIndices().size()));
    EXPECT_LE(list->shownItemCount(), 5);

    // The end of the list: the last four, nothing past it.
    list->MovePanelToItemIndex(999);
    EXPECT_EQ(ShownIndices(), (std::set<int>{996, 997, 998, 999}));
    // The content is 100000 long and the viewport 400, so the offset cannot pass 99600 even though
    // item 999 was asked for at the top.
    EXPECT_NEAR(Offset(), 99600, 0.5f);

    // Fewer items and a refill.
    list->SetListItemCount(3);
    // Three rows fill 300 of the 400, so the list must drop its far offset and return to the
    // start.
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2}));
    list->SetListItemCount(1000, false);
    list->RefillCells(10);
    EXPECT_EQ(ShownIndices(), (std::set<int>{10, 11, 12, 13}));
    EXPECT_LE(list->createdItemCount(), 5);
}

TEST_F(LoopListTest, SnapsToATargetAndToTheNearestAfterADrag) {
    LoopScrollRect::InitParams params;
    params.smoothDumpRate = 0.1f;
    Init(params);
    list->itemSnapEnable = true;
    std::vector<int> nearest;
    int finished = -1;
    list->onSnapNearestChanged = [&](LoopScrollRect&, int i) { nearest.push_back(i); };
    list->onSnapFinished = [&](LoopScrollRect&, int i) { finished = i; };

    // Item 10's centre to the viewport's centre: offset 1000 + 50 - 200.
    list->SetSnapTargetItemIndex(10);
    // Gives the snap at most 120 steps, or two seconds, and stops as soon as the callback replaces
    // the -1 in finished.
    for (int i = 0; i < 120 && finished < 0; ++i) list->StepList(1 / 60.0f);
    EXPECT_EQ(finished, 10);
    EXPECT_NEAR(Offset(), 850, 0.01f);
    EXPECT_EQ(list->CurSnapNearItemIndex(), 10);
    ASSERT_FALSE(nearest.empty());
    EXPECT_EQ(nearest.back(), 10);

    // A slow drag that stops between items: on release the list settles on the nearest one.
    finished = -1;
    const Vector2 p{540, 960};
    es->Process({{0, p, EventSystem::Phase::Began}});
    for (int i = 1; i <= 4; ++i) {
        es->Process({{0, {p.x, p.y + 20.0f * float(i)}, EventSystem::Phase::Moved}});
        list->StepList(1 / 60.0f);
    }
    // Holding still for half a second lets the drag's speed die away, so the release tests
    // snapping and not inertia.
    for (int i = 0; i < 30; ++i) {
        es->Process({{0, {p.x, p.y + 80}, EventSystem::Phase::Stationary}});
        list->StepList(1 / 60.0f);
    }
    es->Process({{0, {p.x, p.y + 80}, EventSystem::Phase::Ended}});
    // The finger went up 80, of which 20 were used up before the drag began.
    EXPECT_NEAR(Offset(), 850 + 60, 0.5f);  // moved 60 after the drag threshold
    for (int i = 0; i < 240 && finished < 0; ++i) list->StepList(1 / 60.0f);
    // At offset 910 the viewport's centre is at 1110. Item 11's centre at 1150 is 40 away and item
    // 10's at 1050 is 60 away, so item 11 wins, and its offset is 1150 - 200 = 950.
    EXPECT_EQ(finished, 11);
    EXPECT_NEAR(Offset(), 950, 0.01f);
}

TEST_F(LoopListTest, ScrollToCellMovesAtItsSpeedAndDragCallbacksFire) {
    Init();
    int begins = 0, drags = 0, ends = 0;
    list->onBeginDragCallback = [&](PointerEventData&) { ++begins; };
    list->onDragCallback = [&](PointerEventData&) { ++drags; };
    list->onEndDragCallback = [&](PointerEventData&) { ++ends; };
    list->SrollToCell(20, 6000);  // 2000 pixels at 6000 per second: a third of a second
    // Each step covers 6000 / 60 = 100, so ten steps reach 1000. The next thirty are more than the
    // ten still needed and show that the move stops at 2000.
    for (int i = 0; i < 10; ++i) list->StepList(1 / 60.0f);
    EXPECT_NEAR(Offset(), 1000, 0.5f);
    for (int i = 0; i < 30; ++i) list->StepList(1 / 60.0f);
    EXPECT_NEAR(Offset(), 2000, 0.01f);
    EXPECT_EQ(ShownIndices(), (std::set<int>{20, 21, 22, 23}));

    es->Process({{0, {540, 960}, EventSystem::Phase::Began}});
    es->Process({{0, {540, 990}, EventSystem::Phase::Moved}});
    es->Process({{0, {540, 1000}, EventSystem::Phase::Moved}});
    es->Process({{0, {540, 1000}, EventSystem::Phase::Ended}});
    EXPECT_EQ(begins, 1);
    // The first move both begins the drag and counts as a drag itself, so two moves give one begin
    // and two drags.
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace engine::test

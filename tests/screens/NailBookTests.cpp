#include <algorithm>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/BookPageItem.h"
#include "game/play/screens/NailBookView.h"
#include "game/play/screens/PageSetItem.h"

using namespace engine;

namespace screenstest {
namespace {

class NailBookTest : public ScreensTest {
protected:
    NailBookView* Open() {
        ViewController::ShowView("NailBookView");
        return ViewController::GetView<NailBookView>("NailBookView");
    }
    static BookPageItem* Page(const Ref<GameObject>& page) {
        return page.Get() ? page->GetComponent<BookPageItem>() : nullptr;
    }
    static std::vector<PageSelectItem*> Slots(BookPageItem* page) {
        std::vector<PageSelectItem*> out;
        Transform* grid = page->GridContent.Get();
        for (int i = 0; i < grid->childCount(); ++i)
            for (const auto& s :
                 grid->GetChild(i)->gameObject()->GetComponent<PageSetItem>()->activeItems)
                out.push_back(s.Get());
        return out;
    }
    static void Click(CommonSelectItem* slot) { slot->GetComponent<Button>()->Press(); }
};

// Three sets of three empty free slots; a selection shows Next and is reported once; Next
// leaves the free-design screen for the guided game.
TEST_F(NailBookTest, SelectingASlotShowsNextWhichStartsTheGuidedGame) {
    // Started without the manicure scene, the guided game reads its design and says once that
    // it has no step controller.
    auto guided = [this] {
        return std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("the guided game does not start") != std::string::npos;
        });
    };
    GameContoller::bookModeGame().currentData = nullptr;
    // A stand-in free-design screen under the book.
    Write("Prefab/UI/View/FreeModeView.prefab",
          R"({"root": {"name": "FreeModeView", "components": [{"type": "RectTransform"},
              {"type": "Canvas"}, {"type": "View"}]}})");
    ViewController::ShowView("FreeModeView");
    NailBookView* book = Open();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->NextBtn->activeSelf());
    BookPageItem* page = Page(book->currentPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(book->currentPage->transform()->parent(), book->NextPageParent.Get());
    auto slots = Slots(page);
    ASSERT_EQ(slots.size(), 9u);
    for (auto* s : slots) {
        EXPECT_EQ(s->baseRes->State, "free");
        EXPECT_TRUE(s->baseRes->Name.empty());
    }
    int reported = 0;
    auto original = page->onSelectItem;
    page->onSelectItem = [&](const std::shared_ptr<GameData::BaseRes>& r) {
        ++reported;
        original(r);
    };
    Click(slots[4]);
    Click(slots[4]);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(book->NextBtn->activeSelf());
    Click(slots[7]);
    EXPECT_EQ(reported, 2);
    EXPECT_FALSE(slots[4]->Select->activeSelf());
    EXPECT_TRUE(slots[7]->Select->activeSelf());

    book->NextBtn->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_EQ(ViewController::GetView<NailBookView>("NailBookView"), nullptr);
    EXPECT_EQ(ViewController::GetView<View>("FreeModeView"), nullptr);
    EXPECT_EQ(guided(), 1);
    ASSERT_NE(GameContoller::bookModeGame().currentData, nullptr);
    GameContoller::bookModeGame().currentData = nullptr;
}

// Turning: forwards the shown page moves aside, backwards it stays while the new one is made
// beneath it; during a turn every arrow is ignored and a page's arrow works once; after 1 s the
// new page is the one shown.
TEST_F(NailBookTest, PageTurnsAreOneAtATimeAndArrowsWorkOnce) {
    for (bool forwards : {true, false}) {
        SCOPED_TRACE(forwards);
        NailBookView* book = Open();
        GameObject* first = book->currentPage.Get();
        Ref<GameObject> firstRef(first);
        BookPageItem* page = Page(book->currentPage);
        forwards ? page->OnBtnNext() : page->OnBtnLast();
        EXPECT_TRUE(NailBookView::IsPlayChangePage());
        GameObject* second = book->nextPage.Get();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->transform()->parent(),
                  forwards ? book->CurrPageParent.Get() : book->NextPageParent.Get());
        EXPECT_EQ(second->transform()->parent(), book->NextPageParent.Get());
        EXPECT_EQ(second->transform()->GetSiblingIndex(), 0);
        Page(book->nextPage)->OnBtnNext();  // during the turn: ignored
        Advance(0.5f);
        EXPECT_EQ(book->nextPage.Get(), second);
        Advance(0.6f);
        EXPECT_FALSE(NailBookView::IsPlayChangePage());
        EXPECT_EQ(book->currentPage.Get(), second);
        EXPECT_EQ(book->nextPage.Get(), nullptr);
        Frames(1);
        EXPECT_EQ(firstRef.Get(), nullptr);  // the old page is gone
        // The second page's arrows still work (the ignored press did not use them up) - once.
        BookPageItem* p2 = Page(book->currentPage);
        p2->OnBtnNext();
        EXPECT_FALSE(p2->onNext || p2->onLast || p2->onSelectItem);  // asked once
        Advance(1.1f);
        EXPECT_NE(book->currentPage.Get(), second);
        EXPECT_FALSE(NailBookView::IsPlayChangePage());

        // Closed in the middle of a turn: the next book is not stuck.
        Page(book->currentPage)->OnBtnNext();
        EXPECT_TRUE(NailBookView::IsPlayChangePage());
        ViewController::CloseView(book->gameObject());
        Frames(1);
        NailBookView* again = Open();
        EXPECT_FALSE(NailBookView::IsPlayChangePage());
        ViewController::CloseView(again->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace screenstest

/*
 * Turns the pages of the nail book by keeping the shown page until its successor has been created
 * and the animation has played. Both turn buttons raise the shared flag, trigger the animators,
 * create a page and start DelayHide, which removes the old page and lowers the flag. The pages
 * call back into this view for turning and for slot selection.
 */
#include "game/play/screens/NailBookView.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "foundation/ui/ViewController.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/BookPageItem.h"

using namespace engine;

void NailBookView::Init(const ViewData& data) {
    View::Init(data);
    // A book closed during a turn stopped the routine that clears the flag; a new book starts
    // with no turn running.
    isPlayChangePage = false;
    if (GameObject* n = NextBtn.Get()) n->SetActive(false);
    CreateFirstPage();
}

void NailBookView::Close() {
    // Stops a pending DelayHide, so it cannot change pages after the view has closed.
    StopAllCoroutines();
    View::Close();
}

GameObject* NailBookView::MakePage() {
    GameObject* tpl = BookPagePrefab.Get();
    Transform* parent = NextPageParent.Get();
    // Callers get null when the template or parent is missing, and store it as an empty reference
    // that later steps skip.
    if (!tpl || !parent) {
        Log::Get("NailBookView").error("the book template has no page template or page parent");
        return nullptr;
    }
    GameObject* page = Instantiate(tpl, parent);
    if (!page) return nullptr;
    page->SetActive(true);
    page->transform()->SetAsFirstSibling();  // beneath the page shown
    // The page's callbacks hold a Ref, so a click that outlives the book finds nothing and does
    // nothing.
    Ref<NailBookView> self(this);
    if (BookPageItem* item = page->GetComponent<BookPageItem>())
        item->SetData(
            [self] {
                if (NailBookView* v = self.Get()) v->OnBtnLastPage();
            },
            [self] {
                if (NailBookView* v = self.Get()) v->OnBtnNextPage();
            },
            [self](const std::shared_ptr<GameData::BaseRes>& r) {
                if (NailBookView* v = self.Get()) v->OnSelectItem(r);
            });
    return page;
}

void NailBookView::CreateFirstPage() {
    currentPage = Ref<GameObject>(MakePage());
}

void NailBookView::Trigger(const char* name) {
    if (Animator* a = PageAnim.Get()) a->SetTrigger(name);
    if (Animator* a = PageChildAnim.Get()) a->SetTrigger(name);
}

void NailBookView::OnSelectItem(const std::shared_ptr<GameData::BaseRes>& item) {
    if (GameObject* n = NextBtn.Get()) n->SetActive(true);
    Log::Get("NailBookView").info("select{}", item ? item->Name : std::string());
}

void NailBookView::OnBtnNextPage() {
    if (isPlayChangePage) return;
    // Raised before any page is touched: a second tap within the turn would overwrite `nextPage`
    // and leave a page that nothing destroys.
    isPlayChangePage = true;
    // Going forwards, the old page moves to the other parent before the new one is created; going
    // backwards it stays where it is.
    if (GameObject* c = currentPage.Get())
        if (Transform* p = CurrPageParent.Get()) c->transform()->SetParent(p, false);
    Trigger("next");
    nextPage = Ref<GameObject>(MakePage());
    StartCoroutine(DelayHide(false));
}

void NailBookView::OnBtnLastPage() {
    if (isPlayChangePage) return;
    isPlayChangePage = true;
    Trigger("pre");
    nextPage = Ref<GameObject>(MakePage());
    StartCoroutine(DelayHide(true));
}

Routine NailBookView::DelayHide(bool isShowLast) {
    co_await WaitForSeconds(1.0f);
    // If A is shown and B was created for the turn, A is destroyed here, B becomes `currentPage`
    // and `nextPage` is emptied. The flag drops last, so no new turn can start halfway through.
    if (GameObject* c = currentPage.Get()) Object::Destroy(c);
    if (isShowLast)
        if (GameObject* n = nextPage.Get())
            if (Transform* p = NextPageParent.Get()) {
                n->transform()->SetParent(p, false);
                n->transform()->SetAsFirstSibling();
            }
    Trigger("idle");
    currentPage = nextPage;
    nextPage = {};
    isPlayChangePage = false;
}

void NailBookView::OnBtnNext() {
    ViewController::CloseView(gameObject(), 0.0f);
    // The free-design screen may not be open, so it is closed only if found, before the guided
    // game starts.
    if (View* free = ViewController::GetView<View>("FreeModeView"))
        ViewController::CloseView(free->gameObject(), 0.0f);
    GameContoller::bookModeGame().Start();
}

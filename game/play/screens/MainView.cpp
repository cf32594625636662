/*
 * Runs the main menu from opening to the start of a free-design game. Init picks the artworks
 * button's state from the saved user data, asks for the banner and leaves the start button hidden
 * until ShowStartBtn fades it in. Starting a game hands over from the lobby to the main camera and
 * closes this view.
 */
#include "game/play/screens/MainView.h"

#include "engine/render/Texture2D.h"
#include "engine/tween/Tw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ui/DialogParams.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/ScreensHooks.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/Banner.h"

using namespace engine;

namespace {
void SetShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void MainView::Init(const ViewData& data) {
    View::Init(data);
    if (CoinWidget* c = coinWidget.Get()) c->Load();
    SetShown(StarParticle, false);
    const UserData& user = UserData::Instance();
    // One finished finger is enough to unlock the gallery; the sparkle then depends on whether it
    // has been entered.
    if (user.FingerFinishCount() != 0) {
        if (RawImage* b = ArtworkBtn.Get()) b->SetTexture(ArtworkNormal);
        isArtworkLock = false;
        SetShown(StarParticle, !user.HasEnterArtWorks());
    } else if (RawImage* b = ArtworkBtn.Get()) {
        b->SetTexture(ArtworkLocked);
    }
    // The bottom banner, and its strip once it has loaded.
    AdsPlayController::Instance().ShowBanner();
    if (Banner* b = Banner::Instance()) b->Show();
    HideStartBtn();
}

void MainView::Close() {
    View::Close();
    if (CoinWidget* c = coinWidget.Get()) c->Unload();
}

void MainView::HideStartBtn() {
    CanvasGroup* g = StartBtn.Get();
    if (!g) return;
    // A fade left running would raise the alpha again and, on completion, make the hidden button
    // clickable.
    Tw::DOKill(g);
    g->alpha = 0.0f;
    g->interactable = false;
    g->blocksRaycasts = false;
}

void MainView::ShowStartBtn() {
    // Hiding first gives the fade a start at alpha 0 and stops an earlier one, so repeated calls
    // never run two fades at once.
    HideStartBtn();
    CanvasGroup* g = StartBtn.Get();
    if (!g) return;
    // The callback runs 0.3 s later, when the button may be gone, so it keeps a Ref and resolves
    // it then instead of holding the raw pointer.
    Ref<CanvasGroup> group(g);
    Tw::DOFade(g, 1.0f, 0.3f).OnComplete([group] {
        if (CanvasGroup* cg = group.Get()) {
            cg->interactable = true;
            cg->blocksRaycasts = true;
        }
    });
}

void MainView::OnBtnStart() {
    if (MainProxy* m = MainProxy::Instance.Get()) m->EnableMainCamera();
    GameContoller::freeModeGame().Start();
    if (LobbyProxy* l = LobbyProxy::Instance.Get()) l->Hide();
    SetShown(StarParticle, false);
    ViewController::CloseView(gameObject(), 0.3f);
    ScreensHooks::PostEvent("StartGame");
}

void MainView::OnBtnArtworking() {
    // While locked, a tap only explains the lock and reports the event; the return keeps the
    // gallery from opening and the sparkle untouched.
    if (isArtworkLock) {
        ZanCommon::DialogParams p;
        p.Mode = 1;
        p.Message = "Unlock after finishing \\nyour first design.";
        UIExtension::OpenDialog(p);
        ScreensHooks::PostEvent("ClickArtworks", {{"state", "locked"}});
        return;
    }
    SetShown(StarParticle, false);
    ViewController::ShowView("ArtWorkView");
    ScreensHooks::PostEvent("ClickArtworks", {{"state", "unlocked"}});
}

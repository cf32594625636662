/*
 * Runs the finish screen from its timed entrance to the payout. Init() fixes the base reward,
 * starts two independent timelines for the buttons and the charm, and creates the image-saving
 * widget. Either button takes the getReward lock, sets rewardCount and goes through Claim() to the
 * coin animation, which raises the balance midway. A separate sequence then closes the view and
 * calls the hook that moves the game on.
 */
#include "game/play/screens/FreeModeFinishView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BreathingEffect.h"
#include "foundation/ui/ViewController.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/play/screens/PoseMaskItem.h"
#include "game/play/screens/SaveFinishImageWidget.h"
#include "game/play/screens/ScreensHooks.h"
#include "state/Global.h"

using namespace engine;

namespace {
void SetShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void FreeModeFinishView::Init(const ViewData& data) {
    View::Init(data);
    if (CoinWidget* c = coinWidget.Get()) c->Load();
    // Every read of the switch draws anew: the amount is fixed here for the whole screen.
    baseRewardCount = Global::RemoteConfig().BaseRewardMoney();
    // With a base of 50 the ad button reads 150 and the plain one 50, the same amounts the two
    // click handlers grant.
    if (Text* t = AdMoneyText.Get()) t->SetText(std::to_string(baseRewardCount * 3));
    if (Text* t = NoMoneyText.Get()) t->SetText(std::to_string(baseRewardCount));
    if (PoseMaskItem* p = poseMaskItem.Get()) p->FillFromGame();
    SetShown(Partical, false);
    if (Transform* c = Charming.Get()) c->gameObject()->SetActive(false);
    SetShown(AdBtn, false);
    SetShown(NormalBtn, false);
    StartCoroutine(showBtn());
    StartCoroutine(showCharming());
    if (std::shared_ptr<Template> tpl = GameData::GetFinishSaveImage()) {
        // Created beside this view, not under it, so it does not go away with the view and Close()
        // destroys it explicitly.
        GameObject* go = Instantiate(tpl, transform()->parent());
        saveImageWidget = Ref<GameObject>(go);
        if (SaveFinishImageWidget* w = go ? go->GetComponent<SaveFinishImageWidget>() : nullptr)
            w->Load();
    }
}

void FreeModeFinishView::Close() {
    if (CoinWidget* c = coinWidget.Get()) c->Unload();
    if (GameObject* w = saveImageWidget.Get()) Object::Destroy(w);
    saveImageWidget = {};
    View::Close();
    StopAllCoroutines();
}

// Counted from the second frame, the ad button appears at 0.45 s, starts breathing at 1.45 s, and
// the plain button follows at 3.42 s.
Routine FreeModeFinishView::showBtn() {
    co_await NextFrame();
    if (Animator* a = ContentAnim.Get()) a->SetTrigger("Play");
    co_await WaitForSeconds(0.45f);
    SetShown(AdBtn, true);
    co_await WaitForSeconds(1.0f);
    // Looked up again after the wait, and given the effect only if the template has not already
    // supplied it.
    if (GameObject* b = AdBtn.Get())
        if (!b->GetComponent<BreathingEffect>()) b->AddComponent<BreathingEffect>();
    co_await WaitForSeconds(1.97f);
    SetShown(NormalBtn, true);
}

Routine FreeModeFinishView::showCharming() {
    co_await WaitForSeconds(1.18f);
    Transform* c = Charming.Get();
    if (!c) co_return;
    // The scale is set before the object is shown, so it first appears small, overshoots to 1.2
    // and settles at 1.0 after 0.38 s, when the particles start.
    c->SetLocalScale({0.4f, 0.4f, 0.4f});
    c->gameObject()->SetActive(true);
    Ref<GameObject> partical = Partical;
    Sequence s = Tw::CreateSequence(TweenTarget::Of(c));
    s.Append(Tw::DOScale(c, 1.2f, 0.25f))
        .Append(Tw::DOScale(c, 1.0f, 0.13f))
        .OnComplete([partical] { SetShown(partical, true); });
}

void FreeModeFinishView::ClamBtnAction() {
    if (getReward) return;
    // Taken before the video starts, so a second tap on either button does nothing while it plays.
    // A video that was not rewarded gives the lock back and both buttons work again.
    getReward = true;
    Ref<FreeModeFinishView> self(this);
    ScreensHooks::StartPlayRewarded(CommonEnum::REWARDED_PLACE::ClickClamButton, [self](bool ok) {
        FreeModeFinishView* v = self.Get();
        if (!v) return;
        if (ok)
            v->onClickAd();
        else
            v->getReward = false;
    });
    ScreensHooks::PostEvent("ClaimDoubledReward");
}

void FreeModeFinishView::NoThanksBtnAction() {
    if (getReward) return;
    getReward = true;
    onClickNoThanks();
}

void FreeModeFinishView::onClickAd() {
    // Has to be set before Claim(): the coroutine reads rewardCount only after its first second.
    rewardCount = baseRewardCount * 3;
    Claim(AdMoney.Get(), &ScreensHooks::FreeModeFinishViewClamBtnAction);
}

void FreeModeFinishView::onClickNoThanks() {
    rewardCount = baseRewardCount;
    Claim(NoMoney.Get(), &ScreensHooks::FreeModeFinishViewNoThanksBtnAction);
}

void FreeModeFinishView::Claim(Transform* from, void (*thenCall)()) {
    // Without a starting object the coins leave from the view's own position at normal scale.
    const Vector3 pos = from ? from->position() : transform()->position();
    const Vector3 scale = from ? from->localScale() : Vector3{1, 1, 1};
    Ref<FreeModeFinishView> self(this);
    StartCoroutine(playGetRewardAnim(pos, scale, [self, thenCall] {
        // The view is closed before the hook runs, and the hook runs even if the view is already
        // gone.
        if (FreeModeFinishView* v = self.Get()) ViewController::CloseView(v->gameObject(), 0.0f);
        thenCall();
    }));
}

// The parameters are taken by value because the coroutine outlives the caller's locals across its
// wait.
Routine FreeModeFinishView::playGetRewardAnim(Vector3 startPosition, Vector3 startScale,
                                              std::function<void()> onFinish) {
    moneySequence = Tw::CreateSequence(TweenTarget::Of(this));
    GameObject* coinTemplate = MoneyPrefab.Get();
    Transform* target = Money.Get();
    if (coinTemplate && target) {
        for (int i = 0; i < 5; ++i) {
            GameObject* coin = Instantiate(coinTemplate, transform());
            if (!coin) continue;
            coin->SetActive(true);
            Transform* t = coin->transform();
            t->SetPosition(startPosition);
            t->SetLocalScale(startScale);
            Ref<GameObject> c(coin);
            // Coin i starts at 0.1 * i seconds and flies for one second, so the five land from 1.0
            // s to 1.4 s, each destroyed on arrival.
            moneySequence.Insert(0.1f * float(i),
                                 Tw::DOMove(t, target->position(), 1.0f).OnComplete([c] {
                                     if (GameObject* g = c.Get()) Object::Destroy(g);
                                 }));
            moneySequence.Insert(0.1f * float(i), Tw::DOScale(t, target->localScale(), 1.0f));
        }
    }
    // The balance rises as the first coin lands. This wait does not depend on the coins, so the
    // reward is also paid when the prefab or the target is absent.
    co_await WaitForSeconds(1.0f);
    UserData& user = UserData::Instance();
    user.SetCoinsCount(user.CoinsCount() + rewardCount);
    // Saved at once: coins granted are not lost if the app is killed before it quits normally.
    if (!PlayerPrefs::Save())
        Log::Get("FreeModeFinishView").error("the coin balance could not be saved");
    // Sent after the new balance is stored, because the coin counter reads its target from there.
    MessageBus::Broadcast("UpdateCoin");
    // The last step closes this view, which stops its routines: it runs outside them.
    Sequence finish = Tw::CreateSequence();
    // One more second puts the close about 2 s after the claim, later than the last coin's landing
    // at 1.4 s.
    finish.AppendInterval(1.0f).AppendCallback([onFinish] {
        if (onFinish) onFinish();
    });
}

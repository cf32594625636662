/*
 * Shows the coin balance and animates its changes. Load() takes the balance over at once and
 * subscribes to "UpdateCoin"; each message then starts a tween from the number on display to the
 * stored balance. Unload() ends the subscription and also runs on destruction.
 */
#include "game/play/screens/CoinWidget.h"

#include "engine/core/MessageBus.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Text.h"
#include "foundation/SoundMgr.h"
#include "game/data/UserData.h"
#include "state/Global.h"

using namespace engine;

std::string CoinWidget::WrapCoinsShowing(int coins) {
    return Global::GetSimpleNumber(coins);
}

void CoinWidget::ShowCount() {
    if (Num) Num->SetText(WrapCoinsShowing(currentCoinCount));
}

void CoinWidget::Load(const ViewData&) {
    currentCoinCount = UserData::Instance().CoinsCount();
    ShowCount();
    // The flag keeps a repeated Load() from subscribing twice, which would run the handler twice
    // per message.
    if (!subscribed_) {
        MessageBus::Subscribe("UpdateCoin", this, &CoinWidget::onUpdateCoin);
        subscribed_ = true;
    }
}

void CoinWidget::Unload() {
    if (!subscribed_) return;
    MessageBus::Unsubscribe("UpdateCoin", this, &CoinWidget::onUpdateCoin);
    subscribed_ = false;
}

void CoinWidget::onUpdateCoin() {
    // A count-up still running is replaced: stopped at 150 on its way to 200, with a new balance
    // of 300, the next one runs from 150 to 300.
    tween.Kill();
    if (SoundMgr* s = SoundMgr::Instance.Get()) s->PlayAddCoin();
    const int target = UserData::Instance().CoinsCount();
    Ref<CoinWidget> self(this);
    // Counted in a float so the count-up passes every step; each update shows the rounded value.
    const float from = float(currentCoinCount);
    auto value = std::make_shared<float>(from);
    tween = Tw::To<float>([value] { return *value; },
                          [value, self](const float& v) {
                              *value = v;
                              if (CoinWidget* w = self.Get()) {
                                  // The cast cuts toward zero, so half is added away from zero
                                  // first: 12.6 becomes 13.1 and shows 13, -12.6 becomes -13.1 and
                                  // shows -13.
                                  w->currentCoinCount = int(v + (v >= 0 ? 0.5f : -0.5f));
                                  w->ShowCount();
                              }
                          },
                          float(target), time, TweenTarget::Of(this));
}

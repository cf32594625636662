#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "foundation/ui/View.h"
#include "game/play/screens/CoinWidget.h"

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine
class PoseMaskItem;

// The finish screen after Post ("FreeModeFinishView"): the posed hand, the gallery image saved in
// its first frame, and the coin reward - a base amount drawn once per screen, or three times it
// after a rewarded video. The balance is raised exactly once; then the game goes back to the lobby.
class FreeModeFinishView : public View {
public:
    engine::Ref<PoseMaskItem> poseMaskItem;  // "PoseMaskItem" in the template
    engine::Ref<engine::Animator> ContentAnim;
    engine::Ref<engine::Transform> Charming;
    engine::Ref<engine::GameObject> Partical;
    engine::Ref<engine::GameObject> AdBtn;
    engine::Ref<engine::GameObject> NormalBtn;
    engine::Ref<CoinWidget> coinWidget;  // "CoinWidget" in the template
    engine::Ref<engine::Transform> Money;
    engine::Ref<engine::GameObject> MoneyPrefab;
    engine::Ref<engine::Transform> AdMoney;
    engine::Ref<engine::Text> AdMoneyText;
    engine::Ref<engine::Transform> NoMoney;
    engine::Ref<engine::Text> NoMoneyText;
    engine::Ref<engine::GameObject> saveImageWidget;
    bool getReward = false;
    int baseRewardCount = 0;
    int rewardCount = 0;
    engine::Sequence moneySequence;

    void Init(const ViewData& data) override;
    void Close() override;
    void ClamBtnAction();
    void NoThanksBtnAction();

private:
    void onClickAd();
    void onClickNoThanks();
    engine::Routine playGetRewardAnim(engine::Vector3 startPosition, engine::Vector3 startScale,
                                      std::function<void()> onFinish);
    engine::Routine showBtn();
    engine::Routine showCharming();
    void Claim(engine::Transform* from, void (*thenCall)());
};

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/View.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The coin counter of the main menu and the finish screen: shows the balance and, on "UpdateCoin",
// counts up from the value shown to the new balance.
class CoinWidget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Coin;
    engine::Ref<engine::Text> Num;
    float time = 0.5f;
    engine::Tween tween;
    int currentCoinCount = 0;

    void Load(const ViewData& params = {});
    void Unload();
    void onUpdateCoin();
    static std::string WrapCoinsShowing(int coins);

protected:
    void OnDestroy() override { Unload(); }

private:
    void ShowCount();
    bool subscribed_ = false;
};

#pragma once

#include <functional>
#include <memory>

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/CommonEnum.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One entry of a picker list: the item's icon (or its name when it has none), a "watch a video"
// badge while the item is locked, and a selection mark. A click selects a free entry and reports
// it to the list; on a locked entry it offers the rewarded video that unlocks it for this entry.
class CommonSelectItem : public engine::Behaviour {
public:
    using ChangeClick = std::function<void(CommonSelectItem*, bool useful)>;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> AD;
    engine::Ref<engine::GameObject> Select;  // may be absent
    std::shared_ptr<GameData::BaseRes> baseRes;
    GameData::ResState state = GameData::ResState::Free;
    ChangeClick onChangeClick;
    std::function<void()> onClick;
    int m_CurrentRewardPlace = int(CommonEnum::REWARDED_PLACE::UnlockColor);

    CommonSelectItem* SetData(std::shared_ptr<GameData::BaseRes> item, ChangeClick onChange);
    void RefreshUIWithState(GameData::ResState s);
    void showAD();
    void SelectOn(bool on);
    void OnBtnClick();

    virtual void showIcon(const std::shared_ptr<GameData::BaseRes>& item);
    virtual void afterSetIcon() {}
    virtual void enableFreeState();
    virtual void enableAdState();
    virtual void showSelect();
    virtual void hideSelect();
    // Selected at once, without animation (the list's automatic choice).
    virtual void SelectOver() { showSelect(); }

protected:
    // The base selection work: report the entry, show the mark.
    void baseShowSelect();
    // Shows the item's name in `nameText` when the entry got no icon.
    void ShowNameWithoutIcon(engine::Text* nameText, bool hasIcon);

private:
    void PlayRewarded();
};

#pragma once

#include <functional>
#include <memory>

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class CommonSelectItem;

// One page of the nail book: three sets of slots and the two arrows, each of which asks the
// book for a turn at most once.
class BookPageItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> GridContent;
    engine::Ref<engine::GameObject> PageSetItemPrefab;
    std::function<void()> onLast;
    std::function<void()> onNext;
    std::function<void(const std::shared_ptr<GameData::BaseRes>&)> onSelectItem;
    engine::Ref<CommonSelectItem> lastSelectItem;

    void SetData(std::function<void()> onBtnLastPage, std::function<void()> onBtnNextPage,
                 std::function<void(const std::shared_ptr<GameData::BaseRes>&)> onSelect);
    void onChangeItem(CommonSelectItem* currentClickItem, bool useful);
    void deselectLastItem();
    void onSelect(const std::shared_ptr<GameData::BaseRes>& item);
    void OnBtnLast();
    void OnBtnNext();

private:
    void ClearCallbacks();
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/play/screens/CommonSelectItem.h"

namespace engine {
class Text;
}

// A slot of a nail-book page: a picker entry with nothing of its own.
class PageSelectItem : public CommonSelectItem {};

// One set of slots on a nail-book page. The book has no designs of its own yet: every slot gets
// an empty free item.
class PageSetItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> SetNameText;
    std::vector<engine::Ref<PageSelectItem>> SelectItems;
    std::vector<engine::Ref<PageSelectItem>> activeItems;

    // `items` is not used yet (see the class note).
    void SetData(const std::vector<std::shared_ptr<GameData::BaseRes>>& items,
                 CommonSelectItem::ChangeClick onClickItem);
};

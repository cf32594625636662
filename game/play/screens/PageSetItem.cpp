/*
 * Gives each existing slot of a page set its own empty item and the shared click callback, and
 * rebuilds `activeItems` from the slots that still resolve.
 */
#include "game/play/screens/PageSetItem.h"

namespace {
// An empty catalogue item: free, no name.
struct EmptyRes : GameData::BaseRes {};
}  // namespace

void PageSetItem::SetData(const std::vector<std::shared_ptr<GameData::BaseRes>>&,
                          CommonSelectItem::ChangeClick onClickItem) {
    activeItems.clear();
    for (const auto& slot : SelectItems) {
        PageSelectItem* item = slot.Get();
        if (!item) continue;
        activeItems.push_back(slot);
        item->SetData(std::make_shared<EmptyRes>(), onClickItem);
    }
}

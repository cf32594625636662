#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}
class CommonSelectItem;

// A picker list: one entry per catalogue item (from the entry template, in ascending `Order`),
// at most one selected, each new selection reported to `onSelect`.
class NormalSelectWidget : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::GameObject> ItemPrefab;  // entry template (an inactive child)
    engine::Ref<CommonSelectItem> lastSelectItem;
    engine::Ref<CommonSelectItem> firstSelectItem;

    virtual void Load();
    virtual void UnLoad();
    // Destroys every entry and scrolls back to the start.
    virtual void Init();
    template <class T>
    void initScrollRect(const std::vector<std::shared_ptr<T>>* datas) {
        if (!datas) {
            LogMissing(typeid(T).name());
            return;
        }
        std::vector<std::shared_ptr<GameData::BaseRes>> items(datas->begin(), datas->end());
        Fill(std::move(items));
    }
    virtual void autoSelectFirst() {}
    virtual void onSelect(const std::shared_ptr<GameData::BaseRes>& item) {}
    void onChangeItem(CommonSelectItem* item, bool useful);
    void deselectLastItem();

protected:
    // Creates the entries of `items` (sorted here by `Order`), then runs the auto-selection.
    virtual void Fill(std::vector<std::shared_ptr<GameData::BaseRes>> items);
    static void LogMissing(const char* typeName);
};

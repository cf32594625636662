#pragma once

#include <functional>
#include <string>

#include "game/play/screens/NormalSelectWidget.h"

namespace engine {
class Text;
}

// The free-design screen's picker list with a title: filled through SetSelectData, optionally
// selecting its first entry at once, and reporting selections to its owner's callback.
class CommonSelectWidget : public NormalSelectWidget {
public:
    using SelectCallBack = std::function<void(const std::shared_ptr<GameData::BaseRes>&)>;

    engine::Ref<engine::Text> TitleText;
    bool autoSelect = false;
    SelectCallBack onSelectCallBack;

    // A null list empties the list and changes nothing else.
    template <class T>
    void SetSelectData(const std::string& title, const std::vector<std::shared_ptr<T>>* datas,
                       SelectCallBack onSelect, bool autoSelectFirst) {
        Init();
        if (!datas) return;
        SetTitle(title);
        onSelectCallBack = std::move(onSelect);
        autoSelect = autoSelectFirst;
        initScrollRect(datas);
    }
    void autoSelectFirst() override;
    void onSelect(const std::shared_ptr<GameData::BaseRes>& item) override;

private:
    void SetTitle(const std::string& title);
};

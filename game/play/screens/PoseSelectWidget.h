#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/play/screens/NormalSelectWidget.h"
#include "game/play/screens/SelectItemKinds.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// A pose entry: its video badge is hidden once it is selected.
class PoseSelectItem : public MoveSelectItem {
public:
    void showSelect() override;
    void SelectOver() override;
};

// The pose list, whose entries fly in from the right one after another; it takes no touches
// until the last has landed.
class PoseSelectWidget : public NormalSelectWidget {
public:
    using SelectCallBack = std::function<void(const std::shared_ptr<GameData::BaseRes>&)>;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::RectTransform> Content;
    bool autoSelect = false;
    SelectCallBack onSelectCallBack;
    int dataCount = 0;
    float speed = 0.5f;
    float delay = 0.3f;
    float flyDelay = 0.1f;
    engine::Sequence sequence;

    // The title is not shown.
    template <class T>
    void SetSelectData(const std::string& title, const std::vector<std::shared_ptr<T>>* items,
                       SelectCallBack onSelect, bool autoSelectFirst) {
        Init();
        if (!items) return;
        Prepare(std::move(onSelect), autoSelectFirst, int(items->size()));
        initScrollRect(items);
        StartCoroutine(FlyIn());
    }
    void autoSelectFirst() override;
    void onSelect(const std::shared_ptr<GameData::BaseRes>& item) override;
    engine::Routine FlyIn();

protected:
    void OnDisable() override;

private:
    void Prepare(SelectCallBack onSelect, bool autoSelectFirst, int count);
};

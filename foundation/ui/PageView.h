#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

// Tab pages switched by tab buttons: a tab pressed and released over itself selects its page one
// frame later and reports it; a drag that begins on the tab selects nothing. A ToggleButton on
// a tab is put back off whenever its page is not the one shown. Pages are set on the template
// as a list of PageGroupData records.
class PageView : public engine::Behaviour {
public:
    struct PageGroupData {
        engine::Ref<engine::GameObject> unselectBtn;
        engine::Ref<engine::GameObject> selectBtn;
        engine::Ref<engine::CanvasGroup> page;
        engine::Ref<engine::Canvas> canvas;  // optional
    };

    std::vector<PageGroupData> m_Pages;
    int m_Index = 0;

    void AddSelectListener(std::function<void(int)> callback) {
        m_SelectCallback = std::move(callback);
    }
    void SetIndex(int index);
    int Index() const { return m_Index; }
    void AddDelegate(int index);
    engine::Routine SetIndexDelay(int index);

protected:
    void Start() override;

private:
    std::function<void(int)> m_SelectCallback;
    std::vector<char> pressing_;  // one pressing flag per page
};

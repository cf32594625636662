#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine
class ButtonScaler;

// Makes any UI object pressable: a press-scale feedback (pausing the object's pulse while held),
// a guard against repeated clicks (0.5 s of game time), pointer callbacks with the screen position,
// and drags handed on to the scroll views around it, so a button inside a list still scrolls the
// list. Each handler first runs the trigger's configured entries for its event (clicks only when
// accepted).
class ButtonHandler : public engine::EventTrigger {
public:
    using VoidDelegate = std::function<void(engine::Vector2 position)>;

    bool AutoScale = true;
    bool QuickEnabled = false;  // true: no repeated-click guard
    bool ScrollParent = false;  // kept for templates
    VoidDelegate onDown, onExit, onUp;

    static ButtonHandler* Get(engine::GameObject* go);
    // The nearest ancestor (from the parent up) carrying a T, or null.
    template <class T>
    static engine::Transform* FindScrollParent(engine::Transform* t);

    ButtonScaler* Scaler();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    bool isDragging() const { return m_IsDrag; }
    float LastClickTime() const { return lastClickTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release(const VoidDelegate& callback, engine::Vector2 position);
    const std::vector<engine::Ref<engine::ScrollRect>>& Receivers(
        bool& found, std::vector<engine::Ref<engine::ScrollRect>>& cache);

    std::vector<engine::Ref<engine::ScrollRect>> beginDragHandlers, endDragHandlers, dragHandlers;
    bool m_IsDrag = false;
    bool m_FoundBeginDragHandler = false, m_FoundEndDragHandler = false, m_FoundDragHandler = false;
    engine::Ref<ButtonScaler> m_Scaler;
    bool scalerLooked_ = false;
    engine::Vector3 m_OldScale{1, 1, 1};
    // Far in the past, so the very first click is never taken for a repeat.
    float lastClickTime = -1.0e9f;
};

template <class T>
engine::Transform* ButtonHandler::FindScrollParent(engine::Transform* t) {
    for (engine::Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->gameObject()->GetComponent<T>()) return p;
    return nullptr;
}

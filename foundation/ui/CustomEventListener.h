#pragma once

#include "engine/ui/EventTrigger.h"
#include "foundation/ui/VoidDelegate.h"

// Relays the pointer and selection events of its object to callbacks that get the object (drags
// get the pointer event), instead of the trigger's configured entries; a press held more than one
// second of real time fires onLongPress once.
class CustomEventListener : public engine::EventTrigger {
public:
    VoidDelegate::WithGo onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onSubmit;
    VoidDelegate::WithPointerEvent onBeginDrag, onDrag, onEndDrag;
    VoidDelegate::WithGo onScroll, onLongPress;

    static CustomEventListener* Get(engine::GameObject* go);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnSelect(engine::BaseEventData& e) override;
    void OnUpdateSelected(engine::BaseEventData& e) override;
    void OnSubmit(engine::BaseEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

protected:
    void Update() override;

private:
    void Call(const VoidDelegate::WithGo& f) {
        if (f) f(gameObject());
    }
    bool isUp = true;
    float time = 0;
};

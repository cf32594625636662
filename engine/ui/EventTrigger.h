/*
 * Turns UI events into configurable callbacks: the handler overrides do no work of their own but
 * pass their event type and data to one private dispatcher, which searches the public entry list
 * for that type. Since the class implements the handler interfaces itself, an enabled trigger
 * counts as a handler even when its list is empty. Events that ExecuteEvents bubbles up the
 * hierarchy therefore stop at its object, so a trigger on a list's cell takes drags and scrolls
 * that would otherwise reach the list.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// Receives every UI event and runs the entries configured for its type. Subclasses override the
// handlers to do their own thing instead (a relay of pointer events to callbacks).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<BaseEventData&> callback;
    };
    // Entries run in list order, and several may share a type; GetOrAdd returns the first of them.
    // Its reference points into this vector, so an append may invalidate it: finish with one entry
    // before adding the next.
    std::vector<Entry> triggers;

    // The entry for `type`, added when missing.
    Entry& GetOrAdd(EventTriggerType type);

    // The event arrives in the callback as BaseEventData&, so a callback on a pointer entry must
    // cast to reach the pointer fields.
    void OnPointerEnter(PointerEventData& e) override {
        Execute(EventTriggerType::PointerEnter, e);
    }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override {
        Execute(EventTriggerType::PointerClick, e);
    }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Execute(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override {
        Execute(EventTriggerType::UpdateSelected, e);
    }
    void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Execute(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Execute(EventTriggerType::Cancel, e); }

private:
    // An entry that a callback adds is not run for the event in progress, and one it removes still
    // is.
    void Execute(EventTriggerType type, BaseEventData& e);
};

}  // namespace engine

/*
 * Passes each event to its callback when one is set, without calling the base trigger. A press
 * also records its start in real time, which Update compares with the current time to detect a
 * long press. Here isUp means that no press is being timed, so it turns true after a long press
 * even though the pointer is still down.
 */
#include "foundation/ui/CustomEventListener.h"

#include "engine/core/Time.h"

using namespace engine;

CustomEventListener* CustomEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<CustomEventListener>()) return l;
    return go->AddComponent<CustomEventListener>();
}

void CustomEventListener::OnPointerClick(PointerEventData&) {
    Call(onClick);
}
void CustomEventListener::OnPointerDown(PointerEventData&) {
    // A second pointer going down during a press does not move the start time, so the hold is
    // measured from the first.
    if (isUp) time = Time::realtimeSinceStartup();
    isUp = false;
    Call(onDown);
}
void CustomEventListener::OnPointerEnter(PointerEventData&) {
    Call(onEnter);
}
void CustomEventListener::OnPointerExit(PointerEventData&) {
    Call(onExit);
}
void CustomEventListener::OnPointerUp(PointerEventData&) {
    isUp = true;
    time = 0;
    Call(onUp);
}
void CustomEventListener::OnSelect(BaseEventData&) {
    Call(onSelect);
}
void CustomEventListener::OnUpdateSelected(BaseEventData&) {
    Call(onUpdateSelect);
}
void CustomEventListener::OnSubmit(BaseEventData&) {
    Call(onSubmit);
}
void CustomEventListener::OnBeginDrag(PointerEventData& e) {
    if (onBeginDrag) onBeginDrag(e);
}
void CustomEventListener::OnDrag(PointerEventData& e) {
    if (onDrag) onDrag(e);
}
void CustomEventListener::OnEndDrag(PointerEventData& e) {
    if (onEndDrag) onEndDrag(e);
}
void CustomEventListener::OnScroll(PointerEventData&) {
    Call(onScroll);
}

void CustomEventListener::Update() {
    if (isUp || !onLongPress) return;
    // A press at 10.0 s fires in the first Update later than 11.0 s.
    if (Time::realtimeSinceStartup() - time > 1.0f) {
        // Stops the timing before the callback, so the same hold cannot fire again.
        isUp = true;
        onLongPress(gameObject());
    }
}

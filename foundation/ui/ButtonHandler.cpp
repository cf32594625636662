/*
 * Turns pointer events into press feedback, callbacks and clicks, taking the scale at wake as the
 * size to return to. A press pauses the pulse and shrinks the object; up or exit grows it back,
 * and only when that tween completes does the pulse restart. A drag sets a flag that blocks clicks
 * until it ends, and its events are passed on to the scroll views found through the object's
 * parents.
 */
#include "foundation/ui/ButtonHandler.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ButtonScaler.h"

using namespace engine;

ButtonHandler* ButtonHandler::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* h = go->GetComponent<ButtonHandler>()) return h;
    return go->AddComponent<ButtonHandler>();
}

ButtonScaler* ButtonHandler::Scaler() {
    // Looks only once, even when nothing is found, so a ButtonScaler added after the first call
    // goes unnoticed.
    if (!scalerLooked_) {
        m_Scaler = GetComponent<ButtonScaler>();
        scalerLooked_ = true;
    }
    return m_Scaler.Get();
}

void ButtonHandler::Awake() {
    m_OldScale = transform()->localScale();
}

void ButtonHandler::OnEnable() {
    // Forgets the cached scroll views, so an object that got another parent while disabled looks
    // them up again on its next drag.
    m_FoundBeginDragHandler = m_FoundEndDragHandler = m_FoundDragHandler = false;
}

void ButtonHandler::OnPointerDown(PointerEventData& e) {
    EventTrigger::OnPointerDown(e);
    if (onDown) onDown(e.position);
    if (!AutoScale) return;
    if (ButtonScaler* s = Scaler()) s->Pause();
    Tw::DOScale(transform(), m_OldScale * 0.9f, 0.2f);
}

void ButtonHandler::Release(const VoidDelegate& callback, Vector2 position) {
    if (callback) callback(position);
    if (!AutoScale) return;
    // The completion callback runs 0.2 s later, so it goes through a Ref and checks that the
    // handler is still there.
    Ref<ButtonHandler> self = this;
    Tw::DOScale(transform(), m_OldScale, 0.2f).OnComplete([self] {
        if (ButtonHandler* h = self.Get())
            if (ButtonScaler* s = h->Scaler()) s->Restart();
    });
}

void ButtonHandler::OnPointerUp(PointerEventData& e) {
    EventTrigger::OnPointerUp(e);
    Release(onUp, e.position);
}

void ButtonHandler::OnPointerExit(PointerEventData& e) {
    EventTrigger::OnPointerExit(e);
    Release(onExit, e.position);
}

void ButtonHandler::OnPointerClick(PointerEventData& e) {
    if (m_IsDrag) return;
    const float now = Time::time();
    const bool repeated = now - lastClickTime < 0.5f && !QuickEnabled;
    // Stored for a rejected click too, so each tap starts the half second again: taps at 0, 0.4
    // and 0.8 s give one click.
    lastClickTime = now;
    if (repeated) return;
    EventTrigger::OnPointerClick(e);
}

const std::vector<Ref<ScrollRect>>& ButtonHandler::Receivers(bool& found,
                                                             std::vector<Ref<ScrollRect>>& cache) {
    if (!found) {
        cache.clear();
        for (ScrollRect* s : gameObject()->GetComponentsInParent<ScrollRect>())
            cache.emplace_back(s);
        found = true;
    }
    return cache;
}

void ButtonHandler::OnBeginDrag(PointerEventData& e) {
    EventTrigger::OnBeginDrag(e);
    m_IsDrag = true;
    if (onExit) onExit(e.position);
    for (const auto& s : Receivers(m_FoundBeginDragHandler, beginDragHandlers))
        if (s) s->OnBeginDrag(e);
}

void ButtonHandler::OnDrag(PointerEventData& e) {
    EventTrigger::OnDrag(e);
    for (const auto& s : Receivers(m_FoundDragHandler, dragHandlers))
        if (s) s->OnDrag(e);
}

void ButtonHandler::OnEndDrag(PointerEventData& e) {
    EventTrigger::OnEndDrag(e);
    m_IsDrag = false;
    for (const auto& s : Receivers(m_FoundEndDragHandler, endDragHandlers))
        if (s) s->OnEndDrag(e);
}

void ButtonHandler::OnDisable() {
    // There is no pointer event to take a position from, so the callback gets (0, 0).
    if (onExit) onExit(Vector2{0, 0});
}

void ButtonHandler::OnDestroy() {
    Tw::DOKill(transform(), false);
}

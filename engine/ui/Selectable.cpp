/*
 * Reduces interactability, press, selection and hover to one state and tints a graphic to match.
 * The event handlers change a flag and call UpdateTransition, which picks the state's colour as
 * the fade target. Update picks again every frame and then lets StepFade blend towards it, so the
 * order there gives a new target its first step in the same frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Drops the press, so turning the control on again does not bring it back as pressed.
    if (!on) isPointerDown_ = false;
    UpdateTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(transform());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a selected control under the pointer shows Selected,
    // not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        default:
            break;
    }
    const Color want = c * colors.colorMultiplier;
    // Fades run in Update; a first showing or a zero duration jumps.
    if (instant || colors.fadeDuration <= 0) {
        target_ = want;
        g->CrossFadeColor(want);
        // Marks the fade as finished, so StepFade does not blend over the jump.
        fadeElapsed_ = colors.fadeDuration;
        return;
    }
    // Update calls this every frame, so only a changed target may restart the clock; otherwise the
    // fade would stay near its start. Starting from the current tint keeps an interrupted fade
    // from jumping.
    if (!(want == target_)) {
        target_ = want;
        fadeFrom_ = g->tintColor();
        fadeElapsed_ = 0;
    }
}

void Selectable::StepFade(float dt) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint || colors.fadeDuration <= 0) return;
    if (fadeElapsed_ >= colors.fadeDuration) return;
    fadeElapsed_ += dt;
    // The clamp lands the last step on the target: 0.12 s into a 0.1 s fade gives 1.
    g->CrossFadeColor(
        Color::Lerp(fadeFrom_, target_, Mathf::Clamp01(fadeElapsed_ / colors.fadeDuration)));
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateTransition(true);
}

void Selectable::OnDisable() {
    // Cleared because the matching up, exit or deselect event may not arrive while disabled.
    isPointerDown_ = isPointerInside_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(Color::white);
}

// Canvas groups can change under it at any time.
void Selectable::Update() {
    UpdateTransition();
    StepFade(Time::unscaledDeltaTime());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    // Recorded even when not interactable; currentSelectionState ranks Disabled first, so the
    // press does not show.
    isPointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    UpdateTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateTransition();
}

}  // namespace engine

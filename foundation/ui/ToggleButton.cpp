/*
 * Keeps the sprite in step with CurrentState by calling ShowState after each change and once in
 * Awake.
 */
#include "foundation/ui/ToggleButton.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace engine;

void ToggleButton::Awake() {
    baseImg = GetComponent<Image>();
    ShowState();
}

void ToggleButton::ShowState() {
    if (Image* img = baseImg.Get())
        img->SetSprite(CurrentState == State::On ? OnSprite : OffSprite);
}

void ToggleButton::OnPointerClick(PointerEventData&) {
    if (CurrentState == State::On) return;
    // State and sprite change before the listeners run, so a listener that calls SetUp has the
    // last word.
    CurrentState = State::On;
    ShowState();
    ChangeOn.Invoke();
}

void ToggleButton::SetUp() {
    CurrentState = State::Off;
    ShowState();
}

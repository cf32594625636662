#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A one-way two-sprite switch: a click while off turns it on (showing the on sprite and raising
// ChangeOn); clicks while on do nothing; SetUp puts it back off without an event.
class ToggleButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    enum class State { Off = 0, On = 1 };

    std::shared_ptr<engine::Sprite> OffSprite, OnSprite;
    State CurrentState = State::Off;
    engine::UiEvent<> ChangeOn, ChangeOff;

    void SetUp();
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void ShowState();
    engine::Ref<engine::Image> baseImg;
};

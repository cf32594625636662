#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A click target: a press and release over it (no drag in between) calls onClick - its template
// bindings first, then the listeners - while it is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // Calls onClick as a click would (interactable and active only).
    void Press();
};

}  // namespace engine

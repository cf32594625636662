#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A one-line text entry of the debug overlays: holds the entered text and shows it in its text
// component. The engine has no keyboard text entry yet, so the text is set by the console or a
// test; the overlay reads it when its button is pressed.
class DebugInputField : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

private:
    std::string text_;
};

#include "debug/DebugInputField.h"

void DebugInputField::SetText(std::string value) {
    text_ = std::move(value);
    if (engine::Text* shown = textComponent.Get()) shown->SetText(text_);
}

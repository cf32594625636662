/*
 * Looks the label up once in Awake; without one, Text returns an empty string and SetText does
 * nothing.
 */
#include "foundation/ui/UIButton.h"

#include "engine/ui/Text.h"

namespace UI::Framework {

void UIButton::Awake() {
    // This override replaces the base Awake, so it has to call it.
    engine::Button::Awake();
    if (engine::Transform* label = transform()->Find("Text"))
        m_text = label->gameObject()->GetComponent<engine::Text>();
    onClick.AddListener([] {});
}

std::string UIButton::Text() const {
    const engine::Text* t = m_text.Get();
    return t ? t->text() : std::string();
}

void UIButton::SetText(const std::string& text) {
    if (engine::Text* t = m_text.Get()) t->SetText(text);
}

}  // namespace UI::Framework

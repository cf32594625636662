#include "debug/DebugInputField.h"

#include "engine/input/Input.h"
#include "engine/plugins/DebugConsole.h"

namespace {

// The one field that takes the keyboard; a weak reference, so a destroyed field lets go.
engine::Ref<DebugInputField>& Focused() {
    static engine::Ref<DebugInputField> focused;
    return focused;
}

// Drops the last UTF-8 character, not just its last byte.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

void DebugInputField::SetText(std::string value) {
    text_ = std::move(value);
    Show();
}

bool DebugInputField::isFocused() const {
    return Focused().Get() == this;
}

void DebugInputField::Focus() {
    if (isFocused()) return;
    if (DebugInputField* other = Focused().Get()) other->Unfocus();
    Focused() = engine::Ref<DebugInputField>(this);
    Show();
}

void DebugInputField::Unfocus() {
    if (!isFocused()) return;
    Focused() = {};
    Show();
}

void DebugInputField::OnPointerClick(engine::PointerEventData&) {
    Focus();
}

void DebugInputField::Update() {
    // The debug console's command line has the keyboard while it is open.
    if (!isFocused() || engine::DebugConsole::IsOpen()) return;
    bool changed = false;
    for (char c : engine::Input::inputString()) {
        // Control characters are not text; the keys below handle the ones that matter.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        if (text_.size() >= kMaxLength) break;
        text_ += c;
        changed = true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !text_.empty()) {
        PopCharacter(text_);
        changed = true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        Unfocus();
        return;
    }
    if (changed) Show();
}

void DebugInputField::OnDisable() {
    Unfocus();
}

void DebugInputField::OnDestroy() {
    Unfocus();
}

void DebugInputField::Show() {
    if (engine::Text* shown = textComponent.Get())
        shown->SetText(isFocused() ? text_ + "|" : text_);
}

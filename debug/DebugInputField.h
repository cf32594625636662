#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

// A one-line text entry of the debug overlays: holds the entered text and shows it in its text
// component. A tap on the field focuses it; while focused it takes the text typed on the
// keyboard (Backspace removes the last character, Return or a tap on another field ends the
// entry) and shows a caret. The overlay reads the text when its button is pressed. Main thread.
class DebugInputField : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> textComponent;
    // Longest text the field takes, in bytes.
    static constexpr size_t kMaxLength = 64;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    bool isFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();

    std::string text_;
};

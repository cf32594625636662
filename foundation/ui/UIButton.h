#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}

namespace UI::Framework {

// A button that knows its label: the text of its child named "Text", when it has one.
class UIButton : public engine::Button {
public:
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_text;
};

}  // namespace UI::Framework

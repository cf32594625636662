#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// Adjusts its label for Chinese text, only while the debug option IsZhCNBoolean is on when it
// wakes: the label moves down by 6 units and its geometry changes are heard (nothing is done with
// them yet).
class I18nText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_Text;
    void OnTextChange() {}

protected:
    void Awake() override;
};

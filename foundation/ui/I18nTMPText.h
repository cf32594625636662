#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichText;
}

// The rich-text counterpart of I18nText: only while the debug option IsZhCNBoolean is on when it
// wakes, it takes its rich-text label and hears its geometry changes (nothing is done with them
// yet); the label is not moved.
class I18nTMPText : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> m_Text;
    void OnTextChange() {}

protected:
    void Awake() override;
};

/*
 * Hooks a geometry callback onto the rich-text component of its own object when the option allows
 * it.
 */
#include "foundation/ui/I18nTMPText.h"

#include "engine/ui/Text.h"
#include "foundation/ui/FoundationUiSettings.h"

using namespace engine;

void I18nTMPText::Awake() {
    if (!FoundationUiSettings::IsZhCNBoolean()) return;
    m_Text = GetComponent<RichText>();
    if (RichText* t = m_Text.Get()) {
        Ref<I18nTMPText> self = this;
        // Captures a Ref because the label may call back after this component is gone.
        t->RegisterDirtyVerticesCallback([self] {
            if (I18nTMPText* i = self.Get()) i->OnTextChange();
        });
    }
}

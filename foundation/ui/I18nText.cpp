/*
 * Hooks a geometry callback onto the label and shifts the object once, when the option allows it.
 */
#include "foundation/ui/I18nText.h"

#include "engine/ui/Text.h"
#include "foundation/ui/FoundationUiSettings.h"

using namespace engine;

void I18nText::Awake() {
    if (!FoundationUiSettings::IsZhCNBoolean()) return;
    m_Text = GetComponent<Text>();
    if (Text* t = m_Text.Get()) {
        Ref<I18nText> self = this;
        t->RegisterDirtyVerticesCallback([self] {
            if (I18nText* i = self.Get()) i->OnTextChange();
        });
    }
    // Runs even when no Text was found; with up along the local y axis, y 100 becomes 94.
    transform()->SetLocalPosition(transform()->localPosition() - transform()->up() * 6.0f);
}

#pragma once

#include "foundation/ui/DialogForm.h"

namespace ZanCommon {

// The unlock dialog: the common dialog on its own template ("UnlockItemForm"), offering an item
// for a rewarded video. Binds indices 0-9 (no third confirm label) and starts in mode 3.
class UnlockItemForm : public DialogForm {
public:
    UnlockItemForm() : DialogForm(false, 3) {}
};

}  // namespace ZanCommon

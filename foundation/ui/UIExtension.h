#pragma once

#include "foundation/ui/DialogParams.h"

// Openers of the common forms. Each lands on the view stack above the current top, without hiding
// it, with the parameters as the form's only data item.
class UIExtension {
public:
    static void OpenDialog(const ZanCommon::DialogParams& dialogParams);
    static void OpenUnlockItemDialog(const ZanCommon::DialogParams& dialogParams);
    static void OpenToast(const ZanCommon::ToastParams& toastParams);
};

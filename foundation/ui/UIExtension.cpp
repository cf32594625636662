/*
 * Wraps the caller's parameters as the single item of a ViewData and passes them to
 * WindowManagerV2::OpenUIForm with the form's type and template name; std::any keeps its own copy,
 * so the caller's object need not outlive the call.
 */
#include "foundation/ui/UIExtension.h"

#include "foundation/ui/DialogForm.h"
#include "foundation/ui/ToastForm.h"
#include "foundation/ui/UnlockItemForm.h"
#include "foundation/ui/WindowManagerV2.h"

using namespace ZanCommon;

void UIExtension::OpenDialog(const DialogParams& dialogParams) {
    WindowManagerV2::OpenUIForm<DialogForm>("DialogForm", ViewData{dialogParams});
}

void UIExtension::OpenUnlockItemDialog(const DialogParams& dialogParams) {
    WindowManagerV2::OpenUIForm<UnlockItemForm>("UnlockItemForm", ViewData{dialogParams});
}

void UIExtension::OpenToast(const ToastParams& toastParams) {
    WindowManagerV2::OpenUIForm<ToastForm>("ToastForm", ViewData{toastParams});
}

#pragma once

#include <any>
#include <functional>
#include <string>

namespace ZanCommon {

// Callbacks of the forms take the form's user data.
using FormAction = std::function<void(const std::any& userData)>;

// What a common dialog or the unlock dialog is opened with.
class DialogParams {
public:
    int Mode = 0;  // button group to show: 1, 2 or 3
    std::string Title;
    int TitleFontSize = 0;  // applied only above 0
    // Each backslash + "n" pair becomes a line break.
    std::string Message;
    int MessageFontSize = 0;     // applied only above 0
    bool PauseGame = false;      // kept on the form; pauses nothing
    std::string ConfirmBgColor;  // HTML colour of the group-2 confirm image
    std::string ConfirmoutlineColor;
    std::string ConfirmText;  // "OK" when empty
    FormAction OnClickConfirm;
    std::string CancelText;  // "Cancel" when empty
    FormAction OnClickCancel;
    FormAction OnClickClose;
    std::string OtherText;
    FormAction OnClickOther;
    bool AutoClose = true;  // a button press closes the form
    std::string UserData;   // handed to every callback
};

// What a toast is opened with: its text (the template's stays when empty) and whole duration in
// seconds (0 or less: 2).
class ToastParams {
public:
    std::string Msg;
    float Time = 0.0f;
};

}  // namespace ZanCommon

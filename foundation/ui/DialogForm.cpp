/*
 * Fills a message dialog from DialogParams and runs the callback of the button pressed. Awake
 * binds the controls and groups them into lists, Init passes the first entry of the view data to
 * Show, and Show writes the texts, colours and callbacks. Binding has to come before Show, which
 * passes over controls that are still null. A press runs its callback with the user data and then,
 * with AutoClose, calls Close, which resets the texts and hands the object to ViewController.
 */
#include "foundation/ui/DialogForm.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ColorUtil.h"
#include "foundation/ui/ComponentAutoBindTool.h"
#include "foundation/ui/FoundationUiSettings.h"
#include "foundation/ui/ViewController.h"

using namespace engine;

namespace ZanCommon {

namespace {
// Turns a backslash followed by the letter n into a real line break, so the four characters a,
// backslash, n, b come out as three. A backslash before another character, or at the end of the
// text, is kept.
std::string ExpandLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

void SetLabels(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (const Ref<Text>& t : labels)
        if (t) t->SetText(text);
}
}  // namespace

void DialogForm::Awake() {
    GetBindComponents(gameObject());
}

void DialogForm::GetBindComponents(GameObject* go) {
    auto* tool = go ? go->GetComponent<ComponentAutoBindTool>() : nullptr;
    if (!tool) {
        Log::Get("DialogForm")
            .error("'{}' has no ComponentAutoBindTool; its controls stay unbound",
                   go ? go->name : std::string("?"));
        return;
    }
    // The numbers are positions in the template's m_BindComs and must match its order. A missing
    // entry or one of another type throws, which ends the binding there, before the lists below
    // are built.
    m_img_TitleBackground = tool->GetBindComponent<Image>(0);
    m_txt_Title = tool->GetBindComponent<Text>(1);
    m_txt_Message = tool->GetBindComponent<Text>(2);
    m_rect_ButtonGroup1 = tool->GetBindComponent<RectTransform>(3);
    m_txt_ConfirmText1 = tool->GetBindComponent<Text>(4);
    m_rect_ButtonGroup2 = tool->GetBindComponent<RectTransform>(5);
    m_txt_CancelText2 = tool->GetBindComponent<Text>(6);
    m_img_Confirm2 = tool->GetBindComponent<Image>(7);
    m_txt_ConfirmText2 = tool->GetBindComponent<Text>(8);
    m_rect_ButtonGroup3 = tool->GetBindComponent<RectTransform>(9);
    // Asked for only by forms with a third confirm label, because on a template of ten entries
    // index 10 would throw.
    if (thirdConfirmLabel_) m_txt_ConfirmText3 = tool->GetBindComponent<Text>(10);

    // The order matters: entry i - 1 is the button group that RefreshDialogMode shows for mode i.
    m_ModeObjects = {m_rect_ButtonGroup1, m_rect_ButtonGroup2, m_rect_ButtonGroup3};
    m_ConfirmTexts = {m_txt_ConfirmText1, m_txt_ConfirmText2};
    if (thirdConfirmLabel_) m_ConfirmTexts.push_back(m_txt_ConfirmText3);
    m_CancelTexts = {m_txt_CancelText2};
    m_OtherTexts.clear();
    m_ConfimImages = {m_img_Confirm2};
}

void DialogForm::Init(const ViewData& data) {
    UIFormBase::Init(data);
    const DialogParams* p = nullptr;
    // The pointer form of any_cast gives null when the entry holds another type, instead of
    // throwing; Show then logs a warning and leaves the dialog as it was.
    if (!data.empty()) p = std::any_cast<DialogParams>(&data.front());
    Show(p);
}

void DialogForm::Show(const DialogParams* p) {
    if (!p) {
        Log::Get("DialogForm").warning("DialogParams is invalid.");
        return;
    }
    m_DialogMode = p->Mode;
    m_UserData = p->UserData;
    // Reads m_DialogMode, so it has to follow the assignment above.
    RefreshDialogMode();
    if (m_txt_Title) {
        m_txt_Title->SetText(p->Title);
        // A size of zero or less keeps the label's current size.
        if (p->TitleFontSize > 0) m_txt_Title->SetFontSize(p->TitleFontSize);
    }
    if (m_txt_Message) {
        m_txt_Message->SetText(ExpandLineBreaks(p->Message));
        if (p->MessageFontSize > 0) m_txt_Message->SetFontSize(p->MessageFontSize);
    }
    m_PauseGame = p->PauseGame;
    RefreshConfirmImage(p->ConfirmBgColor, p->ConfirmoutlineColor);
    RefreshConfirmText(p->ConfirmText);
    m_OnClickConfirm = p->OnClickConfirm;
    RefreshCancelText(p->CancelText);
    m_OnClickCancel = p->OnClickCancel;
    m_OnClickClose = p->OnClickClose;
    AutoClose = p->AutoClose;
}

void DialogForm::RefreshDialogMode() {
    for (int i = 1; i <= 3; ++i) {
        const Ref<RectTransform>& group =
            m_ModeObjects.size() >= size_t(i) ? m_ModeObjects[size_t(i - 1)] : Ref<RectTransform>();
        // Mode 2 shows the second group and hides the first and third; a mode outside 1 to 3 hides
        // all three.
        if (group) group->gameObject()->SetActive(i == m_DialogMode);
    }
    if (m_txt_Message) m_txt_Message->gameObject()->SetActive(true);
}

void DialogForm::RefreshConfirmImage(const std::string& confirmBgColor, const std::string&) {
    Color c;
    // Without a readable colour the template's stays.
    if (!ColorUtil::TryParseHtmlString(confirmBgColor, c)) return;
    for (const Ref<Image>& img : m_ConfimImages)
        if (img) img->SetColor(c);
}

void DialogForm::RefreshConfirmText(const std::string& text) {
    // Empty text selects the default label, which Close relies on to reset the buttons.
    SetLabels(m_ConfirmTexts, text.empty() ? "OK" : text);
}

void DialogForm::RefreshCancelText(const std::string& text) {
    SetLabels(m_CancelTexts, text.empty() ? "Cancel" : text);
}

void DialogForm::RefreshOtherText(const std::string& text) {
    SetLabels(m_OtherTexts, text.empty() ? "Other" : text);
}

void DialogForm::OnButtonClick(GameObject* button) {
    if (!button) return;
    const std::string& n = button->name;
    // Goes by a part of the object's name, with case counting and the first match winning: a
    // button named ConfirmClose acts as Confirm. A name with none of the three words does nothing.
    if (n.find("Confirm") != std::string::npos)
        OnConfirmButtonClick();
    else if (n.find("Cancel") != std::string::npos)
        OnCancelButtonClick();
    else if (n.find("Close") != std::string::npos)
        OnCloseButtonClick();
}

void DialogForm::Press(const FormAction& action, bool sound) {
    if (sound) FoundationUiSettings::PlayButtonSound();
    // Copies: the callback may close the form, which clears them.
    const FormAction run = action;
    const std::any data = m_UserData;
    if (run) run(data);
    // Read after the callback has run, so a callback can still set AutoClose to false and keep the
    // dialog open.
    if (AutoClose) Close();
}

void DialogForm::OnConfirmButtonClick() {
    Press(m_OnClickConfirm, true);
}

void DialogForm::OnCancelButtonClick() {
    Press(m_OnClickCancel, true);
}

void DialogForm::OnCloseButtonClick() {
    Press(m_OnClickClose, true);
}

void DialogForm::OnOtherButtonClick() {
    Press(m_OnClickOther, false);
}

void DialogForm::Close() {
    UIFormBase::Close();
    m_DialogMode = 1;
    if (m_txt_Title) m_txt_Title->SetText("");
    if (m_txt_Message) m_txt_Message->SetText("");
    m_PauseGame = false;
    // Lets go of whatever the user data holds now, not only when the next Show replaces it.
    m_UserData.reset();
    RefreshConfirmText("");
    m_OnClickConfirm = nullptr;
    RefreshCancelText("");
    m_OnClickCancel = nullptr;
    ViewController::CloseView(gameObject(), 0.0f);
}

}  // namespace ZanCommon

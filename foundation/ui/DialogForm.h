#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/ui/DialogParams.h"
#include "foundation/ui/UIFormBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ZanCommon {

// The common message dialog: a title, a message and one of three button groups (1: a confirm
// button; 2: cancel and a colourable confirm; 3: the unlock offer). Its controls are bound by
// index from the template's ComponentAutoBindTool when it wakes. A button runs its callback with
// the user data and, with AutoClose, closes the dialog.
class DialogForm : public UIFormBase {
public:
    DialogForm() : DialogForm(true, 1) {}

    engine::Ref<engine::Image> m_img_TitleBackground;
    engine::Ref<engine::Text> m_txt_Title;
    engine::Ref<engine::Text> m_txt_Message;
    engine::Ref<engine::RectTransform> m_rect_ButtonGroup1;
    engine::Ref<engine::Text> m_txt_ConfirmText1;
    engine::Ref<engine::RectTransform> m_rect_ButtonGroup2;
    engine::Ref<engine::Text> m_txt_CancelText2;
    engine::Ref<engine::Image> m_img_Confirm2;
    engine::Ref<engine::Text> m_txt_ConfirmText2;
    engine::Ref<engine::RectTransform> m_rect_ButtonGroup3;
    engine::Ref<engine::Text> m_txt_ConfirmText3;

    std::vector<engine::Ref<engine::RectTransform>> m_ModeObjects;
    std::vector<engine::Ref<engine::Text>> m_ConfirmTexts;
    std::vector<engine::Ref<engine::Text>> m_CancelTexts;
    std::vector<engine::Ref<engine::Text>> m_OtherTexts;
    std::vector<engine::Ref<engine::Image>> m_ConfimImages;

    bool AutoClose = true;

    int DialogMode() const { return m_DialogMode; }
    bool PauseGame() const { return m_PauseGame; }
    const std::any& UserData() const { return m_UserData; }

    void Init(const ViewData& data) override;
    void Close() override;

    void Show(const DialogParams* p);
    void OnButtonClick(engine::GameObject* button);
    void OnConfirmButtonClick();
    void OnCancelButtonClick();
    void OnCloseButtonClick();
    void OnOtherButtonClick();
    void RefreshConfirmText(const std::string& text);
    void RefreshCancelText(const std::string& text);
    void RefreshOtherText(const std::string& text);
    void RefreshDialogMode();
    void RefreshConfirmImage(const std::string& confirmBgColor,
                             const std::string& confirmOutlineColor);
    void RefreshPauseGame() {}
    void GetBindComponents(engine::GameObject* go);

protected:
    // The unlock dialog binds no third confirm label and starts in mode 3.
    DialogForm(bool thirdConfirmLabel, int initialMode)
        : m_DialogMode(initialMode), thirdConfirmLabel_(thirdConfirmLabel) {}
    void Awake() override;

    int m_DialogMode;
    bool m_PauseGame = false;
    std::any m_UserData;
    FormAction m_OnClickConfirm;
    FormAction m_OnClickCancel;
    FormAction m_OnClickOther;
    FormAction m_OnClickClose;

private:
    void Press(const FormAction& action, bool sound);
    bool thirdConfirmLabel_;
};

}  // namespace ZanCommon

/*
 * Opens dialogs, the unlock dialog and toasts from their templates and checks what a player would
 * notice: which buttons show, what they call, the texts, the fades and the drawn pixels. A typical
 * test fills a params struct, opens the form through UIExtension or WindowManagerV2, finds it
 * again by name through ViewController, and presses template buttons by path. The tests rely on
 * the fixture's SetUp to start them with reset view stacks and sound hook. A form pointer is good
 * only until the form closes, so the tests look the form up again after a press or a wait that may
 * close it.
 */
#include "ui_Fixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SoundMgr.h"
#include "foundation/ui/ComponentAutoBindTool.h"
#include "foundation/ui/DialogForm.h"
#include "foundation/ui/ToastForm.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/ui/UnlockItemForm.h"

using namespace engine;
using namespace ZanCommon;

namespace ui_test {
namespace {

// The helpers are static because views and objects are found by name in global registries, not
// through the fixture.
class DialogTest : public FoundationUiTest {
protected:
    // Gives null once the form has left the stack, which is how the tests prove that a form has
    // closed.
    template <class T>
    static T* Form(const char* name) {
        return ViewController::GetView<T>(name);
    }
    // The path is relative to the form's root object, as in "Panel/ButtonGroup1/ConfirmButton".
    // The result is null both when the form is not open and when the path leads nowhere.
    static GameObject* ButtonAt(const std::string& form, const std::string& path) {
        GameObject* root = GameObject::Find(form);
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Presses a template button as a tap would (its bindings call the form).
    static void Press(const std::string& form, const std::string& path) {
        GameObject* b = ButtonAt(form, path);
        // A failed ASSERT leaves only this helper, and the calling test carries on. It is printed
        // with the path so that the log tells which button was not found.
        ASSERT_NE(b, nullptr) << path;
        b->GetComponent<Button>()->Press();
    }
    // Asks for the state in the hierarchy, so a group under an inactive parent counts as hidden. A
    // path that is not found counts as hidden too.
    static bool Active(const std::string& form, const std::string& path) {
        GameObject* go = ButtonAt(form, path);
        return go && go->activeInHierarchy();
    }
};

// Each row is a full cycle of open, press and close, so every row needs the form of the row before
// it to be gone.
TEST_F(DialogTest, EachGroupsButtonsCallBackWithTheUserDataAndAutoClose) {
    struct Case {
        const char* form;
        int mode;
        const char* button;
        const char* expected;
    };
    const Case cases[] = {
        {"DialogForm", 1, "Panel/ButtonGroup1/ConfirmButton", "confirm"},
        {"DialogForm", 2, "Panel/ButtonGroup2/ConfirmButton", "confirm"},
        {"DialogForm", 2, "Panel/ButtonGroup2/CancelButton", "cancel"},
        {"DialogForm", 3, "Panel/ButtonGroup3/ConfirmButton", "confirm"},
        {"DialogForm", 3, "Panel/ButtonGroup3/CloseButton", "close"},
        {"UnlockItemForm", 3, "Panel/ButtonGroup3/ConfirmButton", "confirm"},
        {"UnlockItemForm", 3, "Panel/ButtonGroup3/CloseButton", "close"},
    };
    int sounds = 0;
    // The hook refers to a local, so no button may be pressed after the test body ends. TearDown
    // clears the hook before the next test.
    FoundationUiSettings::playButtonSound = [&] { ++sounds; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button);
        std::vector<std::string> heard;
        DialogParams p;
        p.Mode = c.mode;
        p.UserData = "item-7";
        // Builds one callback per button. The name is captured by value because the parameter is
        // gone by the time the callback runs, while the list is shared by reference. any_cast
        // throws if the user data arrives as anything but a std::string, so it checks the type as
        // well.
        auto note = [&heard](const char* what) {
            return [&heard, what](const std::any& data) {
                heard.push_back(std::string(what) + ":" + std::any_cast<std::string>(data));
            };
        };
        p.OnClickConfirm = note("confirm");
        p.OnClickCancel = note("cancel");
        p.OnClickClose = note("close");
        // Wrapped in std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(c.form) == "DialogForm")
            UIExtension::OpenDialog(p);
        else
            UIExtension::OpenUnlockItemDialog(p);
        // The unlock dialog is looked up as a DialogForm as well, which lets one set of checks
        // serve both forms.
        DialogForm* form = Form<DialogForm>(c.form);
        ASSERT_NE(form, nullptr);
        // Exactly one group may show: mode 2 has to give false, true, false for groups 1, 2 and 3.
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(Active(c.form, "Panel/ButtonGroup" + std::to_string(g)), g == c.mode);
        // The counter runs on over all rows, so the press is measured against its value just
        // before.
        const int before = sounds;
        Press(c.form, c.button);
        // Comparing the whole list also catches a second callback or the same one called twice.
        EXPECT_EQ(heard, std::vector<std::string>{std::string(c.expected) + ":item-7"});
        EXPECT_EQ(sounds, before + 1);
        EXPECT_EQ(Form<DialogForm>(c.form), nullptr) << "auto-close";
        // The view lookup is empty right after the press, but the object itself is looked for only
        // after a frame, which leaves time for a deferred destroy.
        host->RunFrame();
        EXPECT_EQ(GameObject::Find(c.form), nullptr);
    }
}

// A sound manager that counts its button sounds.
class CountingSoundMgr : public SoundMgr {
public:
    int buttonSounds = 0;
    // The name has to match the virtual in SoundMgr exactly; override turns a mismatch into a
    // compile error.
    void PlayNormalButtom() override { ++buttonSounds; }
};

TEST_F(DialogTest, ButtonPressesPlayTheSoundManagersButtonSound) {
    // SetUp has cleared the sound hook, so if it is set after this line, adding the manager has
    // set it.
    auto* mgr = GameObject::Create("Sound")->AddComponent<CountingSoundMgr>();
    ASSERT_TRUE(FoundationUiSettings::playButtonSound) << "installed when the manager wakes";
    DialogParams p;
    p.Mode = 2;
    // The form has to outlive several presses. With auto-close on, the first press would remove it
    // and the second would find no button.
    p.AutoClose = false;
    UIExtension::OpenDialog(p);
    Press("DialogForm", "Panel/ButtonGroup2/ConfirmButton");
    Press("DialogForm", "Panel/ButtonGroup2/CancelButton");
    EXPECT_EQ(mgr->buttonSounds, 2);
    // Called on the form directly, since mode 2 shows the group with confirm and cancel, and the
    // close button sits in group 3.
    Form<DialogForm>("DialogForm")->OnCloseButtonClick();
    EXPECT_EQ(mgr->buttonSounds, 3);
    Form<DialogForm>("DialogForm")->OnOtherButtonClick();  // the one press without a sound
    EXPECT_EQ(mgr->buttonSounds, 3);
    // Once the manager is gone a press is silent and harmless.
    Object::DestroyImmediate(mgr->gameObject());
    // mgr points to a destroyed component from here on and must not be read, so the check is that
    // the form is still open after the press.
    Press("DialogForm", "Panel/ButtonGroup2/ConfirmButton");
    EXPECT_NE(Form<DialogForm>("DialogForm"), nullptr);
}

TEST_F(DialogTest, WithoutAutoCloseTheDialogStaysAndEachPressCallsBack) {
    int confirms = 0;
    DialogParams p;
    p.Mode = 1;
    p.AutoClose = false;
    p.OnClickConfirm = [&](const std::any&) { ++confirms; };
    UIExtension::OpenDialog(p);
    Press("DialogForm", "Panel/ButtonGroup1/ConfirmButton");
    Press("DialogForm", "Panel/ButtonGroup1/ConfirmButton");
    EXPECT_EQ(confirms, 2);
    ASSERT_NE(Form<DialogForm>("DialogForm"), nullptr);
    // The form's own close leaves the stack once, even though the stack calls back into it.
    Form<DialogForm>("DialogForm")->Close();
    EXPECT_EQ(Form<DialogForm>("DialogForm"), nullptr);
    // The dialog was the only view opened here, so its close has to leave no pool entry behind.
    EXPECT_TRUE(ViewController::viewPools.empty());
}

TEST_F(DialogTest, TextsLabelsAndFontSizes) {
    // Gives the dialog a view to open over; the checks on hiding and sorting order below need it.
    WriteView("Menu");
    ViewController::ShowView("Menu", true, {});
    DialogParams p;
    p.Mode = 1;
    // The doubled backslash puts two characters, a backslash and an n, into the message. The form
    // has to turn them into a real line break, while the real break in the second message below
    // has to pass through as it is.
    p.Message = "Unlock after finishing \\nyour first design.";
    UIExtension::OpenDialog(p);
    DialogForm* form = Form<DialogForm>("DialogForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_txt_Title->text(), "");
    EXPECT_EQ(form->m_txt_Title->fontSize(), 60);  // the template's size stays
    EXPECT_EQ(form->m_txt_Message->text(), "Unlock after finishing \nyour first design.");
    EXPECT_EQ(form->m_txt_ConfirmText1->text(), "OK");
    // Mode 1 shows only group 1, yet a label of group 2 is read here: labels can be reached while
    // their group is hidden.
    EXPECT_EQ(form->m_txt_CancelText2->text(), "Cancel");
    // Opened above the top without hiding it.
    EXPECT_FALSE(ViewController::GetView<View>("Menu")->IsHide());
    EXPECT_EQ(form->GetComponent<Canvas>()->sortingOrder, 1);

    DialogParams q;
    q.Mode = 2;
    q.Title = "Hello";
    q.TitleFontSize = 30;
    q.Message = "line one\nline two";
    q.MessageFontSize = 20;
    q.ConfirmText = "Yes";
    q.CancelText = "No";
    q.ConfirmBgColor = "#112233";
    q.PauseGame = true;
    // Showing an open form again refreshes it in place. The params go in by pointer, so q has to
    // stay alive for the call; the same object is changed and passed once more below.
    form->Show(&q);
    EXPECT_EQ(form->m_txt_Title->text(), "Hello");
    EXPECT_EQ(form->m_txt_Title->fontSize(), 30);
    EXPECT_EQ(form->m_txt_Message->text(), "line one\nline two");
    EXPECT_EQ(form->m_txt_Message->fontSize(), 20);
    EXPECT_EQ(form->m_txt_ConfirmText2->text(), "Yes");
    // The mode is 2, but the label of group 3 has to follow too.
    EXPECT_EQ(form->m_txt_ConfirmText3->text(), "Yes");
    EXPECT_EQ(form->m_txt_CancelText2->text(), "No");
    // The red byte 0x11 is 17, so 17 / 255 is about 0.067. The tolerance of 0.001 is finer than
    // one colour step of 1 / 255, about 0.004.
    EXPECT_NEAR(form->m_img_Confirm2->color().r, 0x11 / 255.0f, 1e-3f);
    EXPECT_TRUE(form->PauseGame());
    EXPECT_EQ(form->DialogMode(), 2);
    // A mode outside 1 to 3 shows no buttons.
    q.Mode = 7;
    form->Show(&q);
    for (int g = 1; g <= 3; ++g)
        EXPECT_FALSE(Active("DialogForm", "Panel/ButtonGroup" + std::to_string(g)));
}

TEST_F(DialogTest, WrongDataWarnsAndShowsTheTemplateUnchanged) {
    // The view data holds a string where the form expects DialogParams. It has to warn and still
    // open, in mode 1.
    WindowManagerV2::OpenUIForm<DialogForm>("DialogForm", ViewData{std::string("not params")});
    EXPECT_TRUE(Logged("DialogParams is invalid.", LogLevel::Warning));
    DialogForm* form = Form<DialogForm>("DialogForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DialogMode(), 1);
    // Missing templates: the stack's error and no form.
    Resources::SetRoots({dir});
    // Only the scratch folder is left as a content root, and this test has written no toast
    // template into it, so the lookup has to fail.
    UIExtension::OpenToast({});
    EXPECT_TRUE(Logged("View Is Null : ToastForm", LogLevel::Error));
}

TEST_F(DialogTest, UnlockDialogBindsTenControlsAndStartsInModeThree) {
    // Opened with empty view data, so mode 3 is the form's own starting value and not one from
    // params.
    UnlockItemForm* form = WindowManagerV2::OpenUIForm<UnlockItemForm>("UnlockItemForm", {});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DialogMode(), 3);
    EXPECT_EQ(form->m_ConfirmTexts.size(), 2u);
    // This form has two confirm labels, and the third reference stays unset. Code that handles
    // both kinds of form has to test it before use.
    EXPECT_FALSE(form->m_txt_ConfirmText3);
    EXPECT_TRUE(form->m_txt_ConfirmText2);
}

TEST_F(DialogTest, BindingLookUpRejectsBadIndicesAndTypes) {
    GameObject* go = GameObject::Create("Binder");
    auto* tool = go->AddComponent<ComponentAutoBindTool>();
    // Slot 0 holds a Transform and slot 1 a null, so index 1 is in range but has nothing to
    // return.
    tool->m_BindComs.push_back(go->transform());
    tool->m_BindComs.push_back(nullptr);
    EXPECT_EQ(tool->GetBindComponent<Transform>(0), go->transform());
    // Returns the exception's text, or a fixed phrase when nothing is thrown, so a missing throw
    // shows up as a readable mismatch.
    auto message = [&](auto fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    // Two entries make 2 the first index past the end. The expected text means "invalid index";
    // the other one below means "invalid type".
    EXPECT_EQ(message([&] { tool->GetBindComponent<Transform>(2); }), "索引无效");
    EXPECT_EQ(message([&] { tool->GetBindComponent<Transform>(-1); }), "索引无效");
    EXPECT_EQ(message([&] { tool->GetBindComponent<Text>(0); }), "类型无效");
    // A null entry is reported as a wrong type, not as a bad index, because the index itself is
    // valid.
    EXPECT_EQ(message([&] { tool->GetBindComponent<Transform>(1); }), "类型无效");
    tool->Clear();
    EXPECT_EQ(message([&] { tool->GetBindComponent<Transform>(0); }), "索引无效");
}

TEST_F(DialogTest, ToastFadesInStaysFadesOutAndClosesOverItsDuration) {
    ToastParams p;
    p.Msg = "Saved";
    UIExtension::OpenToast(p);  // Time 0: two seconds
    ToastForm* toast = Form<ToastForm>("ToastForm");
    ASSERT_NE(toast, nullptr);
    // Both pointers belong to the toast and must not be used after the last wait, which closes it.
    // The waits come to 27, 12, 42, 18 and 27 frames, 126 in all or 2.1 s at 60 frames a second.
    Text* text = toast->m_txt_Des.Get();
    Image* bg = toast->m_rect_Root->gameObject()->GetComponent<Image>();
    EXPECT_EQ(text->text(), "Saved");
    EXPECT_EQ(text->color().a, 0.0f);
    RunSeconds(0.45f);
    EXPECT_NEAR(bg->color().a, 1.0f, 0.01f);  // the image is in at 0.4 s
    // The text fades in more slowly than the image, so at 0.45 s the image is full and the text is
    // not.
    EXPECT_LT(text->color().a, 0.99f);
    RunSeconds(0.2f);
    EXPECT_NEAR(text->color().a, 1.0f, 0.01f);  // the text at 0.6 s
    RunSeconds(0.7f);                           // 1.35 s: still full
    EXPECT_NEAR(text->color().a, 1.0f, 0.01f);
    RunSeconds(0.3f);  // 1.65 s: fading
    EXPECT_LT(text->color().a, 0.9f);
    EXPECT_NE(Form<ToastForm>("ToastForm"), nullptr);
    RunSeconds(0.45f);  // past 2 s
    EXPECT_EQ(Form<ToastForm>("ToastForm"), nullptr);
    EXPECT_EQ(GameObject::Find("ToastForm"), nullptr);

    // An empty message keeps the template's text.
    UIExtension::OpenToast({});
    EXPECT_EQ(Form<ToastForm>("ToastForm")->m_txt_Des->text(), "Tip");
}

// The frame drawn into a small back buffer: a dialog opened over a view shows both.
TEST_F(DialogTest, ScreenshotOfADialogOverAViewShowsBoth) {
    // A quarter of 1080 x 1920 on each axis, so the shape of the screen is unchanged.
    constexpr int W = 270, H = 480;
    // The running host is ended first and the new one made only after the size is set, because the
    // pixel lookup below reads the buffer as W by H. TearDown then shuts down the new host.
    host->Shutdown();
    host.reset();
    Screen::SetSize(W, H);
    host = std::make_unique<HeadlessHost>();
    RenderTexture* back = &host->backBuffer();
    // Anchors from 0 to 1 with no extra size stretch the fill over the whole canvas, so its blue
    // shows wherever the dialog does not cover it.
    WriteView("Backdrop", "View", "{}", R"([{"name": "Fill", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": "#2060FFFF"}}]}])");
    ASSERT_NE(ViewController::ShowView("Backdrop", true, {}), nullptr);
    DialogParams p;
    p.Mode = 1;
    p.Title = "Gallery";
    p.Message = "Unlock after finishing \\nyour first design.";
    UIExtension::OpenDialog(p);
    host->RunFrame();
    const auto shot = dir / "shot.png";
    ASSERT_TRUE(host->WriteScreenshot(shot));
    // Only rules out an empty or stub file; the colours are read from the back buffer, not from
    // the picture.
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    auto at = [&](float fx, float fy) {  // fractions of the screen, y up
        const size_t x = size_t(fx * W), y = size_t(fy * H);
        // Four bytes a pixel, row by row from the bottom. The middle, 0.5 and 0.5, is x 135 and y
        // 240, so byte (240 * 270 + 135) * 4 = 259740. A fraction of 1 would land outside the row
        // or the buffer.
        const uint8_t* px = &back->colorBuffer()[(y * W + x) * 4];
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // Near the top edge only the view, dimmed by the dialog's mask, shows: blue, darker.
    auto corner = at(0.05f, 0.95f);
    // The fill's blue is 255 undimmed. Below 200 proves that the mask lies over it, above 60 that
    // the view still shows through.
    EXPECT_GT(corner[2], 60);
    EXPECT_LT(corner[2], 200);
    EXPECT_GT(corner[2], corner[0] + 30);
    // The title bar (top of the 900 x 700 panel, centred) is the dialog's pink.
    auto title = at(0.5f, 0.5f + (350.0f - 40.0f) / 1920.0f);
    // The panel reaches 350 above the centre and the sample lies 40 below its top: 0.5 + 310 /
    // 1920 is about 0.661, which is row 317 of 480.
    EXPECT_GT(title[0], 200);
    EXPECT_GT(title[0], title[2]);
    // The group-1 confirm button, 110 px above the panel's bottom: green.
    auto ok = at(0.5f - 150.0f / 1080.0f, 0.5f + (-350.0f + 110.0f) / 1920.0f);
    // 150 left of the centre and 240 below it: fractions of about 0.361 and 0.375, which give
    // pixel 97, 180.
    EXPECT_GT(ok[1], ok[0] + 40);
    EXPECT_GT(ok[1], ok[2] + 40);
}

}  // namespace
}  // namespace ui_test

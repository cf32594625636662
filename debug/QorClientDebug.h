#pragma once

#include <string>

#include "debug/DebugInputField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The backend client's tester overlay: an entrance button showing the frame rate and a page with
// the signed-in user and buttons that change the user type, delete the user stored on the
// device, change the custom group on the backend and close the page. The entrance is visible
// from the start in debug builds; in every build three fingers each tapped twelve times show it.
// One per run, kept across scene loads. Main thread.
class QorClientDebug : public engine::Behaviour {
public:
    engine::Ref<engine::Button> debugEntrance;
    engine::Ref<engine::Text> debugEntranceText;
    engine::Ref<engine::GameObject> debugPage;
    engine::Ref<engine::Text> userInfoText;
    engine::Ref<engine::Button> changeToM;
    engine::Ref<engine::Button> changeToG;
    engine::Ref<engine::Button> changeToL;
    engine::Ref<engine::Button> deleteUser;
    engine::Ref<engine::Button> adsLog;
    engine::Ref<engine::Button> changeGroupButton;
    engine::Ref<DebugInputField> changeGroupNumInputField;
    engine::Ref<engine::Button> close;
    // Whether the entrance is visible at start.
    bool enable = false;
    float lastFrameRateUpdateTime = 0.0f;
    int framesSinceLastFrameRateUpdate = 0;

    // Instantiates the built-in template "QorClientDebug" as "QorClientDebug" with the overlay
    // on it. A missing template is logged and attaches nothing.
    static QorClientDebug* AttachDebug(bool enable);
    // Sets `enable` on the attached overlay and shows its entrance.
    static void ShowDebugEntrance();

    void showDebugPage();
    void onClickChangeToM();
    void onClickChangeToG();
    void onClickChangeToL();
    void onClickDeleteUser();
    void onClickAdsLog();
    void onClickChangeGroupBtn();
    void onClickClose();
    // Rewrites the page text; a non-empty appendix is added as a message.
    void updateUserInfo(const std::string& appendix = "");

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Bind(engine::GameObject* go);
    void changeUT(const std::string& ut);
    void SetPageText(const std::string& text);
};

// Registers the debug layer's components ("QorClientDebug", "DebugInputField").
void RegisterDebugTypes();

/*
 * Puts a tester overlay into the running game and drives it. AttachDebug instantiates the
 * template, Start finds the widgets by object name and connects the buttons, and Update watches
 * for the reveal gesture and refreshes the frame rate label. Clicks that change the user type or
 * group send a backend request, and its answer comes back as a message on the page. The page text
 * is always rebuilt in full from the user cache and other global state, so the overlay keeps no
 * copy of the user. Widgets missing from the template are skipped rather than treated as errors.
 */
#include "debug/QorClientDebug.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include "services/backend/Client.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorClientRequest.h"
#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "services/backend/QorUserInfoCache.h"
#include "debug/DebugToolTypes.h"
#include "debug/DevScreenTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "foundation/OrvaneToast.h"
#include "state/Global.h"

namespace {

// Used both to load the template and to name the instance, which is how ShowDebugEntrance finds it
// again.
constexpr const char* kTemplateName = "QorClientDebug";
// Shortest time in seconds between two refreshes of the frame rate label.
constexpr float kFrameRateInterval = 0.8f;
constexpr int kRevealTouches = 3;
constexpr int kRevealTapCount = 12;

// A null button is accepted, so Start can connect whatever Bind found without checking each
// widget.
void Press(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

// Returns null when the template is missing or cannot be instantiated. It does not look for an
// overlay that already exists, so call it once per run.
QorClientDebug* QorClientDebug::AttachDebug(bool enable) {
    auto tpl = engine::Resources::Load<engine::Template>(kTemplateName);
    if (!tpl) {
        engine::Log::Get("QorClientDebug")
            .error("template {} is missing; no overlay", kTemplateName);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(tpl);
    if (!go) return nullptr;
    go->name = kTemplateName;
    auto* overlay = go->AddComponent<QorClientDebug>();
    // Has to be set before Start runs, because Start reads it to show or hide the entrance.
    overlay->enable = enable;
    return overlay;
}

void QorClientDebug::ShowDebugEntrance() {
    engine::GameObject* go = engine::GameObject::Find(kTemplateName);
    QorClientDebug* overlay = go ? go->GetComponent<QorClientDebug>() : nullptr;
    if (!overlay) return;
    // Both steps are needed. If Start has not run yet, the entrance is still unbound and the flag
    // makes Start show it; if Start has already run, the flag is no longer read and SetActive does
    // the work.
    overlay->enable = true;
    if (engine::Button* entrance = overlay->debugEntrance.Get())
        entrance->gameObject()->SetActive(true);
}

void QorClientDebug::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void QorClientDebug::Start() {
    // Binding comes first, since everything below works on the references it fills. The walk
    // begins at the children, so the overlay's own object is never matched.
    for (int i = 0; i < transform()->childCount(); ++i)
        Bind(transform()->GetChild(i)->gameObject());
    if (engine::Button* entrance = debugEntrance.Get()) {
        entrance->gameObject()->SetActive(enable);
        Press(entrance, [this] { showDebugPage(); });
    }
    Press(changeToM.Get(), [this] { onClickChangeToM(); });
    Press(changeToG.Get(), [this] { onClickChangeToG(); });
    Press(changeToL.Get(), [this] { onClickChangeToL(); });
    Press(deleteUser.Get(), [this] { onClickDeleteUser(); });
    Press(adsLog.Get(), [this] { onClickAdsLog(); });
    Press(changeGroupButton.Get(), [this] { onClickChangeGroupBtn(); });
    Press(close.Get(), [this] { onClickClose(); });
    updateUserInfo();
}

// Depth first: the object, then its children in order; the first object of a name wins.
void QorClientDebug::Bind(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name;
    auto button = [go]() { return go->GetComponent<engine::Button>(); };
    // The Get() test in each branch keeps a widget that was already found. An object that has the
    // name but lacks the component leaves the reference empty, so a later object of the same name
    // can still fill it.
    if (name == "DebugEntrance" && !debugEntrance.Get()) {
        debugEntrance = button();
        if (engine::Transform* text = go->transform()->Find("Text"))
            debugEntranceText = text->gameObject()->GetComponent<engine::Text>();
    } else if (name == "DebugPage" && !debugPage.Get()) {
        debugPage = go;
    } else if (name == "UserInfoText" && !userInfoText.Get()) {
        userInfoText = go->GetComponent<engine::Text>();
    } else if (name == "ChangeToMButton" && !changeToM.Get()) {
        changeToM = button();
    } else if (name == "ChangeToGButton" && !changeToG.Get()) {
        changeToG = button();
    } else if (name == "ChangeToLButton" && !changeToL.Get()) {
        changeToL = button();
    } else if (name == "DeleteUserButton" && !deleteUser.Get()) {
        deleteUser = button();
    } else if (name == "AdsLogButton" && !adsLog.Get()) {
        adsLog = button();
    } else if (name == "ChangeGroupButton" && !changeGroupButton.Get()) {
        changeGroupButton = button();
    } else if (name == "ChangeGroupInputField" && !changeGroupNumInputField.Get()) {
        changeGroupNumInputField = go->GetComponent<DebugInputField>();
    } else if (name == "CloseButton" && !close.Get()) {
        close = button();
    }
    // Runs for matched objects too, so widgets nested inside another one, such as buttons under
    // the page object, are found.
    for (int i = 0; i < go->transform()->childCount(); ++i)
        Bind(go->transform()->GetChild(i)->gameObject());
}

void QorClientDebug::Update() {
    // Needs exactly three touches, each with a tap count of exactly twelve. It does not depend on
    // `enable`, so it also works where the entrance started hidden.
    if (engine::Input::touchCount() == kRevealTouches) {
        for (int i = 0; i < kRevealTouches; ++i)
            if (engine::Input::GetTouch(i).tapCount != kRevealTapCount) return;
        if (engine::Button* entrance = debugEntrance.Get()) entrance->gameObject()->SetActive(true);
    }
    ++framesSinceLastFrameRateUpdate;
    const float now = engine::Time::time();
    const float elapsed = now - lastFrameRateUpdateTime;
    if (elapsed >= kFrameRateInterval) {
        // Divides by the time that really passed, as the last frame usually overshoots the
        // interval, and drops the fraction: 50 frames in 0.81 s give 61.7, shown as "Debug-61".
        // The test above also keeps the divisor from being zero.
        const int rate =
            static_cast<int>(static_cast<float>(framesSinceLastFrameRateUpdate) / elapsed);
        if (engine::Text* text = debugEntranceText.Get())
            text->SetText(fmt::format("Debug-{}", rate));
        lastFrameRateUpdateTime = now;
        framesSinceLastFrameRateUpdate = 0;
    }
}

// Values that are not set show as empty text behind their label, so the page can be drawn before a
// user exists. The appendix lasts only until the next call, which builds the text anew.
void QorClientDebug::updateUserInfo(const std::string& appendix) {
    const QorUser& user = QorUserInfoCache::Instance().CurrentUser();
    std::string text;
    text += "\tUser ID:   \t" + user.user_id.value_or("") + "\n";
    text += "\tUser Type: \t" + user.ut.value_or("") + "\n";
    text += "\tClient Name: " + QorAPIBaseHelper::qor_client_name.value_or("") + "\n";
    text += "\tApp Version: " + engine::Application::version() + "\n";
    text += "\tOnline Version: " + Global::RemoteConfig().onlineVersion.value_or("") + "\n";
    text += "    Custom Group:" + user.custom_group.value_or("") + "\n";
    const std::string domain = QorClientRequestBase::apiDomain();
    // Only the first 20 characters are shown, a shorter domain in full; with an empty domain the
    // line is left out.
    if (!domain.empty()) text += "    Server: " + domain.substr(0, 20) + "\n";
    if (!appendix.empty()) text += "\tMessage\n\t" + appendix + "\n";
    SetPageText(text);
}

void QorClientDebug::SetPageText(const std::string& text) {
    if (engine::Text* shown = userInfoText.Get()) shown->SetText(text);
}

void QorClientDebug::showDebugPage() {
    engine::Debug::Log("onClickDebugEntrance");
    if (engine::GameObject* page = debugPage.Get()) page->SetActive(true);
    // Refreshed at each opening, which also clears the message left by an earlier action.
    updateUserInfo();
}

void QorClientDebug::onClickChangeToM() {
    engine::Debug::Log("onClickChangeToM");
    changeUT("m");
}

void QorClientDebug::onClickChangeToG() {
    engine::Debug::Log("onClickChangeToG");
    changeUT("g");
}

void QorClientDebug::onClickChangeToL() {
    engine::Debug::Log("onClickChangeToL");
    changeUT("l");
}

// Shared by the three type buttons, which differ only in the code they pass. A user without a type
// never equals `ut`, so the request is sent for them.
void QorClientDebug::changeUT(const std::string& ut) {
    if (QorUserInfoCache::Instance().CurrentUser().ut == ut) {
        updateUserInfo(fmt::format("Aready {} User", ut));
        return;
    }
    // Shown before the request and hidden in both callbacks; a path that did not hide it would
    // leave the activity toast up.
    OrvaneToast::Instance().ShowToastActivity(OrvaneToastPosition::Center);
    // The answer arrives later, when the overlay may be gone, so the callbacks hold a Ref and test
    // it instead of using `this`. The toast is hidden outside that test because it does not belong
    // to the overlay.
    engine::Ref<QorClientDebug> self(this);
    Client::ChangeUT(
        ut,
        [self, ut](const LoginAPOutput&) {
            OrvaneToast::Instance().HideToastActivity();
            if (QorClientDebug* overlay = self.Get())
                overlay->updateUserInfo(fmt::format("Change->{} OK", ut));
        },
        [self, ut](const NetworkError& error) {
            OrvaneToast::Instance().HideToastActivity();
            if (QorClientDebug* overlay = self.Get())
                overlay->updateUserInfo(fmt::format("Change->{} fail:{}", ut, error.ToString()));
        });
}

void QorClientDebug::onClickDeleteUser() {
    engine::Debug::Log("onClickDeleteUser");
    QorUserInfoCache::Instance().DeleteUserFromDevice();
    // Comes after the deletion, so the page shows what the cache holds from then on.
    updateUserInfo("User Delete, Please Reset things like IDFA");
}

void QorClientDebug::onClickAdsLog() {
    engine::Debug::Log("onClickAdsLog");
    // The ads log screen is an optional module; the game has none, so this usually only closes.
    if (engine::TypeRegistry::Find("QorOrvaneAdsHelper.DebugEventLogController"))
        engine::TypeRegistry::Create("QorOrvaneAdsHelper.DebugEventLogController");
    onClickClose();
}

void QorClientDebug::onClickChangeGroupBtn() {
    engine::Debug::Log("onClickChangeGroupBtn");
    DebugInputField* field = changeGroupNumInputField.Get();
    if (!field) return;
    static const std::set<std::string> accepted = {"1", "2", "3", "4"};
    // The text must match exactly: "3" becomes "group_3", while an empty field, "5" or " 3" ends
    // here without a request or a message on the page.
    if (!accepted.count(field->text())) return;
    const std::string group = "group_" + field->text();
    engine::Ref<QorClientDebug> self(this);
    Client::UpdateCurrentUserCustomGroup(
        group,
        [self](const UpdateCurrentUserAPIOutput& answer) {
            // Takes the group from the answer rather than the requested one, so the page shows
            // what the backend reports. An answer without a user or group gives an empty string.
            const std::string changed =
                answer.user ? answer.user->custom_group.value_or("") : std::string();
            if (QorClientDebug* overlay = self.Get())
                overlay->updateUserInfo(fmt::format("Change->{} OK", changed));
            // Outside the overlay test, so the channel string follows the new group even if the
            // overlay is gone.
            QorDeviceCommonInfoFetcher::SetUmengChannelString(changed);
        },
        [self, group](const NetworkError& error) {
            if (QorClientDebug* overlay = self.Get())
                overlay->updateUserInfo(fmt::format("Change->{} fail:{}", group, error.ToString()));
        });
}

void QorClientDebug::onClickClose() {
    // Only hides the page; the entrance stays as it is and can open it again.
    if (engine::GameObject* page = debugPage.Get()) page->SetActive(false);
}

// Also registers the dev screen and debug tool types, so one call covers them all.
void RegisterDebugTypes() {
    RegisterDevScreenTypes();
    RegisterDebugToolTypes();
    engine::TypeRegistry::Register<DebugInputField>("DebugInputField")
        .Base<engine::Behaviour>()
        .Field("textComponent", &DebugInputField::textComponent);
    // Of the overlay's fields only `enable` is registered; the widget references are filled by
    // Bind at run time.
    engine::TypeRegistry::Register<QorClientDebug>("QorClientDebug")
        .Base<engine::Behaviour>()
        .Field("enable", &QorClientDebug::enable);
}

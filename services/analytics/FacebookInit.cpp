/*
 * Brings up the social SDK and, once it reports ready, activates the app. InitFB either activates
 * at once, when the SDK is already running, or starts it and leaves the rest to OnInitComplete,
 * which the SDK calls back. The callbacks capture this object, so it has to outlive them.
 */
#include "services/analytics/FacebookInit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/plugins/SocialSdk.h"
#include "foundation/AppTrackingHelper.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("FacebookInit");
}

}  // namespace

FacebookInit::FacebookInit(std::optional<std::string> appId) : facebookId(std::move(appId)) {
    // Without an id nothing starts; an empty id still goes to InitFB, which logs an error and uses
    // PlaceholderId.
    if (facebookId) InitFB(*facebookId);
}

void FacebookInit::InitFB(const std::string& appId) {
    if (engine::SocialSdk::IsInitialized()) {
        ActivateApp();
        return;
    }
    std::string id = appId;
    if (id.empty()) {
        log().error("facebook id is null or empty");
        id = PlaceholderId;
    }
    engine::SocialSdk::Init(
        id, "en_US", [this](bool shown) { OnHideUnity(shown); }, [this] { OnInitComplete(); });
    // The id is a credential shared with the social network: it is never logged.
    log().info("Init FB");
}

void FacebookInit::OnInitComplete() {
    // Completion alone does not prove success, so the state is asked again before activating.
    if (!engine::SocialSdk::IsInitialized()) {
        log().error("Failed to Initialize the Facebook SDK");
        return;
    }
    log().info("Facebook Initialize Ok");
    ActivateApp();
}

void FacebookInit::ActivateApp() {
    engine::SocialSdk::ActivateApp();
    engine::SocialSdk::GetAppLink([this](const std::string& url) { DeepLinkCallback(url); });
    // The tracking flag is set here just when no explicit request is needed; otherwise it is left
    // untouched.
    if (AppTrackingHelper::Valid() && !AppTrackingHelper::NeedExlicitRequest()) {
        bool can = AppTrackingHelper::CanGetIDFA();
        log().info("does not need explicit tracking request, set fb sdk ate,idfa: {}", can);
        engine::SocialSdk::SetAdvertiserTrackingEnabled(can);
    }
}

void FacebookInit::DeepLinkCallback(const std::string& url) {
    log().info("DeepLinkCallback ");
    if (!url.empty()) log().info("DeepLinkCallback {}", url);
}

void FacebookInit::OnHideUnity(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void FacebookInit::LogAppEvent(const std::string& eventName) {
    // Events that come before the SDK is up are dropped, not queued.
    if (!eventName.empty() && engine::SocialSdk::IsInitialized())
        engine::SocialSdk::LogAppEvent(eventName, std::nullopt, {});
}

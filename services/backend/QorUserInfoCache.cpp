#include "services/backend/QorUserInfoCache.h"

#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "engine/core/Log.h"
#include "foundation/OrvaneSetting.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorUserInfoCache");
}

}  // namespace

QorUserInfoCache::QorUserInfoCache() {
    Restore();
}

void QorUserInfoCache::Restore() {
    ServerTimeUponFirstLogin = -1;
    std::string stored = OrvaneSetting::GetString(ORVANE_LOCAL_SAVED_USER_INFO_KEY, "");
    std::optional<QorUser> user;
    if (!stored.empty()) user = ReadUser(stored, "deserilize local user info exception ");
    if (user) {
        currentUser = *user;
    } else {
        currentUser = QorUser{};
        currentUser.country_code = QorDeviceCommonInfoFetcher::CountryCode();
    }
    if (!currentUser.name) currentUser.name = QorDeviceCommonInfoFetcher::DeviceSavedUserName();
}

std::optional<QorUser> QorUserInfoCache::ReadUser(const std::string& json, const char* what) {
    try {
        return QorJson::Parse<QorUser>(json);
    } catch (const std::exception& e) {
        log().error("{}{}", what, e.what());
        return std::nullopt;
    }
}

void QorUserInfoCache::SaveUser(const QorUser& user) {
    try {
        OrvaneSetting::SetString(ORVANE_LOCAL_SAVED_USER_INFO_KEY, QorJson::ToJson(user).dump());
        // Saved at once: a run that ends before the next save must not lose the user's id.
        OrvaneSetting::Save();
    } catch (const std::exception& e) {
        log().error("serilize local user info exception {}", e.what());
    }
}

void QorUserInfoCache::ReloadUser(const std::optional<QorUser>& user, std::int64_t serverTime) {
    if (serverTime > 0 && ServerTimeUponFirstLogin < 0) ServerTimeUponFirstLogin = serverTime;
    if (!user || !user->user_id) return;
    const bool hadId = currentUser.user_id.has_value();
    const std::int32_t previousCoins = currentUser.coins;
    currentUser = *user;
    SaveUser(currentUser);
    if (!hadId) userFirstLoadedObservers.Invoke();
    userReLoadedObservers.Invoke();
    if (currentUser.coins != previousCoins) coinsChangedObservers.Invoke();
}

void QorUserInfoCache::UpdateCoinsInfo(const std::optional<QorUser>& user) {
    if (!user || user->coins == currentUser.coins) return;
    currentUser.coins = user->coins;
    coinsChangedObservers.Invoke();
}

void QorUserInfoCache::DeleteUserFromDevice() {
    OrvaneSetting::Remove(ORVANE_LOCAL_SAVED_USER_INFO_KEY);
    OrvaneSetting::Save();
    QorDeviceCommonInfoFetcher::DeleteUserFromDevice();
    std::int64_t firstLogin = ServerTimeUponFirstLogin;
    Restore();
    ServerTimeUponFirstLogin = firstLogin;
}

std::string QorUserInfoCache::setUser(const std::string& json) {
    log().info("Did Set User {}", json);
    ReloadUser(ReadUser(json, "set user exception "), -1);
    return "complete";
}

std::string QorUserInfoCache::userCardClaimed(const std::string& json) {
    log().info("Did Claim card, User {}", json);
    ReloadUser(ReadUser(json, "claim card user exception "), -1);
    userClaimCardObservers.Invoke();
    return "complete";
}

void QorUserInfoCache::ResetForTests() {
    userFirstLoadedObservers.Clear();
    userReLoadedObservers.Clear();
    coinsChangedObservers.Clear();
    userClaimCardObservers.Clear();
    Restore();
}

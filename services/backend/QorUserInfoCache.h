#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/backend/QorObserverList.h"
#include "services/backend/QorUser.h"
#include "foundation/SingletonClass.h"

// The current backend user: restored from the device when first used, replaced by every sign-in
// answer and kept in the preference store; also the server time of the first sign-in of the run.
class QorUserInfoCache : public SingletonClass<QorUserInfoCache> {
public:
    static constexpr const char* QorMessageSetUser = "set_user";
    static constexpr const char* QorMessageUserCardClaimed = "user_card_claimed";
    static constexpr const char* ORVANE_LOCAL_SAVED_USER_INFO_KEY = "orvane_local_user_info";

    QorObserverList userFirstLoadedObservers;
    QorObserverList userReLoadedObservers;
    QorObserverList coinsChangedObservers;
    QorObserverList userClaimCardObservers;

    std::int64_t ServerTimeUponFirstLogin = -1;

    QorUser& CurrentUser() { return currentUser; }
    // The current user's id for request routes, "no_user_id" while there is none.
    static std::string RouteUserId() {
        return Instance().currentUser.user_id.value_or("no_user_id");
    }
    bool is_login() const { return ServerTimeUponFirstLogin > 0; }

    void ReloadUser(const std::optional<QorUser>& user, std::int64_t serverTime);
    void UpdateCoinsInfo(const std::optional<QorUser>& user);
    void DeleteUserFromDevice();
    std::string setUser(const std::string& json);
    std::string userCardClaimed(const std::string& json);

    int AddUserFirstLoadedObserver(QorObserverList::Observer o) {
        return userFirstLoadedObservers.Add(std::move(o));
    }
    void RemoveUserFirstLoadedObserver(int token) { userFirstLoadedObservers.Remove(token); }
    int AddUserReLoadedObservers(QorObserverList::Observer o) {
        return userReLoadedObservers.Add(std::move(o));
    }
    void RemoveUserReLoadedObservers(int token) { userReLoadedObservers.Remove(token); }
    int AddUserClaimCardObservers(QorObserverList::Observer o) {
        return userClaimCardObservers.Add(std::move(o));
    }
    void RemoveUserClaimCardObservers(int token) { userClaimCardObservers.Remove(token); }
    int AddCoinsChangedObserver(QorObserverList::Observer o) {
        return coinsChangedObservers.Add(std::move(o));
    }
    void RemoveCoinsChangedObserver(int token) { coinsChangedObservers.Remove(token); }

    // As at construction: the stored user again, no observers, no first-login time (tests).
    void ResetForTests();

private:
    friend class SingletonClass<QorUserInfoCache>;
    QorUserInfoCache();

    void Restore();
    void SaveUser(const QorUser& user);
    static std::optional<QorUser> ReadUser(const std::string& json, const char* what);

    QorUser currentUser;
};

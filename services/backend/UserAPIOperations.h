#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/QorAPI.h"
#include "services/backend/QorUser.h"
#include "services/backend/QorUserInfoCache.h"

// Records of the user and coin operations.

struct UpdateCurrentUserAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "UpdateCurrentUserAPIOperation";
    UpdateCurrentUserAPIOperation() {
        route = "/user/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};

// Carries the cached current user itself, so changes written into it show at once.
struct UpdateCurrentUserAPIInput : QorAPIInput {
    std::optional<std::string> action;
    QorUser* user = &QorUserInfoCache::Instance().CurrentUser();

    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "action", action);
        j["user"] = user ? QorJson::ToJson(*user) : QorJsonValue(nullptr);
    }
    void Read(const QorJsonValue&) {}
};

struct UpdateCurrentUserAPIOutput : QorAPIOutput {
    std::optional<QorUser> user;
    void Write(QorJsonValue& j) const { QorJson::Put(j, "user", user); }
    void Read(const QorJsonValue& j) { QorJson::Get(j, "user", user); }
};

struct UpdateUserCoinsAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "UpdateUserCoinsAPIOperation";
    UpdateUserCoinsAPIOperation() {
        route = "/user/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};

struct QorUserCoinsChangeItem {
    std::int64_t coins_count_change = 0;
    std::optional<std::string> reason;
    std::int64_t timestamp = 0;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "coins_count_change", coins_count_change);
        QorJson::Put(j, "reason", reason);
        QorJson::Put(j, "timestamp", timestamp);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "coins_count_change", coins_count_change);
        QorJson::Get(j, "reason", reason);
        QorJson::Get(j, "timestamp", timestamp);
    }
};

struct UpdateUserCoinsAPIInput : QorAPIInput {
    std::optional<std::string> action;
    std::optional<std::vector<QorUserCoinsChangeItem>> change_list =
        std::vector<QorUserCoinsChangeItem>{};

    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "action", action);
        QorJson::Put(j, "change_list", change_list);
    }
    void Read(const QorJsonValue&) {}
};

struct UpdateUserCoinsAPIOutput : UpdateCurrentUserAPIOutput {};

struct DeductCoinsAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "DeductCoinsAPIOperation";
    DeductCoinsAPIOperation() {
        route = "/coins/cost/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};

struct DeductCoinsAPIInput : QorAPIInput {
    std::int64_t cost_coins = 0;
    std::optional<std::string> reason;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "cost_coins", cost_coins);
        QorJson::Put(j, "reason", reason);
    }
    void Read(const QorJsonValue&) {}
};

struct DeductCoinsAPIOutput : QorAPIOutput {
    std::optional<QorUser> user;
    std::int32_t error_code = 0;
    std::optional<std::string> error_msg;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user", user);
        QorJson::Get(j, "error_code", error_code);
        QorJson::Get(j, "error_msg", error_msg);
    }
};

struct WatchVideoAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "WatchVideoAPIOperation";
    WatchVideoAPIOperation() {
        route = "/bonus/video_bonus/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};

struct WatchVideoAPIInput : QorAPIInput {
    std::int32_t game_reward = 0;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "game_reward", game_reward);
    }
    void Read(const QorJsonValue&) {}
};

struct WatchVideoAPIOutput : QorAPIOutput {
    std::optional<QorUser> user;
    std::int32_t reward = 0;
    std::int32_t error_code = 0;
    std::optional<std::string> error_msg;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user", user);
        QorJson::Get(j, "reward", reward);
        QorJson::Get(j, "error_code", error_code);
        QorJson::Get(j, "error_msg", error_msg);
    }
};

struct SyncTimeAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "SyncTimeAPIOperation";
    SyncTimeAPIOperation() {
        route = "/tbc/sync_time/" + QorUserInfoCache::RouteUserId();
        method = "GET";
    }
};
struct SyncTimeAPIInput : QorAPIInput {};
struct SyncTimeAPIOutput : QorAPIOutput {
    std::int64_t utc_time = 0;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) { QorJson::Get(j, "utc_time", utc_time); }
};

struct LoadUserDataAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "LoadUserDataAPIOperation";
    LoadUserDataAPIOperation() {
        route = "/tbc/user/upload_user_data/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};
struct LoadUserDataAPIInput : QorAPIInput {
    QorJsonValue data;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        j["data"] = data;
    }
    void Read(const QorJsonValue&) {}
};
struct LoadUserDataAPIOutput : QorAPIOutput {};

struct GetUserDataAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "GetUserDataAPIOperation";
    GetUserDataAPIOperation() {
        route = "/tbc/user/user_data/" + QorUserInfoCache::RouteUserId();
        method = "GET";
    }
};
struct GetUserDataAPIInput : QorAPIInput {};
struct GetUserDataAPIOutput : QorAPIOutput {};

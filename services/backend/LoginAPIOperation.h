/*
 * Defines the sign-in request: the operation that picks the route, the input that writes the body
 * and the output that reads the answer. The input nests three records under their own keys, and
 * their Write methods gather the device values. Input records are only sent, so their Read does
 * nothing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/backend/QorAPI.h"
#include "services/backend/QorRemoteConfig.h"
#include "services/backend/QorUser.h"
#include "services/backend/QorUserInfoCache.h"

// The sign-in (and the user-type change): POST "/user/" + id.
struct LoginAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "LoginAPIOperation";
    LoginAPIOperation() {
        // The id is fixed when the operation is constructed; a later change of user does not alter
        // this route.
        route = "/user/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};

// The user part of the sign-in body: device values first, then what the caller sets.
struct LoginInputUserInfo {
    std::optional<std::string> category;
    std::optional<std::string> media_source;
    std::optional<std::string> af_channel;
    std::optional<std::string> campaign_id;
    std::optional<std::string> ut;
    std::optional<std::string> custom_group;

    void Write(QorJsonValue& j) const;
    void Read(const QorJsonValue&) {}
};

struct LoginInputDeviceInfo {
    std::optional<std::string> message_name;  // never set

    void Write(QorJsonValue& j) const;
    void Read(const QorJsonValue&) {}
};

// Has no fields because its Write takes every value from the device fetcher and the engine.
struct LoginInputCommonInfo {
    void Write(QorJsonValue& j) const;
    void Read(const QorJsonValue&) {}
};

struct LoginAPInput : QorAPIInput {
    std::optional<std::string> action;
    LoginInputUserInfo user;
    LoginInputDeviceInfo device_info;
    LoginInputCommonInfo login_info;

    void Write(QorJsonValue& j) const {
        // Adds the base input's common fields, which this Write would otherwise leave out.
        WriteCommon(j);
        QorJson::Put(j, "action", action);
        QorJson::Put(j, "user", user);
        QorJson::Put(j, "device_info", device_info);
        QorJson::Put(j, "login_info", login_info);
    }
    void Read(const QorJsonValue&) {}
};

// Unlike the inputs, this record both writes and reads, with the same three keys on each side.
// Keep the two methods in step, or a written answer will not read back whole.
struct LoginAPOutput : QorAPIOutput {
    std::optional<QorUser> user;
    std::optional<QorRemoteConfig> remote_config;
    std::int64_t utc_time = 0;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "user", user);
        QorJson::Put(j, "remote_config", remote_config);
        QorJson::Put(j, "utc_time", utc_time);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user", user);
        QorJson::Get(j, "remote_config", remote_config);
        QorJson::Get(j, "utc_time", utc_time);
    }
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/backend/QorJson.h"

// The backend's user record, as the server sends it and as the device keeps it.
struct QorUser {
    std::optional<std::string> user_id;
    std::optional<std::string> name;
    std::optional<std::string> user_name;
    std::int32_t coins = 0;
    std::optional<std::string> country_code;
    std::optional<std::string> email;
    std::optional<std::string> device_token;
    std::optional<std::string> ut;
    std::int32_t first_signup_user = 0;
    std::optional<std::string> custom_group;
    std::int32_t timezone = 0;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "user_id", user_id);
        QorJson::Put(j, "name", name);
        QorJson::Put(j, "user_name", user_name);
        QorJson::Put(j, "coins", coins);
        QorJson::Put(j, "country_code", country_code);
        QorJson::Put(j, "email", email);
        QorJson::Put(j, "device_token", device_token);
        QorJson::Put(j, "ut", ut);
        QorJson::Put(j, "first_signup_user", first_signup_user);
        QorJson::Put(j, "custom_group", custom_group);
        QorJson::Put(j, "timezone", timezone);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user_id", user_id);
        QorJson::Get(j, "name", name);
        QorJson::Get(j, "user_name", user_name);
        QorJson::Get(j, "coins", coins);
        QorJson::Get(j, "country_code", country_code);
        QorJson::Get(j, "email", email);
        QorJson::Get(j, "device_token", device_token);
        QorJson::Get(j, "ut", ut);
        QorJson::Get(j, "first_signup_user", first_signup_user);
        QorJson::Get(j, "custom_group", custom_group);
        QorJson::Get(j, "timezone", timezone);
    }
};

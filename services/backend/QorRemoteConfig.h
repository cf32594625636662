/*
 * Maps the remote configuration to and from JSON through nested records, whose Write and Read
 * pairs let QorJson handle them recursively. On reading, absent or null plain fields and parts
 * keep their values, while optional fields become empty. A value of the wrong kind in the level,
 * app or store part throws, and the error text collects the keys on its way up, as in
 * "store_config: goods_config: default_price: an integer was expected".
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/QorJson.h"
#include "services/backend/QorSwitcherConfig.h"

// Level part of the remote configuration; not read by this game.
struct QorLevelConfig {
    // Entries stay raw JSON trees, so their content is not checked.
    std::optional<std::vector<QorJsonValue>> level;
    std::optional<std::vector<QorJsonValue>> ListABTestKeys;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "level", level);
        QorJson::Put(j, "ListABTestKeys", ListABTestKeys);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "level", level);
        QorJson::Get(j, "ListABTestKeys", ListABTestKeys);
    }
};

struct QorAppInfoConfig {
    std::optional<std::string> onlineVersion;
    std::optional<std::string> appId;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "onlineVersion", onlineVersion);
        QorJson::Put(j, "appId", appId);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "onlineVersion", onlineVersion);
        QorJson::Get(j, "appId", appId);
    }
};

struct QorStoreConfig {
    struct StoreGoods {
        // Applies to an entry that names no price: [{}, {"default_price": 900}] gives 1200 and
        // 900.
        std::int32_t default_price = 1200;
        void Write(QorJsonValue& j) const { QorJson::Put(j, "default_price", default_price); }
        void Read(const QorJsonValue& j) { QorJson::Get(j, "default_price", default_price); }
    };
    std::int32_t video_exchange_hearts_price = 400;
    // No value when the key is absent or null; [] gives an empty list instead.
    std::optional<std::vector<StoreGoods>> goods_config;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "video_exchange_hearts_price", video_exchange_hearts_price);
        QorJson::Put(j, "goods_config", goods_config);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "video_exchange_hearts_price", video_exchange_hearts_price);
        QorJson::Get(j, "goods_config", goods_config);
    }
};

// The remote configuration of a sign-in answer; every part starts with its defaults.
struct QorRemoteConfig {
    // More tolerant than the parts below: a switch of the wrong kind is logged and skipped, and
    // the rest is still read.
    QorSwitcherConfig switchers_config;
    QorLevelConfig level_config;
    QorAppInfoConfig app_info_config;
    QorStoreConfig store_config;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "switchers_config", switchers_config);
        QorJson::Put(j, "level_config", level_config);
        QorJson::Put(j, "app_info_config", app_info_config);
        QorJson::Put(j, "store_config", store_config);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "switchers_config", switchers_config);
        QorJson::Get(j, "level_config", level_config);
        QorJson::Get(j, "app_info_config", app_info_config);
        QorJson::Get(j, "store_config", store_config);
    }
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/QorJson.h"

// Records of the wallet of redeemable cards.
struct QorWalletCardItem {
    std::optional<std::string> currency;
    std::optional<std::string> worth;
    std::optional<std::string> card_type;
    std::int32_t card_timestamp = 0;
    std::int32_t cool_down_remain_time = 0;
    std::optional<std::string> status;
    std::optional<std::string> claim_code;

    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "currency", currency);
        QorJson::Put(j, "worth", worth);
        QorJson::Put(j, "card_type", card_type);
        QorJson::Put(j, "card_timestamp", card_timestamp);
        QorJson::Put(j, "cool_down_remain_time", cool_down_remain_time);
        QorJson::Put(j, "status", status);
        QorJson::Put(j, "claim_code", claim_code);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "currency", currency);
        QorJson::Get(j, "worth", worth);
        QorJson::Get(j, "card_type", card_type);
        QorJson::Get(j, "card_timestamp", card_timestamp);
        QorJson::Get(j, "cool_down_remain_time", cool_down_remain_time);
        QorJson::Get(j, "status", status);
        QorJson::Get(j, "claim_code", claim_code);
    }
};

struct QorCardCurrencyConfig {
    std::optional<std::string> currency;
    std::optional<std::string> desc;
    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "currency", currency);
        QorJson::Put(j, "desc", desc);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "currency", currency);
        QorJson::Get(j, "desc", desc);
    }
};

struct QorCardTypeConfig {
    std::optional<std::string> card_type;
    std::optional<std::string> desc;
    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "card_type", card_type);
        QorJson::Put(j, "desc", desc);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "card_type", card_type);
        QorJson::Get(j, "desc", desc);
    }
};

struct QorRedeemCardItem {
    std::optional<std::string> currency;
    std::optional<std::string> worth;
    double price = 0;
    std::optional<std::string> card_type;
    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "currency", currency);
        QorJson::Put(j, "worth", worth);
        QorJson::Put(j, "price", price);
        QorJson::Put(j, "card_type", card_type);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "currency", currency);
        QorJson::Get(j, "worth", worth);
        QorJson::Get(j, "price", price);
        QorJson::Get(j, "card_type", card_type);
    }
};

struct QorWallet {
    std::int32_t redeemed_card_count = 0;
    std::optional<std::vector<QorWalletCardItem>> redeemed_card_list;
    void Write(QorJsonValue& j) const {
        QorJson::Put(j, "redeemed_card_count", redeemed_card_count);
        QorJson::Put(j, "redeemed_card_list", redeemed_card_list);
    }
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "redeemed_card_count", redeemed_card_count);
        QorJson::Get(j, "redeemed_card_list", redeemed_card_list);
    }
};

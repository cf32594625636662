#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/backend/QorAPI.h"
#include "services/backend/QorUser.h"
#include "services/backend/QorUserInfoCache.h"
#include "services/backend/QorWalletRecords.h"

// Records of the wallet-card operations. Their routes end in the user id as it is (nothing
// after the slash without one).
namespace QorWalletRoute {
inline std::string UserId() {
    return QorUserInfoCache::Instance().CurrentUser().user_id.value_or("");
}
}  // namespace QorWalletRoute

struct QorRefreshWalletCardsOperation : QorAPIOperation {
    static constexpr const char* RequestName = "QorRefreshWalletCardsOperation";
    QorRefreshWalletCardsOperation() {
        route = "/wallet/refresh_status/" + QorWalletRoute::UserId();
        method = "POST";
    }
};
struct QorRefreshWalletCardsInput : QorAPIInput {};
struct QorRefreshWalletCardsOutput : QorAPIOutput {
    std::optional<std::vector<QorCardCurrencyConfig>> available_currency_list;
    std::optional<std::vector<QorCardTypeConfig>> available_card_type_list;
    std::optional<std::vector<QorRedeemCardItem>> card_list;
    std::optional<QorWallet> wallet;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "available_currency_list", available_currency_list);
        QorJson::Get(j, "available_card_type_list", available_card_type_list);
        QorJson::Get(j, "card_list", card_list);
        QorJson::Get(j, "wallet", wallet);
    }
};

struct QorRedeemCardOperation : QorAPIOperation {
    static constexpr const char* RequestName = "QorRedeemCardOperation";
    QorRedeemCardOperation() {
        route = "/wallet/claim_card/" + QorWalletRoute::UserId();
        method = "POST";
    }
};
struct QorRedeemCardInput : QorAPIInput {
    std::optional<std::string> currency;
    std::optional<std::string> worth;
    std::optional<std::string> card_type;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "currency", currency);
        QorJson::Put(j, "worth", worth);
        QorJson::Put(j, "card_type", card_type);
    }
    void Read(const QorJsonValue&) {}
};
struct QorRedeemCardOutput : QorAPIOutput {
    std::optional<std::vector<QorRedeemCardItem>> card_list;
    std::optional<QorWallet> wallet;
    std::optional<QorUser> user;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "card_list", card_list);
        QorJson::Get(j, "wallet", wallet);
        QorJson::Get(j, "user", user);
    }
};

struct QorWalletCardCodeOperation : QorAPIOperation {
    static constexpr const char* RequestName = "QorWalletCardCodeOperation";
    QorWalletCardCodeOperation() {
        route = "/wallet/get_code/" + QorWalletRoute::UserId();
        method = "POST";
    }
};
struct QorWalletCardCodeInput : QorAPIInput {
    std::int32_t card_timestamp = 0;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "card_timestamp", card_timestamp);
    }
    void Read(const QorJsonValue&) {}
};
struct QorWalletCardCodeOutput : QorAPIOutput, QorWalletCardItem {
    using QorWalletCardItem::Read;
    using QorWalletCardItem::Write;
};

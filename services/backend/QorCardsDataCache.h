/*
 * Holds the last received catalogue and wallet in one shared instance; a load replaces the former
 * values, and a single wallet entry can be updated in place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "services/backend/QorWalletRecords.h"
#include "foundation/SingletonClass.h"

// The wallet-card catalogue and the user's wallet, in memory only.
class QorCardsDataCache : public SingletonClass<QorCardsDataCache> {
public:
    std::optional<std::vector<QorCardCurrencyConfig>> available_currency_list;
    std::optional<std::vector<QorCardTypeConfig>> available_card_type_list;
    // Stays without a value when the answer has no cards, unlike the two lists above after
    // LoadConfig.
    std::optional<std::vector<QorRedeemCardItem>> redeemCards;
    std::optional<QorWallet> wallet;
    // Seconds since 1970 at the last LoadCardsInfo; 0 before the first.
    std::int32_t dataTimestamp = 0;

    void LoadConfig(std::optional<std::vector<QorCardCurrencyConfig>> currencies,
                    std::optional<std::vector<QorCardTypeConfig>> cardTypes);
    void LoadCardsInfo(std::optional<std::vector<QorRedeemCardItem>> cards,
                       std::optional<QorWallet> newWallet);
    void UpdateWalletCardCode(const QorWalletCardItem& card);

    void ResetForTests() { *this = QorCardsDataCache(); }

private:
    friend class SingletonClass<QorCardsDataCache>;
    QorCardsDataCache() = default;

    void AlignCurrencies();
};

/*
 * Stores the card catalogue and the wallet as they arrive and gives the redeemable cards the first
 * catalogue currency. Both loaders end in AlignCurrencies, so the two answers may come in either
 * order.
 */
#include "services/backend/QorCardsDataCache.h"

#include <chrono>
#include <cmath>

void QorCardsDataCache::LoadConfig(std::optional<std::vector<QorCardCurrencyConfig>> currencies,
                                   std::optional<std::vector<QorCardTypeConfig>> cardTypes) {
    // A missing list is stored as an empty one, so both lists hold a value after this call.
    available_currency_list =
        currencies ? std::move(currencies) : std::vector<QorCardCurrencyConfig>{};
    available_card_type_list = cardTypes ? std::move(cardTypes) : std::vector<QorCardTypeConfig>{};
    AlignCurrencies();
}

void QorCardsDataCache::LoadCardsInfo(std::optional<std::vector<QorRedeemCardItem>> cards,
                                      std::optional<QorWallet> newWallet) {
    redeemCards = std::move(cards);
    wallet = std::move(newWallet);
    using namespace std::chrono;
    double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
    // Rounded to the nearest second: 1000.6 becomes 1001.
    dataTimestamp = static_cast<std::int32_t>(std::llround(seconds));
    AlignCurrencies();
}

void QorCardsDataCache::AlignCurrencies() {
    // Needs a card type as well as a currency; otherwise the cards keep the currency they came
    // with.
    if (!available_card_type_list || available_card_type_list->empty() ||
        !available_currency_list || available_currency_list->empty())
        return;
    const auto& first = available_currency_list->front();
    if (!redeemCards) return;
    for (auto& card : *redeemCards) card.currency = first.currency;
}

void QorCardsDataCache::UpdateWalletCardCode(const QorWalletCardItem& card) {
    if (!wallet || !wallet->redeemed_card_list) return;
    for (auto& entry : *wallet->redeemed_card_list)
        if (entry.card_timestamp == card.card_timestamp) {
            // Replaces the whole entry, first match only; without a match the wallet stays
            // unchanged.
            entry = card;
            return;
        }
}

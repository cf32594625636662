/*
 * Builds one request object per backend operation, fills its input record and sends it with the
 * caller's callbacks. Some operations wrap the success callback, so the shared user, config or
 * card caches take the answer before the caller sees it; failures go straight to the caller and
 * leave those caches alone. Login and ChangeUT first wait for the device fetch and then share
 * SendSignIn. SetClientName belongs before the first request, since it hands the servers and the
 * client name to QorAPIBaseHelper.
 */
#include "services/backend/Client.h"

#include "services/backend/QorBackendSettings.h"
#include "services/backend/QorCardsDataCache.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "services/backend/QorUserInfoCache.h"
#include "engine/core/Log.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("Client");
}

// Sends a built request; a missing client name raises from here to the operation's caller.
template <class Request, class S, class F>
void Send(Request& request, S onSuccess, F onFail) {
    // Both callbacks are this function's own copies, so moving them on leaves the calling
    // operation's callbacks intact.
    request.Request(std::move(onSuccess), std::move(onFail));
}

}  // namespace

// Reads the two domains from the settings at the moment of the call; a later change of the
// settings reaches baseInfo only through another call.
void Client::SetClientName(const std::string& clientName) {
    const auto& settings = QorBackendSettings::Current();
    baseInfo.qor_domain_development = settings.qor_domain_development;
    baseInfo.qor_domain_production = settings.qor_domain_production;
    baseInfo.qor_client_name = clientName;
    // Comes last, once the domains and the name are all in baseInfo.
    QorAPIBaseHelper::ConfigAPIBaseInfo(baseInfo);
}

// Drops both sources as well, so a later sign-in sends the default attribution and group A until
// they are connected again.
void Client::ResetForTests() {
    baseInfo = QorAPIBaseInfo{};
    AttributionSource = nullptr;
    ABModeSource = nullptr;
    QorAPIBaseHelper::ResetForTests();
}

// The sign-in is sent from the fetch's callback and ignores its flag, so a refused advertising id
// request does not stop the login. The callbacks are captured by copy because the fetch may answer
// after Login has returned. The nullopt is never read, as the sign-in branch does not use ut.
void Client::Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
    QorDeviceCommonInfoFetcher::StartFetch(
        [onSuccess, onFail](bool) { SendSignIn(true, std::nullopt, onSuccess, onFail); });
}

// Goes through the same device fetch as Login, then takes the other branch of SendSignIn. ut is
// copied into the lambda, because the caller's string may be gone when the fetch answers.
void Client::ChangeUT(const std::string& ut, RequestSuccess<LoginAPOutput> onSuccess,
                      RequestFail onFail) {
    QorDeviceCommonInfoFetcher::StartFetch(
        [ut, onSuccess, onFail](bool) { SendSignIn(false, ut, onSuccess, onFail); });
}

// Serves two actions with one operation; signIn decides which input fields are filled.
// ChangeUT("b"), for example, sends "modify_user_type" with user.ut = "b" and sets neither the
// attribution fields nor custom_group.
void Client::SendSignIn(bool signIn, const std::optional<std::string>& ut,
                        RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
    if (signIn) log().info("QorClient will login");
    QorClientRequest<LoginAPIOperation, LoginAPInput, LoginAPOutput> request;
    auto& input = request.API->input;
    if (signIn) {
        input.action = "sign_in";
        // The source is asked now, after the device fetch, so it can report values that arrived in
        // the meantime. The test comes first because calling an empty std::function throws.
        QorLoginAttribution attribution =
            AttributionSource ? AttributionSource() : QorLoginAttribution{};
        input.user.category = attribution.category;
        input.user.campaign_id = attribution.campaign_id;
        input.user.af_channel = attribution.af_channel;
        input.user.media_source = attribution.media_source;
        auto group = ABModeSource ? ABModeSource() : CommonEnum::AB_MODE_TYPE::A;
        input.user.custom_group = std::string(CommonEnum::ToString(group));
    } else {
        input.action = "modify_user_type";
        input.user.ut = ut;
    }
    Send(
        request,
        [signIn, onSuccess](const LoginAPOutput& answer) {
            // Only a sign-in passes the server's time to the user cache; a user type change passes
            // -1 in its place. Both caches are reloaded before onSuccess runs, so the caller's
            // code can already read the new user and config from them.
            QorUserInfoCache::Instance().ReloadUser(answer.user, signIn ? answer.utc_time : -1);
            QorConfigCache::Instance().ReloadConfig(answer.remote_config);
            if (onSuccess) onSuccess(answer);
        },
        onFail);
}

// Both values are put into the record as given, so a nullopt replaces whatever the new input held.
void Client::UpdateCurrentUserInfo(const std::optional<std::string>& user_name,
                                   const std::optional<std::string>& email,
                                   RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                   RequestFail onFail) {
    QorClientRequest<UpdateCurrentUserAPIOperation, UpdateCurrentUserAPIInput,
                     UpdateCurrentUserAPIOutput>
        request;
    request.API->input.action = "update_user";
    request.API->input.user->user_name = user_name;
    request.API->input.user->email = email;
    Send(request, onSuccess, onFail);
}

// Sends the same "update_user" action as UpdateCurrentUserInfo but sets only custom_group; name
// and email stay as the new input record has them.
void Client::UpdateCurrentUserCustomGroup(const std::optional<std::string>& group,
                                          RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                          RequestFail onFail) {
    QorClientRequest<UpdateCurrentUserAPIOperation, UpdateCurrentUserAPIInput,
                     UpdateCurrentUserAPIOutput>
        request;
    request.API->input.action = "update_user";
    request.API->input.user->custom_group = group;
    Send(request, onSuccess, onFail);
}

namespace {

// Wraps the callback of a coin operation so that the user cache takes the answer's coins first and
// the caller finds them there. The cache is updated even when onSuccess is null. The lambda holds
// its own copy of the callback, since it runs after this function has returned. Output needs a
// user field that UpdateCoinsInfo accepts.
template <class Output>
RequestSuccess<Output> WithCoins(RequestSuccess<Output> onSuccess) {
    return [onSuccess](const Output& answer) {
        QorUserInfoCache::Instance().UpdateCoinsInfo(answer.user);
        if (onSuccess) onSuccess(answer);
    };
}

}  // namespace

// All changes travel in one request. An empty list is sent too, as nothing here filters it.
void Client::UpdateCoinsChangeList(const std::vector<QorUserCoinsChangeItem>& list,
                                   RequestSuccess<UpdateUserCoinsAPIOutput> onSuccess,
                                   RequestFail onFail) {
    log().info("QorClient will update user coins");
    QorClientRequest<UpdateUserCoinsAPIOperation, UpdateUserCoinsAPIInput, UpdateUserCoinsAPIOutput>
        request;
    request.API->input.action = "update_coins_count";
    request.API->input.change_list = list;
    Send(request, WithCoins(onSuccess), onFail);
}

// The amount goes out unchanged: 50 is sent as cost_coins = 50. Nothing is subtracted locally; the
// cached coins change only when the answer arrives through WithCoins.
void Client::DeductCoins(std::int64_t coins, const std::optional<std::string>& reason,
                         RequestSuccess<DeductCoinsAPIOutput> onSuccess, RequestFail onFail) {
    QorClientRequest<DeductCoinsAPIOperation, DeductCoinsAPIInput, DeductCoinsAPIOutput> request;
    request.API->input.cost_coins = coins;
    request.API->input.reason = reason;
    Send(request, WithCoins(onSuccess), onFail);
}

// The reward is sent as game_reward, and the cached coins come from the answer's user rather than
// from adding the reward here.
void Client::WatchVideoForBonus(std::int32_t coins, RequestSuccess<WatchVideoAPIOutput> onSuccess,
                                RequestFail onFail) {
    QorClientRequest<WatchVideoAPIOperation, WatchVideoAPIInput, WatchVideoAPIOutput> request;
    request.API->input.game_reward = coins;
    Send(request, WithCoins(onSuccess), onFail);
}

// Sends the input as constructed and stores nothing from the answer, so the caller has to use the
// time in its own callback.
void Client::SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail) {
    QorClientRequest<SyncTimeAPIOperation, SyncTimeAPIInput, SyncTimeAPIOutput> request;
    Send(request, onSuccess, onFail);
}

void Client::UploadUserData(const QorJsonValue& data,
                            RequestSuccess<LoadUserDataAPIOutput> onSuccess, RequestFail onFail,
                            bool) {
    QorClientRequest<LoadUserDataAPIOperation, LoadUserDataAPIInput, LoadUserDataAPIOutput> request;
    request.API->input.data = data;
    Send(request, onSuccess, onFail);
}

// The answer goes to the caller alone; no cache is filled here, so the caller must keep the data
// it needs.
void Client::GetUserData(RequestSuccess<GetUserDataAPIOutput> onSuccess, RequestFail onFail, bool) {
    QorClientRequest<GetUserDataAPIOperation, GetUserDataAPIInput, GetUserDataAPIOutput> request;
    Send(request, onSuccess, onFail);
}

// Refreshes both parts of the card cache from one answer: first the currency and card type lists,
// then the cards and the wallet. The caller's callback therefore sees lists and cards that belong
// together.
void Client::RefreshRedeemAndWalletCard(RequestSuccess<QorRefreshWalletCardsOutput> onSuccess,
                                        RequestFail onFail) {
    QorClientRequest<QorRefreshWalletCardsOperation, QorRefreshWalletCardsInput,
                     QorRefreshWalletCardsOutput>
        request;
    Send(
        request,
        [onSuccess](const QorRefreshWalletCardsOutput& answer) {
            auto& cards = QorCardsDataCache::Instance();
            cards.LoadConfig(answer.available_currency_list, answer.available_card_type_list);
            cards.LoadCardsInfo(answer.card_list, answer.wallet);
            if (onSuccess) onSuccess(answer);
        },
        onFail);
}

// The answer carries both the user and the cards, so the coin cache and the card cache are both
// updated before the caller is told. The currency and card type lists are not reloaded here;
// RefreshRedeemAndWalletCard does that.
void Client::RedeemCard(const std::optional<std::string>& card_type,
                        const std::optional<std::string>& worth,
                        const std::optional<std::string>& currency,
                        RequestSuccess<QorRedeemCardOutput> onSuccess, RequestFail onFail) {
    QorClientRequest<QorRedeemCardOperation, QorRedeemCardInput, QorRedeemCardOutput> request;
    request.API->input.currency = currency;
    request.API->input.worth = worth;
    request.API->input.card_type = card_type;
    Send(
        request,
        [onSuccess](const QorRedeemCardOutput& answer) {
            QorUserInfoCache::Instance().UpdateCoinsInfo(answer.user);
            QorCardsDataCache::Instance().LoadCardsInfo(answer.card_list, answer.wallet);
            if (onSuccess) onSuccess(answer);
        },
        onFail);
}

// The card is named by its timestamp. The answer goes to UpdateWalletCardCode instead of
// LoadCardsInfo, so this operation does not reload the card list.
void Client::FetchWalletCardCode(std::int32_t card_timestamp,
                                 RequestSuccess<QorWalletCardCodeOutput> onSuccess,
                                 RequestFail onFail) {
    QorClientRequest<QorWalletCardCodeOperation, QorWalletCardCodeInput, QorWalletCardCodeOutput>
        request;
    request.API->input.card_timestamp = card_timestamp;
    Send(
        request,
        [onSuccess](const QorWalletCardCodeOutput& answer) {
            QorCardsDataCache::Instance().UpdateWalletCardCode(answer);
            if (onSuccess) onSuccess(answer);
        },
        onFail);
}

void Client::FetchGameEventInfo(RequestSuccess<EventFeedsAPIOutput> onSuccess, RequestFail onFail) {
    QorClientRequest<EventFeedsAPIOperation, EventFeedsAPInput, EventFeedsAPIOutput> request;
    Send(request, onSuccess, onFail);
}

void Client::FetchSpecificEventInfo(const std::string& event_id,
                                    RequestSuccess<EventSpecificAPIOutput> onSuccess,
                                    RequestFail onFail, const std::optional<std::string>&) {
    QorClientRequest<EventSpecificAPIOperation, EventSpecificAPInput, EventSpecificAPIOutput>
        request;
    // The event is selected through the operation's path and not through an input field, so this
    // has to happen before Send.
    request.API->operation.ConfigLeaderBoardPath(event_id);
    Send(request, onSuccess, onFail);
}

// The score arrives already split into a number text and a unit text; both are passed on without
// being joined or checked, and a nullopt is passed on as well.
void Client::UpdateUserScoreInGameEvent(const std::optional<std::string>& event_id,
                                        const std::optional<std::string>& score_number_part,
                                        const std::optional<std::string>& score_unit_part,
                                        RequestSuccess<EventUpdateScoreAPIOutput> onSuccess,
                                        RequestFail onFail,
                                        const std::optional<std::string>& sub_event_id) {
    QorClientRequest<EventUpdateScoreAPIOperation, EventUpdateScoreAPInput,
                     EventUpdateScoreAPIOutput>
        request;
    auto& input = request.API->input;
    input.event_id = event_id;
    input.score_number_part = score_number_part;
    input.score_unit_part = score_unit_part;
    input.sub_event_id = sub_event_id;
    Send(request, onSuccess, onFail);
}

void Client::FetchLeaderBoardInfo(const std::string& event_id,
                                  RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                  RequestFail onFail,
                                  const std::optional<std::string>& sub_event_id) {
    QorClientRequest<LeaderBoardAPIOperation, LeaderBoardAPInput, LeaderBoardAPIOutput> request;
    // Both ids go to the path builder, which also receives a nullopt when the caller names no sub
    // event.
    request.API->operation.ConfigLeaderBoardPath(event_id, sub_event_id);
    Send(request, onSuccess, onFail);
}

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/GameEventAPIOperations.h"
#include "services/backend/LoginAPIOperation.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorClientRequest.h"
#include "services/backend/UserAPIOperations.h"
#include "services/backend/WalletAPIOperations.h"
#include "foundation/CommonEnum.h"

// The attribution values the sign-in sends (the attribution manager's view of the install).
struct QorLoginAttribution {
    std::optional<std::string> category = "Organic";
    std::optional<std::string> campaign_id = "";
    std::optional<std::string> af_channel = "";
    std::optional<std::string> media_source = "";
};

// The static API of the maker's game backend. Every operation builds one signed request, updates
// the caches from the answer where it says so and then calls the caller's success callback with
// the answer record, or its failure callback with the NetworkError; either may be null.
class Client {
public:
    static inline QorAPIBaseInfo baseInfo;

    // Where the sign-in takes the attribution values and the A/B group; set-up connects them to
    // the attribution manager and the environment. Organic and group A while unset.
    static inline std::function<QorLoginAttribution()> AttributionSource;
    static inline std::function<CommonEnum::AB_MODE_TYPE()> ABModeSource;

    // Stores the client name and configures every request's servers and name. The servers come
    // from the backend settings.
    static void SetClientName(const std::string& clientName);

    static void Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
    static void ChangeUT(const std::string& ut, RequestSuccess<LoginAPOutput> onSuccess,
                         RequestFail onFail);
    static void UpdateCurrentUserInfo(const std::optional<std::string>& user_name,
                                      const std::optional<std::string>& email,
                                      RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                      RequestFail onFail);
    static void UpdateCurrentUserCustomGroup(const std::optional<std::string>& group,
                                             RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                             RequestFail onFail);
    static void UpdateCoinsChangeList(const std::vector<QorUserCoinsChangeItem>& list,
                                      RequestSuccess<UpdateUserCoinsAPIOutput> onSuccess,
                                      RequestFail onFail);
    static void DeductCoins(std::int64_t coins, const std::optional<std::string>& reason,
                            RequestSuccess<DeductCoinsAPIOutput> onSuccess, RequestFail onFail);
    static void WatchVideoForBonus(std::int32_t coins,
                                   RequestSuccess<WatchVideoAPIOutput> onSuccess,
                                   RequestFail onFail);
    static void SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail);
    static void UploadUserData(const QorJsonValue& data,
                               RequestSuccess<LoadUserDataAPIOutput> onSuccess, RequestFail onFail,
                               bool checkOnly = false);
    static void GetUserData(RequestSuccess<GetUserDataAPIOutput> onSuccess, RequestFail onFail,
                            bool checkOnly = false);

    static void FetchGameEventInfo(RequestSuccess<EventFeedsAPIOutput> onSuccess,
                                   RequestFail onFail);
    static void FetchSpecificEventInfo(const std::string& event_id,
                                       RequestSuccess<EventSpecificAPIOutput> onSuccess,
                                       RequestFail onFail,
                                       const std::optional<std::string>& sub_event_id = {});
    static void UpdateUserScoreInGameEvent(const std::optional<std::string>& event_id,
                                           const std::optional<std::string>& score_number_part,
                                           const std::optional<std::string>& score_unit_part,
                                           RequestSuccess<EventUpdateScoreAPIOutput> onSuccess,
                                           RequestFail onFail,
                                           const std::optional<std::string>& sub_event_id = {});
    static void FetchLeaderBoardInfo(const std::string& event_id,
                                     RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                     RequestFail onFail,
                                     const std::optional<std::string>& sub_event_id = {});

    static void RefreshRedeemAndWalletCard(RequestSuccess<QorRefreshWalletCardsOutput> onSuccess,
                                           RequestFail onFail);
    static void RedeemCard(const std::optional<std::string>& card_type,
                           const std::optional<std::string>& worth,
                           const std::optional<std::string>& currency,
                           RequestSuccess<QorRedeemCardOutput> onSuccess, RequestFail onFail);
    static void FetchWalletCardCode(std::int32_t card_timestamp,
                                    RequestSuccess<QorWalletCardCodeOutput> onSuccess,
                                    RequestFail onFail);

    // The client name and servers back to unset (tests).
    static void ResetForTests();

private:
    static void SendSignIn(bool signIn, const std::optional<std::string>& ut,
                           RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/backend/GameEventAPIOperations.h"
#include "services/backend/NetworkError.h"
#include "foundation/Singleton.h"

// A campaign screen's answer: the current campaign and its leaderboard.
struct SSGameCompaignModel {
    std::optional<std::string> event_id;
    std::int64_t start_timestamp = 0;
    std::int64_t deadline_timestamp = 0;
    std::optional<std::string> title, desc;
    std::optional<EventCurrentEventConfigInfo> config;
    std::optional<LeaderBoardAPIOutput> leaderBoardOutput;
};

// Combines the campaign feed and the current campaign's leaderboard into one answer, with each
// top-list entry's reward text taken from the campaign's reward bands. A persistent
// scene-object singleton; main thread (the backend answers there).
class SSGameCompaignManager : public Singleton<SSGameCompaignManager> {
public:
    // The model is null when there is no current campaign.
    using GameCompaignSuccessCallBack = std::function<void(std::shared_ptr<SSGameCompaignModel>)>;
    using GameCompaignFailCallBack = std::function<void(const NetworkError&)>;

    // Fetches the current campaign, then its leaderboard; either callback may be empty.
    void FetchGameCompaignInfo(const std::optional<std::string>& sub_event_id,
                               GameCompaignSuccessCallBack successCallBack,
                               GameCompaignFailCallBack failCallBack);

    // Gives each top-list entry the first reward text of the first band (in list order) whose
    // ranks hold the entry's rank; a band without rewards ends the search too. Entries outside
    // every band, and the nearby list, keep what the server sent.
    static void FillRewardTexts(const std::optional<EventRewardConfigInfo>& rewardConfig,
                                LeaderBoardAPIOutput& leaderBoard);
};

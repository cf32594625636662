#include "services/backend/SSGameCompaignManager.h"

#include "services/backend/Client.h"
#include "engine/core/Log.h"

void SSGameCompaignManager::FetchGameCompaignInfo(const std::optional<std::string>& sub_event_id,
                                                  GameCompaignSuccessCallBack successCallBack,
                                                  GameCompaignFailCallBack failCallBack) {
    auto fail = [failCallBack](const NetworkError& error) {
        if (failCallBack) failCallBack(error);
    };
    Client::FetchGameEventInfo(
        [sub_event_id, successCallBack, fail](const EventFeedsAPIOutput& feed) {
            auto model = std::make_shared<SSGameCompaignModel>();
            if (!feed.current_event) {
                if (successCallBack) successCallBack(nullptr);
                return;
            }
            const EventCurrentEventInfo& current = *feed.current_event;
            model->event_id = current.event_id;
            model->start_timestamp = current.start_timestamp;
            model->deadline_timestamp = current.deadline_timestamp;
            model->title = current.title;
            model->desc = current.desc;
            model->config = current.config;
            const std::optional<EventRewardConfigInfo> rewards = current.reward_config;
            Client::FetchLeaderBoardInfo(
                current.event_id.value_or(""),
                [model, rewards, successCallBack](const LeaderBoardAPIOutput& board) {
                    model->leaderBoardOutput = board;
                    FillRewardTexts(rewards, *model->leaderBoardOutput);
                    if (successCallBack) successCallBack(model);
                },
                fail, sub_event_id);
        },
        fail);
}

void SSGameCompaignManager::FillRewardTexts(
    const std::optional<EventRewardConfigInfo>& rewardConfig, LeaderBoardAPIOutput& leaderBoard) {
    if (!rewardConfig || !rewardConfig->reward_list || !leaderBoard.top_list) return;
    for (LeaderBoardTopListInfo& entry : *leaderBoard.top_list) {
        for (const EventRewardItemInfo& band : *rewardConfig->reward_list) {
            if (entry.rank < band.upper_rank || entry.rank > band.floor_rank) continue;
            if (band.reward && !band.reward->empty())
                entry.reward_detail = band.reward->front().reward_detail;
            break;
        }
    }
}

/*
 * Checks how leaderboard entries get their reward text from an event's rank bands. The helpers
 * build bands and boards, FillRewardTexts changes a board in place, and Texts turns a list into
 * plain strings to compare. Each entry starts with the text "server", so an entry that was left
 * alone can be told by that word.
 */
#include "services/backend/SSGameCompaignManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The upper rank is the smaller number: Band(1, 3) holds ranks 1 to 3, both ends included.
EventRewardItemInfo Band(int upper, int floor, std::vector<std::string> texts) {
    EventRewardItemInfo band;
    band.upper_rank = upper;
    band.floor_rank = floor;
    // The list is created even when no texts are given, so such a band has an empty reward list
    // and not a missing one.
    band.reward.emplace();
    for (auto& t : texts) {
        EventRewardDetailsInfo item;
        item.reward_type = "coin";
        item.reward_detail = t;
        band.reward->push_back(item);
    }
    return band;
}

LeaderBoardAPIOutput Board(const std::vector<int>& ranks) {
    LeaderBoardAPIOutput board;
    board.top_list.emplace();
    board.nearby_list.emplace();
    for (int rank : ranks) {
        LeaderBoardTopListInfo entry;
        entry.rank = rank;
        entry.reward_detail = "server";
        board.top_list->push_back(entry);
        board.nearby_list->push_back(entry);
    }
    return board;
}

// The list must be set, since it is dereferenced unchecked; Board fills in both of its lists.
std::vector<std::string> Texts(const std::optional<std::vector<LeaderBoardTopListInfo>>& list) {
    std::vector<std::string> texts;
    for (const auto& e : *list) texts.push_back(e.reward_detail.value_or("<none>"));
    return texts;
}

TEST(SSGameCompaignManagerTest, TopEntriesTakeTheFirstRewardOfTheFirstBandHoldingTheirRank) {
    struct Case {
        std::string name;
        std::optional<EventRewardConfigInfo> config;
        std::vector<int> ranks;
        std::vector<std::string> texts;
    };
    EventRewardConfigInfo twoBands;
    // "A2" must never show up, as only a band's first reward is used.
    twoBands.reward_list = {Band(1, 3, {"A", "A2"}), Band(4, 10, {"B"})};
    EventRewardConfigInfo overlapping;
    overlapping.reward_list = {Band(1, 5, {"first"}), Band(3, 8, {"second"})};
    EventRewardConfigInfo emptyBandFirst;
    // Rank 2 lies in both bands, but the first has no rewards, so the entry keeps "server". Rank 3
    // lies only in the second and gets "later".
    emptyBandFirst.reward_list = {Band(1, 2, {}), Band(1, 10, {"later"})};
    EventRewardConfigInfo noList;
    const std::vector<Case> cases = {
        {"bands 1-3 and 4-10", twoBands, {1, 3, 4, 10, 11}, {"A", "A", "B", "B", "server"}},
        {"earlier band wins", overlapping, {3, 6}, {"first", "second"}},
        {"a band without rewards ends the search", emptyBandFirst, {2, 3}, {"server", "later"}},
        {"no reward list", noList, {1}, {"server"}},
        {"no reward config", std::nullopt, {1}, {"server"}},
    };
    for (const auto& c : cases) {
        LeaderBoardAPIOutput board = Board(c.ranks);
        SSGameCompaignManager::FillRewardTexts(c.config, board);
        EXPECT_EQ(Texts(board.top_list), c.texts) << c.name;
        EXPECT_EQ(Texts(board.nearby_list), std::vector<std::string>(c.ranks.size(), "server"))
            << c.name << ": the nearby list is never filled";
    }
    // A board without a top list is accepted, and no list is created for it.
    LeaderBoardAPIOutput noTopList;
    SSGameCompaignManager::FillRewardTexts(twoBands, noTopList);
    EXPECT_FALSE(noTopList.top_list.has_value());
}

}  // namespace

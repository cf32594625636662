/*
 * Builds the routes and bodies of the game event and leaderboard calls and reads their answers
 * into plain records. An operation fixes its route and HTTP method in its constructor. The
 * specific-event and leaderboard operations then need ConfigLeaderBoardPath to append the event id
 * as a query, while a score update carries the id in its POST body. Parsing starts in an output's
 * Read and goes down through the nested records, which pick out their own keys. Answer records are
 * read-only: their Write is empty, so serialising one yields none of its fields.
 */
#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/QorAPI.h"
#include "services/backend/QorUserInfoCache.h"

// Records of the game campaign (game event) and leaderboard operations.

// Query values are percent-encoded, so an id cannot change the route or add parameters.
inline std::string QorEncodeQueryValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned char because std::isalnum needs a value in that range, and
    // because a negative char would make c >> 4 a negative index into hex.
    for (unsigned char c : value) {
        // These characters pass unchanged. The rest become % and two upper-case hex digits, high
        // half first: "a b&c" turns into "a%20b%26c", since a space is 0x20 and & is 0x26. An
        // empty value stays empty.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

struct CurrentEventConfigRuleInfo {
    std::optional<std::string> type, message;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "type", type);
        QorJson::Get(j, "message", message);
    }
};
struct CurrentEventConfigSeasonInfo {
    std::optional<std::string> id, title1, title2;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "id", id);
        QorJson::Get(j, "title1", title1);
        QorJson::Get(j, "title2", title2);
    }
};
// Both parts are optional records, so test rule and season themselves before reaching for the
// strings inside them, which are optional in turn.
struct EventCurrentEventConfigInfo {
    std::optional<CurrentEventConfigRuleInfo> rule;
    std::optional<CurrentEventConfigSeasonInfo> season;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "rule", rule);
        QorJson::Get(j, "season", season);
    }
};
struct EventRewardDetailsInfo {
    std::optional<std::string> reward_type, reward_detail;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "reward_type", reward_type);
        QorJson::Get(j, "reward_detail", reward_detail);
    }
};
// The two ranks are plain integers that start at 0, so a rank of 0 does not tell whether the
// server sent one. The reward list is optional and can tell "no list" from "an empty list".
struct EventRewardItemInfo {
    std::int32_t upper_rank = 0;
    std::int32_t floor_rank = 0;
    std::optional<std::vector<EventRewardDetailsInfo>> reward;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "upper_rank", upper_rank);
        QorJson::Get(j, "floor_rank", floor_rank);
        QorJson::Get(j, "reward", reward);
    }
};
struct EventRewardConfigInfo {
    std::optional<std::vector<EventRewardItemInfo>> reward_list;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) { QorJson::Get(j, "reward_list", reward_list); }
};
// Shared by two answers: the feeds answer holds it under "current_event", while the specific-event
// answer inherits from it and reads the same keys from its top level. A key added or renamed here
// changes both.
struct EventCurrentEventInfo {
    std::optional<std::string> event_id;
    std::int64_t start_timestamp = 0;
    std::int64_t deadline_timestamp = 0;
    std::optional<std::string> title, desc, status;
    std::optional<EventRewardConfigInfo> reward_config;
    std::optional<EventCurrentEventConfigInfo> config;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "event_id", event_id);
        QorJson::Get(j, "start_timestamp", start_timestamp);
        QorJson::Get(j, "deadline_timestamp", deadline_timestamp);
        QorJson::Get(j, "title", title);
        QorJson::Get(j, "desc", desc);
        QorJson::Get(j, "status", status);
        QorJson::Get(j, "reward_config", reward_config);
        QorJson::Get(j, "config", config);
    }
};

struct EventFeedsAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "EventFeedsAPIOperation";
    EventFeedsAPIOperation() {
        // The user id is put into the route once, at construction. An operation kept across a
        // change of user still addresses the earlier id, so build a new one for each call.
        route = "/tbc/game_event/event_feeds/" + QorUserInfoCache::RouteUserId();
        method = "GET";
    }
};
struct EventFeedsAPInput : QorAPIInput {};
struct EventFeedsAPIOutput : QorAPIOutput {
    std::optional<EventCurrentEventInfo> current_event;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) { QorJson::Get(j, "current_event", current_event); }
};

struct EventSpecificAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "EventSpecificAPIOperation";
    EventSpecificAPIOperation() {
        route = "/tbc/game_event/specific_event/" + QorUserInfoCache::RouteUserId();
        method = "GET";
    }
    // Appends to the route and starts the query with "?", so call it once per operation. For the
    // id "e 1" the route ends in "?event_id=e%201".
    void ConfigLeaderBoardPath(const std::string& event_id) {
        route += "?event_id=" + QorEncodeQueryValue(event_id);
    }
};
struct EventSpecificAPInput : QorAPIInput {};
// The event's fields sit directly in this answer. The using-declarations bring the event's Read
// and Write into this struct's own scope, so a call finds them first even where the other base
// declares the same names.
struct EventSpecificAPIOutput : QorAPIOutput, EventCurrentEventInfo {
    using EventCurrentEventInfo::Read;
    using EventCurrentEventInfo::Write;
};

struct EventUpdateScoreAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "EventUpdateScoreAPIOperation";
    EventUpdateScoreAPIOperation() {
        route = "/tbc/game_event/update_score/" + QorUserInfoCache::RouteUserId();
        method = "POST";
    }
};
// The score travels as two strings, a number part and a unit part, and the same pair of keys comes
// back in EventUserRecordInfo and in the leaderboard rows. Keep the three in step.
struct EventUpdateScoreAPInput : QorAPIInput {
    std::optional<std::string> event_id, score_number_part, score_unit_part, sub_event_id;
    void Write(QorJsonValue& j) const {
        // The fields common to all inputs are written by the base helper. This Write replaces the
        // base behaviour for the body, so without this call they would be left out.
        WriteCommon(j);
        QorJson::Put(j, "event_id", event_id);
        QorJson::Put(j, "score_number_part", score_number_part);
        QorJson::Put(j, "score_unit_part", score_unit_part);
        QorJson::Put(j, "sub_event_id", sub_event_id);
    }
    void Read(const QorJsonValue&) {}
};
struct EventUserRecordInfo {
    std::optional<std::string> user_id, score_number_part, score_unit_part, event_id;
    // Read as a number, not as a bool like is_new_high_score below; it starts at 0.
    std::int32_t has_got_reward = 0;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user_id", user_id);
        QorJson::Get(j, "score_number_part", score_number_part);
        QorJson::Get(j, "score_unit_part", score_unit_part);
        QorJson::Get(j, "event_id", event_id);
        QorJson::Get(j, "has_got_reward", has_got_reward);
    }
};
struct EventUpdateScoreAPIOutput : QorAPIOutput {
    bool is_new_high_score = false;
    std::optional<EventUserRecordInfo> user_record;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "is_new_high_score", is_new_high_score);
        QorJson::Get(j, "user_record", user_record);
    }
};

struct LeaderBoardAPIOperation : QorAPIOperation {
    static constexpr const char* RequestName = "LeaderBoardAPIOperation";
    LeaderBoardAPIOperation() {
        route = "/tbc/game_event/leader_board/" + QorUserInfoCache::RouteUserId();
        method = "GET";
    }
    // Like its namesake above, it appends and must run once per operation. With "e1" and "s2" the
    // route gains "?event_id=e1&sub_event_id=s2"; with no sub event the second parameter is left
    // out entirely. A sub event that is set but empty still adds "&sub_event_id=".
    void ConfigLeaderBoardPath(const std::string& event_id,
                               const std::optional<std::string>& sub_event_id) {
        route += "?event_id=" + QorEncodeQueryValue(event_id);
        if (sub_event_id) route += "&sub_event_id=" + QorEncodeQueryValue(*sub_event_id);
    }
};
struct LeaderBoardAPInput : QorAPIInput {};
struct LeaderBoardTopListInfo {
    // The string keys in Read are the names looked up in the answer, so "piture_url" has to keep
    // its spelling there even if the field is renamed.
    std::optional<std::string> user_id, user_name, piture_url, reward_detail;
    std::int32_t rank = 0;
    std::optional<std::string> score_number_part, score_unit_part, country_code;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "user_id", user_id);
        QorJson::Get(j, "user_name", user_name);
        QorJson::Get(j, "piture_url", piture_url);
        QorJson::Get(j, "reward_detail", reward_detail);
        QorJson::Get(j, "rank", rank);
        QorJson::Get(j, "score_number_part", score_number_part);
        QorJson::Get(j, "score_unit_part", score_unit_part);
        QorJson::Get(j, "country_code", country_code);
    }
};
struct LeaderBoardAPIOutput : QorAPIOutput {
    // Both lists use the same row type and are separately optional, so one may be present without
    // the other. The caller's own rank is kept apart from them in user_rank.
    std::optional<std::vector<LeaderBoardTopListInfo>> top_list, nearby_list;
    std::int32_t user_rank = 0;
    std::int32_t total_player_count = 0;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "top_list", top_list);
        QorJson::Get(j, "nearby_list", nearby_list);
        QorJson::Get(j, "user_rank", user_rank);
        QorJson::Get(j, "total_player_count", total_player_count);
    }
};

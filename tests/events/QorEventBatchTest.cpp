/*
 * Pins the exact JSON text of the saved and uploaded batches and the way it is read back. ToJson
 * is compared as a whole string for all three record types, so a renamed, moved or added member
 * fails. FromJson is then given complete, broken and partly wrong text. The remaining tests cover
 * how common device data enters a batch header and how times are printed.
 */
#include <gtest/gtest.h>

#include "services/events/QorAdSDKInternalEventModel.h"
#include "services/events/QorBehaviorEventModel.h"
#include "services/events/QorEventBatchedEventsModel.h"
#include "services/events/QorMonetizationEventModel.h"

using namespace QorEventSystem;

namespace {

// The head stops inside the open events array. An expected text is this head, kBase for the shared
// record members, the members of the channel, and then the closing brackets.
const char* kHead =
    R"({"bundle_id":"","app_name":"","platform":"","app_version":"","os_version":"","session":"",)"
    R"("init_time":"","time":"","wifi":false,"country_code":"","user_id":"",)"
    R"("appsflyer_device_id":"","customer_user_id":"","user_group":"","device_type":"",)"
    R"("android_id":"","gaid":"","ad_sdk_version":"","events":[)";
const char* kBase = R"({"event_name":"","time":"","custom_local_event_id":0,"milisecs_in_session":0)";

TEST(QorEventBatchTest, EveryChannelWritesAllMembersInWireOrder) {
    QorEventBatchedEventsModel<QorMonetizationEventModel> m;
    m.events.emplace_back();
    EXPECT_EQ(m.ToJson(), std::string(kHead) + kBase +
                              R"(,"ad_platform":"","placement_key":"","placement_id":"",)"
                              R"("place":"","received_reward":false}]})");

    QorEventBatchedEventsModel<QorBehaviorEventModel> b;
    b.events.emplace_back();
    EXPECT_EQ(b.ToJson(), std::string(kHead) + kBase + "}]}");

    QorEventBatchedEventsModel<QorAdSDKInternalEventModel> a;
    a.events.emplace_back();
    EXPECT_EQ(a.ToJson(),
              std::string(kHead) + kBase +
                  R"(,"ad_format":"","ad_platform":"","placement_key":"","placement_id":"",)"
                  R"("placement_order":0,"error_code":"","error_message":"","place":"",)"
                  R"("top_ready_placement_id":"","ms_interval_since_sdk_launch":0,)"
                  R"("try_play_result":"","fillth_in_platform_since_launch":0,)"
                  R"("fillth_since_launch":0,"ad_config":"","request_ids":"",)"
                  R"("retention_time":0,"received_reward":false}]})");
}

TEST(QorEventBatchTest, SavedTextReadsBackAndDamageIsContained) {
    QorEventBatchedEventsModel<QorAdSDKInternalEventModel> a;
    a.session = "u_17";
    a.wifi = true;
    a.events.resize(2);
    a.events[0].event_name = "fill";
    a.events[0].custom_local_event_id = 3;
    // This value needs more than 32 bits, so a narrower field or parse would change it on the way
    // back.
    a.events[0].retention_time = 12345678901234;
    a.events[1].received_reward = true;
    auto text = a.ToJson();
    auto back = QorEventBatchedEventsModel<QorAdSDKInternalEventModel>::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), text);

    // Text cut off in the middle and a root that is not an object both give no batch at all.
    EXPECT_FALSE(QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson("{\"events\":[1,"));
    EXPECT_FALSE(QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson("[]"));
    // Damage inside a readable object costs only the damaged piece. The numeric session falls back
    // to empty, the 7 is dropped from the events, and the record with the text id keeps its name
    // but gets id 0.
    auto partial = QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(
        R"({"session":5,"events":[7,{"event_name":"tap","custom_local_event_id":"x"}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->session, "");
    ASSERT_EQ(partial->events.size(), 1u);
    EXPECT_EQ(partial->events[0].event_name, "tap");
    EXPECT_EQ(partial->events[0].custom_local_event_id, 0);
}

TEST(QorEventBatchTest, PopulateDataCopiesHeadButTime) {
    QorEventBaseData common;
    common.platform = "Android";
    common.gaid = "g";
    common.time = "not copied";
    QorEventBatchedEventsModel<QorBehaviorEventModel> b;
    b.time = "kept";
    b.events.emplace_back();
    // Platform is lowercased on the way in, while the batch keeps its own time and its records.
    b.PopulateData(&common);
    EXPECT_EQ(b.platform, "android");
    EXPECT_EQ(b.gaid, "g");
    EXPECT_EQ(b.time, "kept");
    EXPECT_EQ(b.events.size(), 1u);
    // A null source leaves the header as it was.
    b.PopulateData(nullptr);
    EXPECT_EQ(b.gaid, "g");
}

TEST(QorEventBatchTest, TimeFormat) {
    using namespace std::chrono;
    // Fields are padded to fixed width, so 42 milliseconds print as 042.
    auto t = sys_days{year{2024} / 5 / 1} + hours{8} + minutes{3} + seconds{9} + milliseconds{42};
    EXPECT_EQ(QorEventBaseData::FormatTime(t), "2024-05-01T08:03:09.042Z");
}

}  // namespace

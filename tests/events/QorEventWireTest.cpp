/*
 * Checks the formats shared with the event server: request addresses, request body, answer record
 * and the trimming of behaviour batches. Nothing is sent; each test builds the object or text and
 * compares the result. The address test replaces process-wide settings and puts them back at its
 * end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/events/NetworkError.h"
#include "services/events/QorEventApiInput.h"
#include "services/events/QorEventApiOperation.h"
#include "services/events/QorEventSender.h"
#include "services/events/QorEventSettings.h"
#include "state/GameSetupConfig.h"

using namespace QorEventSystem;

namespace {

TEST(QorEventWireTest, OperationsAddressTheirRoutesOnTheConfiguredHost) {
    QorEventSettings::Values v;
    // One host ends in a slash and the other does not, yet both must give an address with a single
    // slash before the route.
    v.event_host_development = "https://dev.example.test/";
    v.event_host_production = "https://prod.example.test";
    QorEventSettings::SetForTests(v);
    QorGameSetup::GameSetupConfig releaseBuild;
    QorGameSetup::SetAppConfigForTests(&releaseBuild);

    EXPECT_EQ(QorMonetizationEventOperation().Uri(),
              "https://prod.example.test/v2/in-app-liquidate");
    EXPECT_EQ(QorBehaviorEventOperation().Uri(), "https://prod.example.test/v2/in-app-behavior");
    EXPECT_EQ(QorAdSDKInternalEventOperation().ToString(),
              "[POST]:https://prod.example.test/v2/in-app-ad");
    QorGameSetup::GameSetupConfig debugBuild;
    debugBuild.InDebugMode = true;
    QorGameSetup::SetAppConfigForTests(&debugBuild);
    EXPECT_EQ(QorBehaviorEventOperation().Uri(), "https://dev.example.test/v2/in-app-behavior");
    // The installed pointer refers to a local object, so it is cleared before that object goes out
    // of scope.
    QorGameSetup::SetAppConfigForTests(nullptr);
    QorEventSettings::SetForTests({});
}

TEST(QorEventWireTest, InputIsOneDataMember) {
    QorBehaviorEventInput in;
    // The plus, slash and equals signs of base64 text must pass through the JSON unescaped.
    in.data = "QUJD+/==";
    EXPECT_EQ(in.ToJson(), "{\"data\":\"QUJD+/==\"}");
    EXPECT_EQ(in.ToString(), "QUJD+/==");
}

TEST(QorEventWireTest, AnswerRecordIsReadOnlyFromAStatusObject) {
    // An answer counts only when status is an integer that fits an int; 99999999999 exceeds
    // 2147483647 and is refused. The msg member may be absent, giving empty text, but a msg of
    // another type refuses the whole answer. Member order does not matter.
    struct Case {
        const char* text;
        bool ok;
        int status;
        const char* msg;
    } cases[] = {
        {R"({"status":0,"msg":"ok"})", true, 0, "ok"},
        {R"({"msg":"x","status":7})", true, 7, "x"},
        {R"({"status":1})", true, 1, ""},
        {R"({"msg":"no status"})", false, 0, ""},
        {R"({"status":"0","msg":"ok"})", false, 0, ""},
        {R"({"status":0,"msg":5})", false, 0, ""},
        {R"({"status":99999999999})", false, 0, ""},
        {"[1,2]", false, 0, ""},
        {"<html>oops</html>", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto& c : cases) {
        auto out = QorEventApiOutput::FromJson(c.text);
        ASSERT_EQ(out.has_value(), c.ok) << c.text;
        if (out) {
            EXPECT_EQ(out->status, c.status);
            EXPECT_EQ(out->msg, c.msg);
        }
    }
}

TEST(QorEventWireTest, BehaviourTrimmingDropsEmptyRecordMembersOnly) {
    // Inside a record, empty text, zero, false, null, objects and arrays are dropped, even the
    // array holding a 1. The header keeps its empty app_name and false wifi, and an entry that is
    // not an object stays in place.
    std::string batch =
        R"({"bundle_id":"com.x","app_name":"","wifi":false,"events":[)"
        R"({"event_name":"tap","time":"2026-01-01T00:00:00.000Z","custom_local_event_id":3,)"
        R"("milisecs_in_session":0,"place":"","ratio":0.0,"flag":false,"on":true,"n":null,)"
        R"("o":{},"a":[1],"big":12345678901},"not an object"]})";
    auto trimmed = QorBehaviorEventSender::TrimEmptyFields(batch);
    EXPECT_EQ(trimmed,
              R"({"bundle_id":"com.x","app_name":"","wifi":false,"events":[)"
              R"({"event_name":"tap","time":"2026-01-01T00:00:00.000Z","custom_local_event_id":3,)"
              R"("on":true,"big":12345678901},"not an object"]})");
    // Not a batch: passed on untouched rather than lost.
    EXPECT_EQ(QorBehaviorEventSender::TrimEmptyFields("garbage{"), "garbage{");
}

TEST(QorEventWireTest, NetworkErrorText) {
    NetworkError e{ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!"};
    EXPECT_EQ(e.ToString(), "Req State:ConnectionTimedOut, Code:0, msg:Connection Timed Out!");
}

}  // namespace

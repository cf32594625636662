#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "services/events/QorBehaviorEventModel.h"
#include "services/events/QorEventApiInput.h"
#include "services/events/QorEventBatchedEventsModel.h"

namespace {

using namespace QorEventSystem;

// A damaged saved batch or a hostile collector answer nested thousands deep is refused like any
// unreadable one, instead of overflowing the stack once the tree is copied.
TEST(EventJsonLimits, DeepBatchesAndAnswersAreRefused) {
    engine::LogCapture quiet;
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    EXPECT_FALSE(QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(
        R"({"events":[{"event_name":"a","data":)" + deep + "}]}"));
    EXPECT_FALSE(QorEventApiOutput::FromJson(R"({"status":200,"x":)" + deep + "}"));
    auto batch = QorEventBatchedEventsModel<QorBehaviorEventModel>::FromJson(
        R"({"events":[{"event_name":"a","custom_local_event_id":1}]})");
    ASSERT_TRUE(batch);
    EXPECT_TRUE(QorEventApiOutput::FromJson(R"({"status":200})"));
}

}  // namespace

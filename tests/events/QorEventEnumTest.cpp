#include <gtest/gtest.h>

#include "events/QorAdFormatNameEnum.h"
#include "events/QorEventAdPlatformEnum.h"
#include "events/QorEventAdSDKInternalEventEnum.h"
#include "events/QorMonetizationEventEnum.h"

using namespace QorEventSystem;

TEST(QorEventEnumTest, WireNamesAndValues) {
    EXPECT_EQ(ToString(QorMonetizationEventEnum::interstitial_click), "interstitial_click");
    EXPECT_EQ(static_cast<int>(QorMonetizationEventEnum::interstitial_click), 7);
    EXPECT_EQ(ToString(QorEventAdSDKInternalEventEnum::not_ready), "not_ready");
    EXPECT_EQ(static_cast<int>(QorEventAdSDKInternalEventEnum::scan), 13);
    EXPECT_EQ(ToString(QorAdFormatNameEnum::interstitials), "interstitials");
    EXPECT_EQ(ToString(QorEventAdPlatformEnum::bytedance_union), "bytedance_union");
    EXPECT_EQ(static_cast<int>(QorEventAdPlatformEnum::count), 23);
    EXPECT_EQ(ToString(static_cast<QorEventAdPlatformEnum>(99)), "");
}

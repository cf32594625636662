/*
 * Pins the wire names and numeric values of the event enums, spot-checking entries so that an
 * insertion or reordering ahead of them shows up.
 */
#include <gtest/gtest.h>

#include "services/events/QorAdFormatNameEnum.h"
#include "services/events/QorEventAdPlatformEnum.h"
#include "services/events/QorEventAdSDKInternalEventEnum.h"
#include "services/events/QorMonetizationEventEnum.h"

using namespace QorEventSystem;

TEST(QorEventEnumTest, WireNamesAndValues) {
    EXPECT_EQ(ToString(QorMonetizationEventEnum::interstitial_click), "interstitial_click");
    EXPECT_EQ(static_cast<int>(QorMonetizationEventEnum::interstitial_click), 7);
    EXPECT_EQ(ToString(QorEventAdSDKInternalEventEnum::not_ready), "not_ready");
    EXPECT_EQ(static_cast<int>(QorEventAdSDKInternalEventEnum::scan), 13);
    EXPECT_EQ(ToString(QorAdFormatNameEnum::interstitials), "interstitials");
    EXPECT_EQ(ToString(QorEventAdPlatformEnum::bytedance_union), "bytedance_union");
    EXPECT_EQ(static_cast<int>(QorEventAdPlatformEnum::count), 23);
    // 99 lies beyond count, which is 23, and a value without a name gives empty text.
    EXPECT_EQ(ToString(static_cast<QorEventAdPlatformEnum>(99)), "");
}

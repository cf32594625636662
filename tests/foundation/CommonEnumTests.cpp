/*
 * Pins down enum member names and numbers and the line breaks inside display texts, where a
 * harmless-looking edit would change what is sent or shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/CommonEnum.h"
#include "foundation/DescDefine.h"
#include "foundation/EventsDefine.h"

TEST(CommonEnum, MemberNamesAreTheTextsSentAsReasons) {
    using E = CommonEnum;
    EXPECT_EQ(E::ToString(E::REWARDED_PLACE::ClickGraffitiType), "ClickGraffitiType");
    EXPECT_EQ(E::ToString(E::INTERSTITIAL_PLACE::FinishCurrentFinger), "FinishCurrentFinger");
    EXPECT_EQ(E::ToString(E::REWARDED_PLACE::Unknow), "Unknow");
    EXPECT_EQ(E::ToString(E::AB_MODE_TYPE::B), "B");
    EXPECT_EQ(static_cast<int>(E::REWARDED_PLACE::GetKeys), 12);  // 11 is not used
    EXPECT_EQ(static_cast<int>(E::PRELOADING_TYPE::UI), 1);
    // A number without a member gives an empty text instead of failing.
    EXPECT_EQ(E::ToString(static_cast<E::REWARDED_PLACE>(11)), "");
}

TEST(DescDefine, TextsKeepTheirLineBreaks) {
    const std::string video = DescDefine::videoNotAvailable,
                      artwork = DescDefine::artworkNotAvailable;
    EXPECT_EQ(std::count(video.begin(), video.end(), '\n'), 1);
    // Takes the character before the break together with the break itself: a comma here, a space
    // in the artwork text.
    EXPECT_EQ(video.substr(video.find('\n') - 1, 2), ",\n");
    EXPECT_EQ(std::count(artwork.begin(), artwork.end(), '\n'), 1);
    EXPECT_EQ(artwork.substr(artwork.find('\n') - 1, 2), " \n");
    EXPECT_STREQ(EventsDefine::ShowAppLoading, "ShowAppLoading");
}

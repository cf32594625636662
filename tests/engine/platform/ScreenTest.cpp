/*
 * Checks that the safe area covers the whole screen until one is set, and again after it is
 * cleared.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenTest, SafeAreaFollowsTheSizeUntilTheHostSetsOne) {
    Screen::ResetForTests();
    Screen::SetSize(1125, 2436);
    EXPECT_EQ(Screen::width(), 1125);
    EXPECT_EQ(Screen::height(), 2436);
    EXPECT_EQ(Screen::safeArea().width, 1125.0f);
    EXPECT_EQ(Screen::safeArea().height, 2436.0f);
    EXPECT_EQ(Screen::currentResolution().height, 2436);

    Screen::SetSafeArea(Rect{0, 102, 1125, 2202});
    Screen::SetSize(1080, 1920);
    // The set area is kept unclipped, even though 2202 exceeds the new height of 1920.
    EXPECT_EQ(Screen::safeArea().y, 102.0f);
    EXPECT_EQ(Screen::safeArea().height, 2202.0f);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea().height, 1920.0f);
    Screen::ResetForTests();
}

}  // namespace
}  // namespace engine

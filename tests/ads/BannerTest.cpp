/*
 * Checks when the banner placeholder is visible: hidden after its first frame, deaf to the global
 * banner flag until Show has run, and following that flag from then on.
 */
#include "services/ads/Banner.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "state/GameConfig.h"

namespace {

using BannerTest = AdsTest;

TEST_F(BannerTest, PlaceholderHidesAtStartAndFollowsTheFlagOnlyAfterShow) {
    engine::GameObject* go = engine::GameObject::Create("BannerHolder");
    go->AddComponent<engine::RectTransform>();
    engine::GameObject* strip = engine::GameObject::Create("Strip", go->transform());
    strip->AddComponent<engine::RectTransform>();
    auto* image = strip->AddComponent<engine::Image>();
    auto* banner = go->AddComponent<Banner>();
    banner->banner = image;
    EXPECT_EQ(Banner::Instance(), banner);
    // The image has to be assigned before this frame runs, because the zero width and the
    // configured height are read from it right afterwards.
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, GameConfig::BannerHeight());

    Global::SetIsBannerActive(true);  // before Show: ignored
    EXPECT_FALSE(go->activeSelf());
    // The flag is already true from the ignored call above, so Show itself has to read it; no
    // further flag change arrives to activate the object.
    banner->Show();
    EXPECT_TRUE(banner->isStartShow);
    EXPECT_TRUE(go->activeSelf());
    Global::SetIsBannerActive(false);
    EXPECT_FALSE(go->activeSelf());
    // The argument is ignored: the flag decides.
    banner->OnBannerLoaded(true);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace

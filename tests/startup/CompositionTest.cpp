// The composition root connects every hook the game needs, and names the ones it could not.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "game/nail/GameplayServices.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/screens/FreeModeWidgets.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "startup/GameComposition.h"
#include "startup/SplashView.h"

namespace {

class CompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Error) errors.push_back(r.message);
        });
    }
    void TearDown() override {
        engine::Log::SetCaptureHook(nullptr);
        engine::Lifecycle::DestroyAll();
    }
    bool Logged(const std::string& text) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
    engine::HeadlessHost host;
    std::vector<std::string> errors;
};

TEST_F(CompositionTest, ComposingConnectsEveryHookAndNamesOneThatIsMissing) {
    ComposeGame();
    EXPECT_TRUE(UnconnectedHooks().empty()) << UnconnectedHooks().front();
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A hook left empty is named, in the list and in the log of the next composition's check.
    GameplayServices::FinishFixNailAction = nullptr;
    SplashView::loadLobbyHook = nullptr;
    const auto missing = UnconnectedHooks();
    EXPECT_EQ(missing, (std::vector<std::string>{"GameplayServices::FinishFixNailAction",
                                                 "SplashView::loadLobbyHook"}));
    ComposeGame();  // composing again puts them back
    EXPECT_TRUE(UnconnectedHooks().empty());
}

// The calls up from the services into the debug options and the event system are connected by the
// composition, and each one left empty is named.
TEST_F(CompositionTest, TheServicesCallsUpAreConnectedAndNamedWhenMissing) {
    using M = MonetizationAppsFlyer::MonetizationAppsFlyerManager;
    struct Case {
        const char* name;
        std::function<bool()> set;
        std::function<void()> clear;
    };
    const std::vector<Case> cases = {
        {"AdsSettings::skipAdSource", [] { return bool(AdsSettings::skipAdSource); },
         [] { AdsSettings::skipAdSource = nullptr; }},
        {"AdsSettings::setAdInternalEventEnable",
         [] { return bool(AdsSettings::setAdInternalEventEnable); },
         [] { AdsSettings::setAdInternalEventEnable = nullptr; }},
        {"AdsSettings::configSdkVersion", [] { return bool(AdsSettings::configSdkVersion); },
         [] { AdsSettings::configSdkVersion = nullptr; }},
        {"AdsSettings::trackAdSdkLaunchEvent",
         [] { return bool(AdsSettings::trackAdSdkLaunchEvent); },
         [] { AdsSettings::trackAdSdkLaunchEvent = nullptr; }},
        {"MonetizationAppsFlyerManager::CustomUserIdSource",
         [] { return bool(M::CustomUserIdSource); }, [] { M::CustomUserIdSource = nullptr; }},
        {"MonetizationAppsFlyerManager::AndroidIdSource", [] { return bool(M::AndroidIdSource); },
         [] { M::AndroidIdSource = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComposeGame();
        EXPECT_TRUE(c.set());
        c.clear();
        EXPECT_EQ(UnconnectedHooks(), std::vector<std::string>{c.name});
    }
    ComposeGame();
    EXPECT_TRUE(UnconnectedHooks().empty());
}

// The free-design screen's widget switch hands the sticker and decoration frames to the
// decoration layer.
TEST_F(CompositionTest, StickerAndDecorationWidgetNamesReachTheDecorationLayer) {
    ComposeGame();
    engine::GameObject* go = engine::GameObject::Create("StickerProxy");
    auto* stickers = go->AddComponent<StickerProxy>();
    ASSERT_EQ(StickerProxy::Instance, stickers);
    // No frame on screen: unloading the sticker frame still ends the sticker layer.
    FreeModeWidgets::SetWidgetLoaded("StickerWidget", false);
    EXPECT_NE(StickerProxy::Instance, stickers);
}

}  // namespace

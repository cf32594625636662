// A rewarded-video unlock in a picker, as a player meets it: START, the thumb cut and filed, a
// plate, then the locked polish "marble" in the polish picker touched, the simulated ad's screen
// over the window until it ends, and the polish free and chosen.

#include "ScriptedRun.h"
#include "engine/plugins/AdNetwork.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/screens/CommonSelectItem.h"

using namespace e2e;

namespace {

class RewardedUnlockFlowTest : public ScriptedRun {
protected:
    std::string ScriptTitle() const override {
        return "A rewarded video unlocks the polish \"marble\": written by RewardedUnlockFlowTest.";
    }
    // The shown picker entry of that catalogue item, or null.
    static CommonSelectItem* Entry(const std::string& item) {
        for (engine::GameObject* go : engine::GameObject::All()) {
            if (!go->activeInHierarchy()) continue;
            auto* e = go->GetComponent<CommonSelectItem>();
            if (e && e->baseRes && e->baseRes->Name == item) return e;
        }
        return nullptr;
    }
    bool TouchEntry(const std::string& item) {
        CommonSelectItem* e = nullptr;
        if (!RunUntil([&] { return (e = Entry(item)) && Touchable(e->gameObject()); }, 60 * 5)) {
            ADD_FAILURE() << "the picker never offered " << item;
            return false;
        }
        Frames(20);
        Touch(ScreenMiddle(e->gameObject()));
        return true;
    }
};

TEST_F(RewardedUnlockFlowTest, LockedPolishIsUnlockedByAWatchedVideo) {
    ASSERT_TRUE(RunUntil([] { return ViewController::GetView<View>("MainView"); }, 60 * 20));
    WatchErrors();
    ASSERT_TRUE(TouchControl("MainView/StartBtn"));
    FixThumb();
    auto* screen = ViewController::GetView<FreeModeView>("FreeModeView");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(TouchEntry("jiapian002"));  // a plate, then on to the polish
    ASSERT_TRUE(TouchControl("FreeModeView/NextBtn"));

    CommonSelectItem* marble = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (marble = Entry("marble")) && Touchable(marble->gameObject()); }, 60 * 5))
        << "the polish picker never offered marble";
    Frames(30);
    ASSERT_TRUE(marble->AD && marble->AD->activeSelf()) << "marble is not behind a video";
    Shot("rewarded-locked.png");
    Mark("badge", ScreenMiddle(marble->AD.Get()));
    Frames(1);
    Touch(ScreenMiddle(marble->gameObject()));
    ASSERT_TRUE(RunUntil([] { return engine::AdNetwork::IsAdShowing(); }, 30))
        << "no rewarded video was shown";
    Frames(60);
    Shot("rewarded-ad.png");
    ASSERT_TRUE(RunUntil([] { return !engine::AdNetwork::IsAdShowing(); }, 60 * 8));
    Frames(30);
    Shot("rewarded-unlocked.png");
    Frames(1);
    marble = Entry("marble");
    ASSERT_TRUE(marble);
    EXPECT_FALSE(marble->AD->activeSelf());
    ASSERT_TRUE(marble->Select && marble->Select->activeSelf());
    Mark("mark", ScreenMiddle(marble->Select.Get()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

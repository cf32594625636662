#include "ScreensFixture.h"
#include "foundation/ui/DialogForm.h"
#include "game/play/screens/ChooseOptionView.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"

using namespace engine;

namespace screenstest {
namespace {

class ChooseOptionTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameData::Instance().BindData(std::string(R"({"PatternTypes": [
            {"Order": 1, "Name": "PaperMask", "State": "free", "ResType": 19, "PatternMode": 5},
            {"Order": 2, "Name": "SvgShape", "State": "ad", "ResType": 19, "PatternMode": 6},
            {"Order": 3, "Name": "Graffiti", "State": "free", "ResType": 19, "PatternMode": 7},
            {"Order": 4, "Name": "Sticker", "State": "ad", "ResType": 19, "PatternMode": 8}]})"));
        ScreensHooks::selectPattenTypeNum = [this](int n) { chosen.push_back(n); };
        ScreensHooks::startPlayRewarded = [this](CommonEnum::REWARDED_PLACE p,
                                                 std::function<void(bool)> done) {
            places.push_back(p);
            pending = std::move(done);
        };
    }
    void TearDown() override {
        Global::ResetForTests();
        ScreensTest::TearDown();
    }
    ChooseOptionView* Open() {
        ViewController::ShowView("ChooseOptionView");
        return ViewController::GetView<ChooseOptionView>("ChooseOptionView");
    }
    std::vector<int> chosen;
    std::vector<CommonEnum::REWARDED_PLACE> places;
    std::function<void(bool)> pending;
};

// Free modes go straight on; a locked one plays the video at once (prompt off) and opens only
// when it paid out; each press posts its mode first. The next chooser locks it again.
TEST_F(ChooseOptionTest, FreeModesGoOnLockedOnesNeedARewardedVideo) {
    ChooseOptionView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->MaskAd->activeSelf());
    EXPECT_TRUE(v->SvgAd->activeSelf());
    EXPECT_FALSE(v->GraffitiAd->activeSelf());
    EXPECT_TRUE(v->StickerAd->activeSelf());
    v->onClickPaperMaskAction();
    v->onClickGraffitiAction();
    EXPECT_EQ(chosen, (std::vector<int>{0, 2}));

    v->onClickSvgShapeAction();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0], CommonEnum::REWARDED_PLACE::ClickSvgShapeType);
    pending(false);
    EXPECT_TRUE(v->SvgAd->activeSelf());
    EXPECT_EQ(chosen.size(), 2u);
    v->onClickSvgShapeAction();
    pending(true);
    EXPECT_FALSE(v->SvgAd->activeSelf());
    EXPECT_EQ(chosen.back(), 1);
    v->onClickSvgShapeAction();  // unlocked while the chooser is open
    EXPECT_EQ(places.size(), 2u);
    EXPECT_EQ(chosen.back(), 1);
    Frames(1);
    EXPECT_EQ(Count("ChooseOption"), 5);
    EXPECT_TRUE(Posted("ChooseOption", "pattern_mode", "SvgShape"));
    EXPECT_TRUE(Posted("ChooseOption", "pattern_mode", "Graffiti"));

    ViewController::CloseView(v->gameObject());
    Frames(1);
    EXPECT_TRUE(Open()->SvgAd->activeSelf());
}

// The prompt switch by mode: the unlock dialog opens; closing it plays nothing and goes nowhere,
// but the press was posted; confirming plays the video.
TEST_F(ChooseOptionTest, PromptSwitchOpensTheUnlockDialog) {
    for (bool review : {false, true}) {
        SCOPED_TRACE(review);
        QorSwitcherConfig config;
        config.showRewardedPrompt = !review;
        config.releaseModeShowRewardedPrompt = review;
        Global::SetRemoteConfig(config);
        ReleaseModeTool::SetReleaseModeForTests(review);
        ChooseOptionView* v = Open();
        v->onClickStickerAction();
        auto* dialog = ViewController::GetView<ZanCommon::DialogForm>("UnlockItemForm");
        ASSERT_NE(dialog, nullptr);
        dialog->OnCloseButtonClick();
        EXPECT_TRUE(places.empty());
        EXPECT_TRUE(chosen.empty());
        Frames(1);
        EXPECT_TRUE(Posted("ChooseOption", "pattern_mode", "Sticker"));
        v->onClickStickerAction();
        ViewController::GetView<ZanCommon::DialogForm>("UnlockItemForm")->OnConfirmButtonClick();
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0], CommonEnum::REWARDED_PLACE::ClickStickerType);
        pending(true);
        EXPECT_EQ(chosen, std::vector<int>{3});
        ReleaseModeTool::ResetForTests();
        places.clear();
        chosen.clear();
        ViewController::CloseView(v->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// The game's own catalogue: each pattern kind finds its badge by name, so a badge the template
// showed is set from the kind's state ("free" everywhere in the catalogue: none stays shown).
class ChooseOptionCatalogueTest : public ScreensTest {};

TEST_F(ChooseOptionCatalogueTest, EveryCatalogueKindNamesABadge) {
    GameData::Instance().BindData(nullptr);
    const auto& kinds = GameData::Instance().PatternTypes();
    ASSERT_EQ(kinds.size(), 4u);
    for (const auto& k : kinds) EXPECT_EQ(k->State, "free") << k->Name;
    ViewController::ShowView("ChooseOptionView");
    auto* v = ViewController::GetView<ChooseOptionView>("ChooseOptionView");
    ASSERT_NE(v, nullptr);
    Ref<GameObject>* badges[4] = {&v->MaskAd, &v->SvgAd, &v->GraffitiAd, &v->StickerAd};
    for (auto* b : badges) (*b)->SetActive(true);
    v->Init({});
    for (int i = 0; i < 4; ++i) EXPECT_FALSE((*badges[i])->activeSelf()) << kinds[size_t(i)]->Name;
    // The catalogue lists the kinds in the buttons' order.
    const int modes[4] = {5, 6, 7, 8};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kinds[size_t(i)]->PatternMode, modes[i]);
}

}  // namespace
}  // namespace screenstest

// The free-design steps on the screen and the step controller: a finger through its pickers with
// the real tools created from their templates, the finger order and the interstitial pacing
// between fingers, the back steps and the reset after a finished design.

#include "../gameplay/FlowFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTypes.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/ProcessTypes.h"
#include "game/play/screens/ScreensTypes.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"
#include "game/tools/SvgShapeDrawController.h"
#include "services/ads/AdsSettings.h"
#include "services/backend/QorSwitcherConfig.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"

using namespace flowtest;
using S = FreeModeView::FreeModeStep;

namespace {

struct Picker {
    std::string widget, title;
    std::vector<std::shared_ptr<GameData::BaseRes>> items;
    GameplayHooks::PickCallback choose;
};

}  // namespace

class FreeModeFlowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        RegisterFoundationTypes();
        RegisterBrushToolTypes();
        RegisterNailFixingTypes();
        RegisterPaperToolTypes();
        RegisterGameplayTypes();
        RegisterScreensTypes();
        RegisterProcessTypes();
        RegisterDecorTypes();
        GameData::Instance().BindData(nullptr);
        // The pickers select their first item by themselves when asked to.
        GameplayHooks::ShowPicker =
            [this](const std::string& w, const std::string& t,
                   const std::vector<std::shared_ptr<GameData::BaseRes>>& items,
                   GameplayHooks::PickCallback cb, bool autoFirst) {
                pickers.push_back({w, t, items, cb});
                if (autoFirst && !items.empty()) cb(items.front());
            };
        // Every finger is played without cutting and filing.
        QorSwitcherConfig config;
        config.FreeModeIsFixNail = {0, 0, 0, 0, 0};
        Global::SetRemoteConfig(config);
    }
    void TearDown() override {
        AdsSettings::skipAdSource = {};
        ReleaseModeTool::ResetForTests();
        Global::ResetForTests();
        FlowTest::TearDown();
    }
    // The step controller with the process canvas's button hub beside it, as the game scene has.
    PorcessControllerFreeMode* MakeGame() {
        PorcessControllerFreeMode* c = MakeController();
        auto* hub = c->gameObject()->AddComponent<CanvasScript>();
        hub->processControllerFreeMode = c->gameObject();
        hub->isFreeMode = true;
        return c;
    }
    FreeModeView* View() { return ViewController::GetView<FreeModeView>("FreeModeView"); }
    const Picker& Last() { return pickers.back(); }
    std::shared_ptr<GameData::BaseRes> Find(const std::string& name) {
        for (const auto& i : Last().items)
            if (i->Name == name) return i;
        return nullptr;
    }
    int PatternKind(int mode) {
        const auto& types = GameData::Instance().PatternTypes();
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i]->PatternMode == mode) return int(i);
        return -1;
    }
    std::vector<Picker> pickers;
};

TEST_F(FreeModeFlowTest, OneFingerThroughItsStepsIsSavedAndTheScreenOffersTheNextFinger) {
    auto* c = MakeGame();
    Frames(1);
    ASSERT_EQ(c->currentFingerNumber, 4);
    ASSERT_GE(c->freeModeStepList.size(), 5u);
    c->UpdateNakedNailObjectAction();
    c->FinishModelAnimation();  // the hand has opened: the finger starts at the plate picker
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Step, S::选甲片形状);
    ASSERT_EQ(Last().title, "Choose a nail shape");

    // Two shapes tried: one plate stays on the finger, and its fly-in ends with Next.
    Last().choose(Last().items.at(0));
    Last().choose(Last().items.at(1));
    Frames(70);  // the fly-in, then the Next button's slide
    EXPECT_TRUE(v->nextBtnIsShow);
    ASSERT_TRUE(v->NextBtn);
    EXPECT_TRUE(v->NextBtn->activeSelf());  // slid in to where the template put it
    auto* nextRect = dynamic_cast<engine::RectTransform*>(v->NextBtn->transform());
    ASSERT_TRUE(nextRect);
    EXPECT_NEAR(nextRect->anchoredPosition().x, v->nextBtnOriginPos.x, 1e-3f);
    EXPECT_EQ(c->FingerBone(4)->transform()->childCount(), 3);
    EXPECT_EQ(GameContoller::freeModeGame().CurrentData->NailShape, 2);

    v->OnBtnNext();  // to the base-colour kind
    Frames(40);
    EXPECT_FALSE(v->NextBtn->activeSelf());  // slid out, then switched off
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeDrawBaseColor);
    ASSERT_EQ(Last().title, "Choose polish texture");
    std::shared_ptr<GameData::BaseRes> polish;
    for (const auto& i : Last().items)
        if (std::dynamic_pointer_cast<GameData::BaseMapType>(i)->PaintMode == 3) polish = i;
    ASSERT_TRUE(polish);
    Last().choose(polish);
    EXPECT_EQ(v->Step, S::选底色类型);
    v->OnBtnNext();  // polish colours: the first is chosen, which creates the base-map tool
    EXPECT_EQ(v->Step, S::选底色);
    EXPECT_EQ(c->currentDrawComponent, PorcessControllerFreeMode::Sub::FreeModeBaseMap);
    ASSERT_TRUE(c->baseMapController);
    Frames(2);

    v->OnBtnNext();  // base colour done: the tool is retired, the pattern kind comes
    EXPECT_EQ(v->Step, S::选模式类型);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeDrawPattern);
    EXPECT_EQ(c->currentDrawComponent, PorcessControllerFreeMode::Sub::None);

    v->SelectPattenTypeNum(PatternKind(8));  // stickers
    EXPECT_EQ(v->Step, S::选择Sticker图案);
    v->OnBtnNext();
    Frames(2);  // one frame later the pattern ends and the decorations come
    EXPECT_EQ(v->Step, S::选择Decoration图案);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeDrawDecoration);
    v->OnBtnNext();
    Frames(2);  // the finger is saved; the hand would now play the finger-done animation
    c->FinishCurrentFingerAnimationAction();
    Frames(2);
    EXPECT_EQ(v->Step, S::下一个手指);
    EXPECT_EQ(v->fingerImageName, "finger6");
    ASSERT_TRUE(RunUntil([] { return UserData::Instance().GetFingerData(4).has_value(); }));
    EXPECT_EQ(UserData::Instance().GetFingerData(4)->FinalMap, "4.png");

    Frames(2);  // the analytics lane
    const auto names = EventNames();
    auto at = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    for (const char* n :
         {"FingerBegin", "SelectNailShape", "SelectTexture", "FinishColoring", "SelectColor",
          "FinishSticker", "FinishDecors", "FingerComplete", "FingerComplete1"})
        EXPECT_EQ(Count(n), 1) << n;
    EXPECT_LT(at("SelectNailShape"), at("SelectTexture"));
    EXPECT_LT(at("FinishSticker"), at("FinishDecors"));
    auto keys = [](const LogEventParams& p) {
        std::vector<std::string> k;
        for (const auto& item : p) k.push_back(item.first);
        return k;
    };
    for (const auto& e : events) {
        // Parameters go out in the order the screen adds them, not sorted by key.
        const std::map<std::string, std::vector<std::string>> order{
            {"SelectNailShape", {"isWatchAd", "shape_name", "trynum"}},
            {"SelectTexture", {"isWatchAd", "texture_name", "order"}},
            {"SelectColor", {"isWatchAd", "color_name", "order", "where"}}};
        if (auto it = order.find(e.name); it != order.end()) {
            EXPECT_EQ(keys(e.params), it->second) << e.name;
        }
        if (e.name == "SelectNailShape") {
            EXPECT_EQ(e.params.at("trynum"), "2");
        }
        if (e.name == "SelectColor") {
            EXPECT_EQ(e.params.at("where"), polish->Name);
        }
        if (e.name == "FingerComplete") {
            EXPECT_EQ(e.params.at("finger"), "4");
        }
    }
}

// Whether a finger is cut and filed: the remote list by the finger's slot in the order (a slot
// the list does not cover is fixed), unless the launcher skips cutting altogether.
TEST_F(FreeModeFlowTest, TheRemoteListAndTheLauncherFlagDecideWhichBareNailAFingerGets) {
    struct Case {
        std::vector<int32_t> list;
        int slot;
        bool skipCutNail;
        bool fixed;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1, 1}, 0, false, true}, {{1, 0, 1, 1, 1}, 1, false, false},
        {{1, 0, 1, 1, 1}, 0, false, true}, {{0, 0}, 3, false, true},
        {{1, 1, 1, 1, 1}, 2, true, false},
    };
    auto* c = MakeGame();
    Frames(1);
    engine::Transform* bone = c->FingerBone(c->currentFingerNumber)->transform();
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << k.slot << " skip " << k.skipCutNail);
        QorSwitcherConfig config;
        config.FreeModeIsFixNail = k.list;
        Global::SetRemoteConfig(config);
        Global::SkipCutNail = k.skipCutNail;
        c->fingerSortIndex = k.slot;
        c->UpdateNakedNailObjectAction();
        EXPECT_EQ(bone->GetChild(0)->gameObject()->activeSelf(), k.fixed);   // untrimmed
        EXPECT_EQ(bone->GetChild(1)->gameObject()->activeSelf(), !k.fixed);  // trimmed
        EXPECT_EQ(c->isSkipFixNail(), k.skipCutNail);
    }
}

TEST_F(FreeModeFlowTest, FingersGoThumbToLittleAndInterstitialsFollowThePacingCounter) {
    QorSwitcherConfig config;
    config.FreeModeIsFixNail = {0, 0, 0, 0, 0};  // as the fixture has it
    config.PlayInterstitialIntervalWhenFinishFinger = 3;
    Global::SetRemoteConfig(config);
    AdsSettings::skipAdSource = [] { return true; };  // every interstitial asked for is "shown"
    auto* c = MakeGame();
    Frames(1);
    std::vector<int> fingers{c->currentFingerNumber}, counters;
    for (int i = 0; i < 4; ++i) {
        ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
        ASSERT_TRUE(View());
        View()->OnBtnNextFinger();
        counters.push_back(UserData::Instance().PlayInterstitialTimes);
        fingers.push_back(c->currentFingerNumber);
        Frames(1);
        EXPECT_FALSE(View());  // the screen closes at every next finger
    }
    EXPECT_EQ(fingers, (std::vector<int>{4, 3, 2, 1, 0}));
    // Two finger ends ask for nothing, the third asks (and restarts the counter).
    EXPECT_EQ(counters, (std::vector<int>{2, 3, 1, 2}));

    // In review mode nothing is asked for and the counter stays.
    ReleaseModeTool::SetReleaseModeForTests(true);
    ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
    View()->OnBtnNextFinger();
    EXPECT_EQ(UserData::Instance().PlayInterstitialTimes, 2);
}

TEST_F(FreeModeFlowTest, PostClearsTheRecordsAndLogsTheGameAndThePose) {
    auto* c = MakeGame();
    Frames(1);
    for (int f = 0; f < 5; ++f) {
        FingerNailData d;
        d.FingerNum = f;
        UserData::Instance().SaveFingerDatas(f, d);
    }
    c->ChooseResumePoint();
    EXPECT_TRUE(c->isFinishAllFinger);
    EXPECT_EQ(c->fingerSortIndex, 4);
    // A fully saved hand goes straight to the end: the screen opens for the photo.
    c->FinishCurrentFingerAnimationAction();
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Step, S::下一个手指);
    EXPECT_EQ(v->fingerImageName, "finger1");
    GameContoller::freeModeGame().gameStartTime = engine::Time::realtimeSinceStartup() - 239.5f;
    v->OnBtnScreenShot();  // the photo flash, then the pose picker
    ASSERT_TRUE(RunUntil([&] { return v->Step == S::选择姿势; }, 120));
    ASSERT_FALSE(pickers.empty());
    ASSERT_EQ(Last().title, "Poses");
    ASSERT_TRUE(GameContoller::freeModeGame().currentPose);
    v->OnBtnPost();
    for (int f = 0; f < 5; ++f) EXPECT_FALSE(UserData::Instance().GetFingerData(f)) << f;
    Frames(2);
    ASSERT_EQ(Count("FinishGame"), 1);
    ASSERT_EQ(Count("SelectPose"), 1);
    for (const auto& e : events) {
        if (e.name == "FinishGame") {
            EXPECT_EQ(e.params.at("time"), "8");
        }
        if (e.name == "SelectPose") {
            EXPECT_EQ(e.params.at("pose_name"), GameData::Instance().Poses().front()->Name);
        }
    }
}

TEST_F(FreeModeFlowTest, BackStepsRemoveTheirToolsAndTheResetGivesFreshBareNails) {
    auto* c = MakeGame();
    Frames(1);
    c->UpdateNakedNailObjectAction();
    c->FinishModelAnimation();
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    Last().choose(Last().items.at(0));
    Frames(40);
    v->OnBtnNext();
    // A sponge split chosen first creates the sponge tool; back from its colour step removes it.
    SubStepModel sponge;
    sponge.subStepType = PorcessControllerFreeMode::Sub::FreeModeSponge;
    c->BottomScrollViewClickWithSubSubStepModel(sponge, "vertical_spongePart2");
    ASSERT_TRUE(c->spongeController);
    v->Step = S::选海绵颜色;
    v->LastStepAction();
    EXPECT_EQ(v->Step, S::选底色类型);
    EXPECT_EQ(Last().title, "Choose polish texture");
    EXPECT_FALSE(c->spongeController);
    EXPECT_EQ(c->currentDrawComponent, PorcessControllerFreeMode::Sub::None);

    // Back from the pattern with a decoration layer also puts the big step back to the pattern.
    c->decorationProxy = engine::GameObject::Create("DecorationProxy");
    c->bigStepType = PorcessControllerFreeMode::Big::FreeModeDrawDecoration;
    v->Step = S::选择Graffiti图案;
    v->LastStepAction();
    EXPECT_EQ(v->Step, S::选模式类型);
    EXPECT_FALSE(c->decorationProxy);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeDrawPattern);

    // The reset: every bone holds the untrimmed then the trimmed bare nail where its first was.
    c->FingerBone(2)->transform()->GetChild(0)->SetLocalPosition({0.1f, 0.2f, 0.3f});
    c->fingerSortIndex = 3;
    c->FinishViewNoThanksBtnAction();
    Frames(1);
    EXPECT_EQ(c->fingerSortIndex, 0);
    EXPECT_EQ(c->currentFingerNumber, 4);
    EXPECT_FALSE(c->isFinishAllFinger);
    for (int f = 0; f < 5; ++f) {
        auto* bone = c->FingerBone(f)->transform();
        ASSERT_EQ(bone->childCount(), 2) << f;
        EXPECT_EQ(bone->GetChild(0)->gameObject()->name, "luojiadanmian");
        EXPECT_EQ(bone->GetChild(1)->gameObject()->name, "luojiaxiujian");
    }
    const auto p = c->FingerBone(2)->transform()->GetChild(1)->localPosition();
    EXPECT_NEAR(p.y, 0.2f, 1e-5f);
}

TEST_F(FreeModeFlowTest, SvgZoneColoursStartWithTheZonesRecommendationThenTheOthersReversed) {
    const auto& recom = GameData::Instance().SvgColorRecom();
    ASSERT_TRUE(recom.count("flower"));
    const std::vector<std::string> names = recom.at("flower");  // pt02, pt04, pt05
    ASSERT_EQ(names.size(), 3u);
    engine::GameObject* go = engine::GameObject::Create("SvgShapeDrawController");
    go->SetActive(false);
    auto* svg = go->AddComponent<SvgShapeDrawController>();
    svg->svgNameString = "flower";
    svg->currentStep = 1;

    std::vector<std::string> got;
    for (const auto& c : FreeModeView::ColorList(true)) got.push_back(c->Name);
    std::vector<std::string> expected{names[1], names[2], names[0]};
    for (const auto& m : GameData::Instance().PtMaps())
        if (std::find(names.begin(), names.end(), m->Name) == names.end())
            expected.push_back(m->Name);
    EXPECT_EQ(got, expected);

    svg->svgNameString = "no such shape";  // no entry: the catalogue order
    got.clear();
    for (const auto& c : FreeModeView::ColorList(true)) got.push_back(c->Name);
    ASSERT_EQ(got.size(), GameData::Instance().PtMaps().size());
    EXPECT_EQ(got.front(), GameData::Instance().PtMaps().front()->Name);
}

TEST_F(FreeModeFlowTest, GraffitiNextLogsEachStampThenEndsThePatternAfterTheHandIsBack) {
    auto* c = MakeGame();
    Frames(1);
    ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    engine::GameObject* tool = engine::GameObject::Create("GraffitiController");
    tool->SetActive(false);
    auto* g = tool->AddComponent<GraffitiController>();
    for (const char* name : {"pen_thin", "pen_wide", "pen_thin"})
        g->everyTouchList.push_back(
            {{"graffiti_name", name}, {"width", "1"}, {"isChangeWidth", "no"}});
    g->revoke_num = 2;
    c->graffitiController = tool;
    c->bigStepType = PorcessControllerFreeMode::Big::FreeModeDrawPattern;
    c->currentDrawComponent = PorcessControllerFreeMode::Sub::FreeModeGraffiti;
    v->ShowUndoBtn();
    v->Step = S::选择Graffiti图案;
    v->OnBtnNext();
    EXPECT_FALSE(v->UndoBtn->activeSelf());
    Frames(30);  // the layer is taken 0.31 s after the hand leaves the enlarged view
    EXPECT_EQ(v->Step, S::选择Decoration图案);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeDrawDecoration);
    ASSERT_EQ(Count("ApplyGraffitis"), 3);
    std::vector<std::string> orders;
    for (const auto& e : events) {
        if (e.name == "ApplyGraffitis") orders.push_back(e.params.at("order"));
        if (e.name == "FinishGraffitis") {
            EXPECT_EQ(e.params.at("count"), "2");
            EXPECT_EQ(e.params.at("revoke_num"), "2");
        }
    }
    const auto& graffitis = GameData::Instance().Graffitis();
    auto order = [&](const std::string& n) {
        for (const auto& gr : graffitis)
            if (gr->Name == n) return std::to_string(gr->Order);
        return std::string("0");
    };
    EXPECT_EQ(orders,
              (std::vector<std::string>{order("pen_thin"), order("pen_wide"), order("pen_thin")}));
    EXPECT_EQ(Count("FinishGraffitis"), 1);
}

TEST_F(FreeModeFlowTest, EachSpongeZoneLogsItsColourWithTheSplitAndTheSvgZonesLogNone) {
    MakeGame();
    Frames(1);
    ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
    FreeModeView* v = View();
    ASSERT_TRUE(v);
    auto split = std::make_shared<GameData::BaseMap>();
    split->Name = "vertical_spongePart3";
    auto colour = std::make_shared<GameData::PatternColor>();
    colour->Name = "pt03";
    v->currentPreantBaseRes = split;
    v->currentBaseRes = colour;
    v->Step = S::选海绵颜色;
    for (int zone = 0; zone < 3; ++zone) v->OnBtnNext();
    EXPECT_EQ(v->Step, S::选海绵颜色);  // the stamping moves the screen on, not Next
    v->Step = S::选择Svg区域;
    v->OnBtnNext();
    v->OnBtnNext();
    EXPECT_EQ(v->Step, S::选择Svg区域);
    Frames(2);
    ASSERT_EQ(Count("SelectColor"), 3);
    for (const auto& e : events) {
        if (e.name == "SelectColor") {
            EXPECT_EQ(e.params.at("where"), "vertical_spongePart3");
            EXPECT_EQ(e.params.at("color_name"), "pt03");
        }
    }
    // The SVG colour picker came back for each zone, recommendations first.
    int svgPickers = 0;
    for (const auto& p : pickers) svgPickers += p.widget == "BaseMapSelectWidget";
    EXPECT_EQ(svgPickers, 2);
}

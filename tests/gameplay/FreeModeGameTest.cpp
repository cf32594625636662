// The free-design game state: time buckets, choices, the finger save (fold, file, record) and
// the restore of saved fingers; the step router.

#include <fstream>

#include "FlowFixture.h"
#include "engine/platform/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/PorcessController.h"
#include "game/nail/ModelController.h"
#include "game/nail/NailDataProxy.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/MainView.h"
#include "game/play/screens/ScreenShotProxy.h"
#include "game/play/screens/ScreensTypes.h"
#include "services/ads/AdsTypes.h"

using namespace flowtest;
using engine::Color32;
using Game = GameContoller::FreeModeGame;

namespace {

// The capture rig as the game has it, telling which finger each preview was taken of.
class CountingRig : public ScreenShotProxy {
public:
    std::vector<int> fingers;
    std::shared_ptr<engine::Texture2D> GetDecorationTex(int finger) override {
        fingers.push_back(finger);
        return std::make_shared<engine::Texture2D>(4, 8);
    }
};

CountingRig* AddRig() {
    return engine::GameObject::Create("ScreenShotProxy")->AddComponent<CountingRig>();
}

// The two scene roots the way back to the lobby shows and resets.
void AddSceneRoots() {
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    lobby->AddComponent<LobbyProxy>();  // published as it wakes, then hidden
    lobby->SetActive(false);
    engine::GameObject::Create("Main")->AddComponent<MainProxy>();
}

}  // namespace

namespace {

std::shared_ptr<engine::Texture2D> Solid(int side, Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(side, side);
    t->SetPixels32(std::vector<Color32>(size_t(side) * size_t(side), c));
    return t;
}

}  // namespace

TEST(TimeBucketTest, CeilingOfTheSecondsInBucketsOfIntervalPlusOne) {
    struct Case {
        float seconds;
        int interval;
        const char* bucket;
    } cases[] = {{0.0f, 5, "1"},   {0.2f, 5, "1"},   {5.0f, 5, "1"},   {5.9f, 5, "2"},
                 {6.0f, 5, "2"},   {11.0f, 5, "2"},  {12.0f, 5, "3"},  {15.0f, 15, "1"},
                 {16.0f, 15, "2"}, {31.0f, 15, "2"}, {31.5f, 15, "3"}, {-3.0f, 5, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::Bucket(c.seconds, c.interval), c.bucket)
            << c.seconds << " s, interval " << c.interval;
}

TEST(FoldTest, LayersFoldBottomFirstWithTheLargestAlpha) {
    // One pixel per case: base map, then the others in order; absent layers are skipped.
    struct Case {
        std::vector<std::pair<int, Color32>> layers;  // slot, pixel
        Color32 expected;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{0, {200, 10, 20, 255}}}, {200, 10, 20, 255}},
        {{{0, {200, 10, 20, 255}}, {2, {0, 255, 0, 0}}}, {200, 10, 20, 255}},  // alpha 0 keeps
        {{{0, {200, 10, 20, 255}}, {5, {0, 0, 255, 255}}}, {0, 0, 255, 255}},  // alpha 1 replaces
        {{{0, {255, 0, 0, 102}}, {6, {0, 0, 255, 51}}}, {82, 0, 51, 102}},     // faint shadow
        {{{1, {0, 0, 0, 0}}, {3, {9, 9, 9, 0}}, {4, {1, 2, 3, 0}}}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::array<std::vector<Color32>, 7> store;
        std::array<const std::vector<Color32>*, 7> layers{};
        for (const auto& [slot, px] : c.layers) {
            store[size_t(slot)] = {px};
            layers[size_t(slot)] = &store[size_t(slot)];
        }
        std::vector<Color32> out(1);
        Game::FoldLayers(layers, out);
        EXPECT_EQ(out[0].r, c.expected.r);
        EXPECT_EQ(out[0].g, c.expected.g);
        EXPECT_EQ(out[0].b, c.expected.b);
        EXPECT_EQ(out[0].a, c.expected.a);
    }
}

class FreeModeGameTest : public FlowTest {};

TEST_F(FreeModeGameTest, SaveWritesTheImageThenStoresTheRecordOnTheMainThread) {
    MakeController();
    Frames(1);
    auto& game = GameContoller::freeModeGame();
    game.InitFixNail(3);
    game.CurrentData->NailShape = 2;
    game.BaseMap = Solid(Game::kFingerImageSize, {200, 0, 0, 255});
    // A smaller layer is scaled over the whole image.
    game.HighLightMap = Solid(16, {0, 0, 255, 128});
    game.SaveFingerData();
    auto saving = game.CurrentData;
    // The next finger starts before the save is back: neither record is disturbed.
    game.InitFixNail(2);
    EXPECT_FALSE(UserData::Instance().GetFingerData(3));

    ASSERT_TRUE(RunUntil([] { return UserData::Instance().GetFingerData(3).has_value(); }));
    auto record = UserData::Instance().GetFingerData(3);
    EXPECT_EQ(record->FingerNum, 3);
    EXPECT_EQ(record->NailShape, 2);
    EXPECT_EQ(record->FinalMap, "3.png");
    ASSERT_TRUE(game.CurrentData);
    EXPECT_EQ(game.CurrentData->FingerNum, 2);

    std::ifstream in(data_ / "Fingers" / "3.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(2, 2);
    ASSERT_TRUE(engine::ImageConversion::LoadImage(image, bytes));
    ASSERT_EQ(image.width(), Game::kFingerImageSize);
    const Color32 px = image.GetPixels32()[12345];
    EXPECT_EQ(px.r, 100);
    EXPECT_EQ(px.b, 128);
    EXPECT_EQ(px.a, 255);
}

TEST_F(FreeModeGameTest, SaveOfTheCurrentFingerEmptiesItAndAFailedWriteStoresNoRecord) {
    MakeController();
    Frames(1);
    auto& game = GameContoller::freeModeGame();
    // A file where the folder should be: the write fails.
    std::ofstream(data_ / "Fingers") << "not a folder";
    UserData::Instance().SaveFingerDatas(1, FingerNailData{1, 3, "1.png", {}, {}, {1, 1, 1}, {}});
    game.InitFixNail(1);
    game.SaveFingerData();
    ASSERT_TRUE(RunUntil([&] { return !game.CurrentData; }));
    EXPECT_TRUE(Logged("保存数据失败"));
    EXPECT_FALSE(UserData::Instance().GetFingerData(1));
}

TEST_F(FreeModeGameTest, RestoreShowsSavedFingersAndPreviewsEveryFingerThumbFirst) {
    engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    auto* c = MakeController();
    Frames(1);
    // The thumb is saved through the real save; finger 3's record names an image that is gone.
    auto& saving = GameContoller::freeModeGame();
    saving.InitFixNail(4);
    saving.CurrentData->NailShape = 1;
    saving.CurrentData->localScale = {1, 1, 1};
    saving.BaseMap = Solid(Game::kFingerImageSize, {10, 200, 30, 255});
    saving.SaveFingerData();
    ASSERT_TRUE(RunUntil([] { return UserData::Instance().GetFingerData(4).has_value(); }));
    FingerNailData lost;
    lost.FingerNum = 3;
    lost.NailShape = 1;
    lost.FinalMap = "3.png";
    lost.localScale = {1, 1, 1};
    UserData::Instance().SaveFingerDatas(3, lost);
    CountingRig* rig = AddRig();
    auto& game = GameContoller::freeModeGame();
    game.LoadProcess();
    EXPECT_EQ(rig->fingers, (std::vector<int>{4, 3, 2, 1, 0}));
    for (int f = 0; f < 5; ++f) {
        auto* bone = c->FingerBone(f)->transform();
        const bool saved = f >= 3;
        EXPECT_EQ(bone->GetChild(0)->gameObject()->activeSelf(), !saved) << f;
        EXPECT_TRUE(game.GetPosTex(f)) << f;
    }
    // The thumb shows its saved picture; finger 3's missing image is logged and skipped.
    auto shown = engine::FindObjectsOfType<NailDataProxy>(true);
    ASSERT_EQ(shown.size(), 2u);
    int pictures = 0;
    for (auto* p : shown) {
        auto tex = p->BaseMap ? p->BaseMap->material()->mainTexture() : nullptr;
        if (tex && tex->width() == Game::kFingerImageSize) ++pictures;
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(Logged("加载记录失败"));
    // The resume point is the first finger without a record.
    c->ChooseResumePoint();
    EXPECT_FALSE(c->isFinishAllFinger);
    EXPECT_EQ(c->fingerSortIndex, 2);
    EXPECT_EQ(c->currentFingerNumber, 2);

    // Close releases the previews and keeps five empty slots.
    AddSceneRoots();
    game.Close();
    EXPECT_TRUE(LobbyProxy::Instance->gameObject()->activeSelf());
    ASSERT_EQ(game.FingersTex.size(), 5u);
    for (int f = 0; f < 5; ++f) EXPECT_FALSE(game.GetPosTex(f));
}

TEST_F(FreeModeGameTest, ChoicesKeepOnlyItemsOfTheirKind) {
    auto& game = GameContoller::freeModeGame();
    auto pose = std::make_shared<GameData::Pose>();
    game.ChangePose(pose);
    EXPECT_EQ(game.currentPose, pose);
    game.ChangePose(std::make_shared<GameData::Ring>());
    EXPECT_FALSE(game.currentPose);
    game.ChangeNail(std::string("x"));  // not a plate number: logged, nothing changes
    EXPECT_TRUE(Logged("not a plate number"));
}

TEST_F(FreeModeGameTest, RouterSendsReportsToTheActiveControllerAndChoicesToFreeDesign) {
    auto* c = MakeController();
    Frames(1);
    // The guided controller tells when a fixing report reaches it outside its fixing step.
    int guidedFix = 0;
    engine::Log::SetCaptureHook([&](const engine::LogRecord& r) {
        if (r.message.find("fixing end outside the fixing step") != std::string::npos) ++guidedFix;
        if (r.level >= engine::LogLevel::Error) errors.push_back(r.source + ": " + r.message);
    });
    engine::GameObject* guided = engine::GameObject::Create("Guided");
    guided->SetActive(false);
    guided->AddComponent<PorcessController>();
    auto& router = ProcessSingleton::Instance();
    router.processController = guided;
    ASSERT_TRUE(router.isFreeModel);  // the controller registered when it started

    router.isFreeModel = false;
    router.FinishFixNailAction();
    EXPECT_EQ(guidedFix, 1);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::None);

    router.isFreeModel = true;
    c->bigStepType = PorcessControllerFreeMode::Big::FreeModeFixNail;
    router.FinishFixNailAction();
    EXPECT_EQ(guidedFix, 1);
    EXPECT_EQ(c->bigStepType, PorcessControllerFreeMode::Big::FreeModeSelectNailPlate);

    // A colour with no tool: the kind is recorded, a None kind changes nothing.
    SubStepModel none;
    router.BottomScrollViewClickWithSubThreeStepModel(none, {1, 0, 0, 1}, "01");
    EXPECT_EQ(c->currentDrawComponent, PorcessControllerFreeMode::Sub::None);
    SubStepModel sponge;
    sponge.subStepType = PorcessControllerFreeMode::Sub::FreeModeSponge;
    router.isFreeModel = false;  // choices go to free design whatever the flag says
    router.BottomScrollViewClickWithSubThreeStepModel(sponge, {1, 0, 0, 1}, "01");
    EXPECT_EQ(c->currentDrawComponent, PorcessControllerFreeMode::Sub::FreeModeSponge);
}

TEST_F(FreeModeGameTest, StartTakesTheReportsBackFromAGuidedGameAndPreviewsEveryFinger) {
    MakeController();
    Frames(1);
    auto& router = ProcessSingleton::Instance();
    router.isFreeModel = false;  // a guided game ran since the controller registered
    CountingRig* rig = AddRig();
    // The button hub takes the start and opens the hand, in free mode.
    auto* hub = engine::GameObject::Create("ProcessCanvas")->AddComponent<CanvasScript>();
    engine::GameObject* hand = engine::GameObject::Create("ModelController");
    hand->AddComponent<ModelController>();
    hub->modelController = hand;
    auto& game = GameContoller::freeModeGame();
    game.Start();
    EXPECT_TRUE(router.isFreeModel);
    EXPECT_EQ(rig->fingers.size(), 5u);
    EXPECT_TRUE(hub->isFreeMode);
    EXPECT_EQ(game.SecondFromStartGameToString(5), "1");
}

TEST_F(FreeModeGameTest, EveryReturnToTheLobbyResetsShowsWalksInOpensTheMenuAndFreesMemory) {
    engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    RegisterScreensTypes();
    RegisterAdsTypes();  // the menu places the banner
    AddSceneRoots();
    MainProxy* main = MainProxy::Instance.Get();
    auto backdrop = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
    auto* fake = engine::GameObject::Create("FakeBG", main->transform())
                     ->AddComponent<engine::MeshRenderer>();
    fake->SetMaterial(backdrop);
    main->FakeBG = fake;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LobbyProxy* lobby = LobbyProxy::Instance.Get();
        lobby->gameObject()->SetActive(false);
        fake->material()->SetFloat("_Alpha", 1.0f);
        GameContoller::Instance().LoadLobby();
        EXPECT_EQ(fake->material()->GetFloat("_Alpha"), 0.0f);
        EXPECT_TRUE(lobby->gameObject()->activeSelf());
        auto* menu = ViewController::GetView<MainView>("MainView");
        ASSERT_TRUE(menu);
        // "Character_1" walks in (after the one of the run before has reacted and turned to
        // leave); when she stands, the menu's start button shows.
        ASSERT_TRUE(RunUntil(
            [&] {
                return lobby->InCharacter && lobby->InCharacter->name == "Character_1" &&
                       menu->StartBtn && menu->StartBtn->alpha >= 1.0f;
            },
            60 * 12));
        ViewController::CloseView(menu->gameObject());
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FreeModeGameTest, GuidedBrushesAdvanceTheGuidedGameAndAreLoggedWithoutOne) {
    auto& book = GameContoller::bookModeGame();
    book.controller = nullptr;
    book.OnFinishBaseMap();
    EXPECT_TRUE(Logged("no guided step controller to take the finished step"));
    auto* guided = engine::GameObject::Create("Guided")->AddComponent<PorcessController>();
    Frames(1);
    guided->bigStepType = BigStepModel::FreeModeStepEnum::FreeModeFixNail;
    book.controller = guided;
    book.OnFinishMask();  // the fixing step ends
    Frames(60);
    EXPECT_NE(guided->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeFixNail);
    book.controller = nullptr;
}

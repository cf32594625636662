#include <algorithm>
#include <fstream>
#include <iterator>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Entropy.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/PoseItem.h"
#include "game/play/screens/PoseMaskItem.h"
#include "game/play/screens/SaveFinishImageWidget.h"
#include "state/Global.h"

using namespace engine;

namespace screenstest {
namespace {

class FinishScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        InstallGame();
    }
    // The game side as the free-design game leaves it after Post: pose01 chosen, four finger
    // pictures (the thumb has none), and a rewarded video whose outcome the test decides.
    void InstallGame() {
        ScreensHooks::startPlayRewarded = [this](CommonEnum::REWARDED_PLACE place,
                                                 std::function<void(bool)> done) {
            places.push_back(place);
            pendingVideo = std::move(done);
        };
        // The process canvas's button hub in the free design, with its step controller (waiting
        // inactive: only its claim is asked for).
        CanvasScript* hub = CanvasScript::Instance();
        hub->isFreeMode = true;
        GameObject* free = GameObject::Create("PorcessControllerFreeMode");
        free->SetActive(false);
        free->AddComponent<PorcessControllerFreeMode>();
        hub->processControllerFreeMode = free;
        auto& game = GameContoller::freeModeGame();
        auto pose = std::make_shared<GameData::Pose>();
        pose->Name = poseName;
        game.currentPose = pose;
        game.currentPoseBackground = nullptr;
        game.currentNail = nullptr;
        game.currentRing = nullptr;
        game.FingersTex.assign(5, nullptr);
        for (int finger = 0; finger < 4; ++finger)
            game.FingersTex[size_t(finger)] = std::make_shared<Texture2D>(512, 1024);
        // The base amount is drawn from the fixed sequence: the test knows the first two draws.
        engine::Entropy::MakeDeterministic(kSeed);
        firstDraw = Draw();
        nextDraw = Draw();
        engine::Entropy::MakeDeterministic(kSeed);
    }
    void TearDown() override {
        engine::Entropy::ResetForTests();
        auto& game = GameContoller::freeModeGame();
        game.currentPose = nullptr;
        game.FingersTex.clear();
        ScreensTest::TearDown();
    }
    // One draw of the remote switch's base reward, from 120 to 200.
    static int Draw() { return Global::RemoteConfig().BaseRewardMoney(); }
    FreeModeFinishView* Open() {
        ViewController::ShowView("FreeModeFinishView");
        return ViewController::GetView<FreeModeFinishView>("FreeModeFinishView");
    }
    static void Press(const Ref<GameObject>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button->GetComponent<Button>()->Press();
    }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static constexpr std::uint32_t kSeed = 77;
    std::string poseName = "pose01";
    int firstDraw = 0;
    int nextDraw = 0;
    std::vector<CommonEnum::REWARDED_PLACE> places;
    std::function<void(bool)> pendingVideo;
    // How often the game went back to the lobby: without the manicure scene it says so each time.
    int BackToLobby() const {
        return int(std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("no manicure scene root") != std::string::npos;
        }));
    }
};

// One draw of the base amount per screen; the plain claim grants it, a completed video three
// times it; the balance is saved and the game goes back to the lobby once.
TEST_F(FinishScreenTest, RewardIsDrawnOnceAndGrantedOncePlainOrTripled) {
    struct Case {
        bool video;
        int times;
        const char* route;
    };
    for (const Case& c : {Case{false, 1, "plain"}, Case{true, 3, "video"}}) {
        SCOPED_TRACE(c.route);
        UserData::Instance().SetCoinsCount(50);
        FreeModeFinishView* v = Open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->AdMoneyText->text(), std::to_string(firstDraw * 3));
        EXPECT_EQ(v->NoMoneyText->text(), std::to_string(firstDraw));
        EXPECT_FALSE(v->AdBtn->activeSelf());
        EXPECT_FALSE(v->NormalBtn->activeSelf());
        Advance(0.6f);
        EXPECT_TRUE(v->AdBtn->activeSelf());
        EXPECT_FALSE(v->NormalBtn->activeSelf());
        Advance(3.0f);
        EXPECT_TRUE(v->NormalBtn->activeSelf());
        if (c.video) {
            Press(v->AdBtn);
            Press(v->AdBtn);  // a claim is running: ignored
            Press(v->NormalBtn);
            ASSERT_EQ(places.size(), 1u);
            EXPECT_EQ(places[0], CommonEnum::REWARDED_PLACE::ClickClamButton);
            pendingVideo(false);  // closed early: both buttons work again
            EXPECT_FALSE(v->getReward);
            Press(v->AdBtn);
            ASSERT_EQ(places.size(), 2u);
            pendingVideo(true);
            Press(v->NormalBtn);
        } else {
            Press(v->NormalBtn);
            Press(v->NormalBtn);
            Press(v->AdBtn);
            EXPECT_TRUE(places.empty());
        }
        Advance(1.05f);
        EXPECT_EQ(UserData::Instance().CoinsCount(), 50 + c.times * firstDraw);
        // Saved to the preference file at once.
        PlayerPrefs::Reload();
        EXPECT_EQ(UserData::Instance().CoinsCount(), 50 + c.times * firstDraw);
        EXPECT_EQ(BackToLobby(), 0);
        Advance(0.6f);
        EXPECT_EQ(v->coinWidget->currentCoinCount, 50 + c.times * firstDraw);  // counted up
        Advance(0.5f);
        EXPECT_EQ(BackToLobby(), 1);
        EXPECT_NE(ViewController::GetView<View>("MainView"), nullptr);
        EXPECT_EQ(ViewController::GetView<FreeModeFinishView>("FreeModeFinishView"), nullptr);
        EXPECT_EQ(Draw(), nextDraw);  // the screen drew once
        EXPECT_EQ(Count("ClaimDoubledReward"), c.video ? 2 : 0);
        Restart();
        InstallGame();
        places.clear();
        errors.clear();
    }
}

// The gallery image of the first design: Screenshot1.png, an 8-bit RGB PNG, and the counter 2;
// the next design takes number 2.
TEST_F(FinishScreenTest, GalleryImageIsWrittenAndTheCounterAdvanced) {
    FreeModeFinishView* v = Open();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->saveImageWidget.Get(), nullptr);
    Frames(1);
    const auto first = dir / "data/FingerFinishImages/Screenshot1.png";
    ASSERT_TRUE(std::filesystem::exists(first));
    const std::string png = ReadFile(first);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(int(uint8_t(png[24])), 8);  // bit depth
    EXPECT_EQ(int(uint8_t(png[25])), 2);  // colour type: RGB
    Texture2D decoded(2, 2);
    ASSERT_TRUE(decoded.LoadImage({reinterpret_cast<const uint8_t*>(png.data()), png.size()}));
    EXPECT_EQ(decoded.width(), 1024);
    EXPECT_EQ(decoded.height(), 1024);
    EXPECT_EQ(UserData::Instance().FingerFinishCount(), 2);
    // The picture itself: the pose's white finger slots over the light background.
    EXPECT_GT(decoded.GetPixel(512, 512).r, 0.8f);

    ViewController::CloseView(v->gameObject());
    Frames(1);
    EXPECT_EQ(GameObject::Find("SaveFinishImageWidget(Clone)"), nullptr);
    ASSERT_NE(Open(), nullptr);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(dir / "data/FingerFinishImages/Screenshot2.png"));
    EXPECT_EQ(UserData::Instance().FingerFinishCount(), 3);
}

// An unreadable save template, or a folder that cannot be made: no image, the counter stays,
// and the screen still grants the coins and goes back to the lobby.
TEST_F(FinishScreenTest, WithoutTheSaveTemplateOrFolderTheRewardStillWorks) {
    for (bool brokenTemplate : {true, false}) {
        SCOPED_TRACE(brokenTemplate);
        if (brokenTemplate)
            Write("Prefab/UI/Widget/SaveFinishImageWidget.prefab", "{ not a template");
        else  // a file where the folder should be
            std::ofstream(dir / "data/FingerFinishImages") << "x";
        UserData::Instance().SetFingerFinishCount(4);
        FreeModeFinishView* v = Open();
        ASSERT_NE(v, nullptr);
        Advance(3.6f);
        Press(v->NormalBtn);
        Advance(2.1f);
        EXPECT_EQ(UserData::Instance().CoinsCount(), firstDraw);
        EXPECT_EQ(BackToLobby(), 1);
        EXPECT_EQ(UserData::Instance().FingerFinishCount(), 4);
        EXPECT_FALSE(errors.empty());
        std::filesystem::remove_all(dir / "res/Prefab/UI/Widget");
        std::filesystem::remove_all(dir / "data/FingerFinishImages");
        Restart();
        InstallGame();
        errors.clear();
    }
}

// The posed-hand picture: finger pictures on the slots (a finger without one hidden), both sets
// on a pose that shows the fingers twice, and the nail and ring drawings only when chosen.
TEST_F(FinishScreenTest, PosePictureFillsFingerSlots) {
    for (const char* name : {"pose01", "pose02"}) {
        SCOPED_TRACE(name);
        poseName = name;
        InstallGame();
        FreeModeFinishView* v = Open();
        PoseMaskItem* picture = v->poseMaskItem.Get();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->pose.Get(), nullptr);
        PoseItem* pose = picture->pose->GetComponent<PoseItem>();
        ASSERT_NE(pose, nullptr);
        const bool twice = std::string(name) == "pose02";
        EXPECT_EQ(pose->Fingers2.Get() != nullptr, twice);
        for (Transform* set : {pose->Fingers.Get(), pose->Fingers2.Get()}) {
            if (!set) continue;
            for (int i = 0; i < 5; ++i) {
                Image* img = set->GetChild(i)->gameObject()->GetComponentInChildren<Image>(true);
                EXPECT_EQ(img->gameObject()->activeSelf(), i != 4) << i;
                if (i != 4) {
                    ASSERT_NE(img->sprite(), nullptr);
                    EXPECT_EQ(img->sprite()->rect().width, 512.0f);
                }
            }
        }
        EXPECT_FALSE(pose->nail->gameObject()->activeSelf());
        GameData::Nail nail;
        nail.Pose = name;
        nail.Name = "nail01";
        picture->ChangeNail(&nail);
        EXPECT_TRUE(pose->nail->gameObject()->activeSelf());
        EXPECT_FALSE(pose->ring->gameObject()->activeSelf());
        Restart();
    }
}

}  // namespace
}  // namespace screenstest

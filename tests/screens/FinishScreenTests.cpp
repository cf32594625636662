#include <fstream>
#include <iterator>

#include "ScreensFixture.h"
#include "game/data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/PoseItem.h"
#include "game/play/screens/PoseMaskItem.h"
#include "game/play/screens/SaveFinishImageWidget.h"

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
        ScreensHooks::baseRewardMoney = [this] {
            ++rewardReads;
            return 120;
        };
        ScreensHooks::startPlayRewarded = [this](CommonEnum::REWARDED_PLACE place,
                                                 std::function<void(bool)> done) {
            places.push_back(place);
            pendingVideo = std::move(done);
        };
        ScreensHooks::freeModeFinishViewClamBtnAction = [this] { backToLobby.push_back("video"); };
        ScreensHooks::freeModeFinishViewNoThanksBtnAction = [this] {
            backToLobby.push_back("plain");
        };
        auto pose = std::make_shared<GameData::Pose>();
        pose->Name = poseName;
        ScreensHooks::currentPose = [pose] { return pose; };
        ScreensHooks::currentPoseBackground = [] { return nullptr; };
        ScreensHooks::currentNail = [] { return nullptr; };
        ScreensHooks::currentRing = [] { return nullptr; };
        ScreensHooks::getPosTex = [](int finger) -> std::shared_ptr<Texture2D> {
            if (finger == 4) return nullptr;
            auto t = std::make_shared<Texture2D>(512, 1024);
            return t;
        };
    }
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

    std::string poseName = "pose01";
    int rewardReads = 0;
    std::vector<CommonEnum::REWARDED_PLACE> places;
    std::function<void(bool)> pendingVideo;
    std::vector<std::string> backToLobby;
};

// One draw of the base amount per screen; the plain claim grants it, a completed video three
// times it; the balance is saved and the game goes back to the lobby once.
TEST_F(FinishScreenTest, RewardIsDrawnOnceAndGrantedOncePlainOrTripled) {
    struct Case {
        bool video;
        int granted;
        const char* route;
    };
    for (const Case& c : {Case{false, 120, "plain"}, Case{true, 360, "video"}}) {
        SCOPED_TRACE(c.route);
        UserData::Instance().SetCoinsCount(50);
        FreeModeFinishView* v = Open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->AdMoneyText->text(), "360");
        EXPECT_EQ(v->NoMoneyText->text(), "120");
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
        EXPECT_EQ(UserData::Instance().CoinsCount(), 50 + c.granted);
        // Saved to the preference file at once.
        PlayerPrefs::Reload();
        EXPECT_EQ(UserData::Instance().CoinsCount(), 50 + c.granted);
        EXPECT_TRUE(backToLobby.empty());
        Advance(0.6f);
        EXPECT_EQ(v->coinWidget->currentCoinCount, 50 + c.granted);  // counted up
        Advance(0.5f);
        EXPECT_EQ(backToLobby, std::vector<std::string>{c.route});
        EXPECT_EQ(ViewController::GetView<FreeModeFinishView>("FreeModeFinishView"), nullptr);
        EXPECT_EQ(rewardReads, 1);
        EXPECT_EQ(Count("ClaimDoubledReward"), c.video ? 2 : 0);
        Restart();
        InstallGame();
        rewardReads = 0;
        places.clear();
        backToLobby.clear();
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
        EXPECT_EQ(UserData::Instance().CoinsCount(), 120);
        EXPECT_EQ(backToLobby.size(), 1u);
        EXPECT_EQ(UserData::Instance().FingerFinishCount(), 4);
        EXPECT_FALSE(errors.empty());
        std::filesystem::remove_all(dir / "res/Prefab/UI/Widget");
        std::filesystem::remove_all(dir / "data/FingerFinishImages");
        Restart();
        InstallGame();
        backToLobby.clear();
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

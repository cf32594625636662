// A free design left after its second finger (the thumb and the index finger saved, the game
// quit) and started again: both fingers come back on the hand and the design goes on at the
// middle finger; once from the records a save leaves, once after the executable played them.

#include <fstream>

#include "GameProcess.h"
#include "GameRun.h"
#include "game/data/FingerNailData.h"
#include "game/data/UserData.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/nail/NailDataProxy.h"
#include "game/play/screens/MainProxy.h"

using namespace e2e;
using Big = PorcessControllerFreeMode::Big;

namespace {

class FingerResumeTest : public GameRun {
protected:
    // The two finger pictures and records the save of a finished finger leaves.
    void BeforeLaunch() override {
        const std::filesystem::path fingers = data_ / "Fingers";
        std::filesystem::create_directories(fingers);
        const engine::Color32 colours[2] = {{220, 40, 60, 255}, {40, 90, 220, 255}};
        for (int i = 0; i < 2; ++i) {
            const int finger = 4 - i;
            engine::Texture2D picture(1024, 1024);
            std::vector<engine::Color32> px(size_t(1024) * 1024, colours[i]);
            picture.SetPixels32(px);
            const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(picture);
            std::ofstream(fingers / (std::to_string(finger) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
            FingerNailData record;
            record.FingerNum = finger;
            record.NailShape = 1 + i;
            record.FinalMap = std::to_string(finger) + ".png";
            record.localScale = {1, 1, 1};
            UserData::Instance().SaveFingerDatas(finger, record);
        }
    }
};

TEST_F(FingerResumeTest, QuitAfterTheSecondFingerAndStartAgainResumesAtTheThird) {
    ASSERT_TRUE(RunUntil([] { return Active("MainView/StartBtn"); }, 60 * 20));
    WatchErrors();
    auto* c = ProcessSingleton::Instance().FreeMode();
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->isFinishAllFinger);
    EXPECT_EQ(c->fingerSortIndex, 2);
    EXPECT_EQ(c->currentFingerNumber, 2);

    ASSERT_TRUE(TapControl("MainView/StartBtn"));
    // Both saved fingers show their pictures; their bare nails are put away.
    ASSERT_TRUE(
        RunUntil([] { return engine::FindObjectsOfType<NailDataProxy>(false).size() == 2; }, 120));
    for (int finger : {4, 3}) {
        SCOPED_TRACE(finger);
        engine::GameObject* bone = c->FingerBone(finger);
        ASSERT_TRUE(bone);
        auto* shown = bone->GetComponentInChildren<NailDataProxy>();
        ASSERT_TRUE(shown) << "the saved finger is not shown";
        auto tex = shown->BaseMap ? shown->BaseMap->material()->mainTexture() : nullptr;
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), 1024);
        EXPECT_FALSE(bone->transform()->GetChild(0)->gameObject()->activeSelf());
    }
    // The design goes on at the middle finger, with its fixing.
    ASSERT_TRUE(RunUntil([&] { return c->bigStepType == Big::FreeModeFixNail; }, 60 * 6));
    EXPECT_EQ(c->currentFingerNumber, 2);
    EXPECT_TRUE(c->FingerBone(2)->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

namespace {

// The same second start, after a first one in which the game executable played the thumb and the
// index finger by touch (the whole-hand script up to the middle finger's close-up) and quit.
class PlayedFingerResumeTest : public GameRun {
protected:
    void PrepareData(const std::filesystem::path& data) override {
        std::ifstream in(ScriptPath("free-design-hand.touches"));
        std::string line, kept;
        while (std::getline(in, line)) {
            kept += line + "\n";
            if (line.find("shot hand-finger2-bare.png") != std::string::npos) break;
        }
        ASSERT_NE(kept.find("hand-finger2-bare.png"), std::string::npos);
        GameProcess first;
        first.name = "resume-first-start";
        first.scriptText = kept;
        first.dataDir = data;
        const GameExit r = RunGameProcess(first);
        ASSERT_TRUE(r.Clean()) << r.Summary();
        ASSERT_TRUE(std::filesystem::exists(data / "Fingers" / "4.png"));
        ASSERT_TRUE(std::filesystem::exists(data / "Fingers" / "3.png"));
        ASSERT_FALSE(std::filesystem::exists(data / "Fingers" / "2.png"));
    }
};

TEST_F(PlayedFingerResumeTest, TwoFingersPlayedThenQuitComeBackAndTheDesignGoesOnAtTheThird) {
    ASSERT_TRUE(RunUntil([] { return Active("MainView/StartBtn"); }, 60 * 20));
    WatchErrors();
    auto* c = ProcessSingleton::Instance().FreeMode();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->currentFingerNumber, 2);
    ASSERT_TRUE(TapControl("MainView/StartBtn"));
    ASSERT_TRUE(
        RunUntil([] { return engine::FindObjectsOfType<NailDataProxy>(false).size() == 2; }, 120));
    for (int finger : {4, 3}) {
        SCOPED_TRACE(finger);
        engine::GameObject* bone = c->FingerBone(finger);
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->GetComponentInChildren<NailDataProxy>()) << "the played finger is lost";
    }
    ASSERT_TRUE(RunUntil([&] { return c->bigStepType == Big::FreeModeFixNail; }, 60 * 6));
    EXPECT_EQ(c->currentFingerNumber, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

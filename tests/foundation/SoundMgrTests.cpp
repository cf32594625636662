#include <gtest/gtest.h>

#include "FoundationHostFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/FoundationSettings.h"
#include "foundation/SoundMgr.h"

namespace {

// The shipped "Sound" template over the shipped and generated content, with the remote sound
// switch under the test's control.
class SoundMgrTest : public FoundationHostTest {
protected:
    void SetUp() override {
        FoundationHostTest::SetUp();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        // Another test of this program may have reset Resources to its built-in loaders.
        if (!engine::Resources::HasLoader(typeid(engine::AudioClip)))
            engine::Resources::RegisterLoader<engine::AudioClip>(
                "AudioClip", {".wav"}, [](const engine::AssetSource& s) {
                    return engine::AudioClip::FromWav(s.data, s.name, s.origin);
                });
        SoundMgr::RegisterType();
        FoundationSettings::isPlaySoundSource = [this] { return soundOn; };
        auto tpl = engine::Resources::Load<engine::Template>("Prefab/Object/Sound.prefab");
        ASSERT_TRUE(tpl);
        root = engine::Instantiate(tpl);
        mgr = SoundMgr::Instance.Get();
        ASSERT_TRUE(mgr);
    }
    void TearDown() override {
        FoundationSettings::isPlaySoundSource = nullptr;
        FoundationHostTest::TearDown();
        // Keep the loaders the host registered; drop only this test's roots and assets.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoots({});
    }
    size_t Voices() { return engine::AudioMixer::Instance().activeVoiceCount(); }

    bool soundOn = false;
    engine::GameObject* root = nullptr;
    SoundMgr* mgr = nullptr;
};

TEST_F(SoundMgrTest, TheTemplateCarriesThePlayersAndTheGeneratedClips) {
    ASSERT_TRUE(mgr->BGMPlayer && mgr->SoundPlayer && mgr->LoopSoundPlayer);
    ASSERT_EQ(mgr->BGMs.size(), 1u);
    for (const auto& clip :
         {mgr->BGMs[0], mgr->takePicClip, mgr->cutNailClip, mgr->polishingClip}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.05f) << clip->name;
    }
    EXPECT_NEAR(mgr->polishingClip->length(), 1.0f, 0.01f);
    // The resource front names sounds with ".mp3"; the ".wav" file answers.
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sound/CutNail.mp3"), mgr->cutNailClip);
}

TEST_F(SoundMgrTest, EffectsAndTheLoopStaySilentWhileTheSwitchIsOff) {
    mgr->StartCutNailSound();
    mgr->StartTakePicSound();
    mgr->StartPolishingSound();
    EXPECT_FALSE(mgr->SoundPlayer->isPlaying());
    EXPECT_FALSE(mgr->LoopSoundPlayer->isPlaying());
    EXPECT_EQ(Voices(), 0u);
    mgr->PlayNormalButtom();
    mgr->PlayAddCoin();
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(SoundMgrTest, OneShotsOverlapAndTheLoopRestartsAndPauses) {
    soundOn = true;
    mgr->StartCutNailSound();
    mgr->StartCutNailSound();
    EXPECT_TRUE(mgr->SoundPlayer->isPlaying());
    EXPECT_EQ(Voices(), 2u) << "two quick cuts play twice, overlapping";
    mgr->StartTakePicSound();
    EXPECT_EQ(Voices(), 3u);
    Frames(12);  // 0.2 s: the clipper clips (0.12 s) are over, the shutter is not
    EXPECT_EQ(Voices(), 1u);

    mgr->StartPolishingSound();
    EXPECT_TRUE(mgr->LoopSoundPlayer->isPlaying());
    EXPECT_EQ(mgr->LoopSoundPlayer->clip(), mgr->polishingClip);
    Frames(30);
    EXPECT_GT(mgr->LoopSoundPlayer->time(), 0.3f);
    mgr->StopPolishingSound();
    EXPECT_FALSE(mgr->LoopSoundPlayer->isPlaying());
    mgr->StartPolishingSound();
    EXPECT_TRUE(mgr->LoopSoundPlayer->isPlaying());
    EXPECT_LT(mgr->LoopSoundPlayer->time(), 0.05f) << "a new start begins the loop again";

    // The switch going off while the file is held must not leave the loop running.
    soundOn = false;
    mgr->StopPolishingSound();
    EXPECT_FALSE(mgr->LoopSoundPlayer->isPlaying());
}

TEST_F(SoundMgrTest, MusicStartsAtTheFirstTrackAndOnlyTheLastChangeStarts) {
    engine::AudioSource* bgm = mgr->BGMPlayer.Get();
    mgr->ChangeBGMVolume(0.8f);  // music is not gated by the switch
    EXPECT_EQ(bgm->clip(), mgr->BGMs[0]);
    EXPECT_TRUE(bgm->isPlaying());
    Frames(30);
    EXPECT_NEAR(bgm->volume(), 0.8f, 1e-3f);

    auto other = engine::AudioClip::Create("other", 1, 8000, std::vector<float>(8000, 0.0f));
    mgr->BGMs.push_back(other);
    engine::LogCapture log;
    mgr->onChangeBGM(1, 0.5f);
    EXPECT_TRUE(log.Contains("Change BGM:1"));
    Frames(6);  // 0.1 s into the fade-out
    const float mid = bgm->volume();
    EXPECT_LT(mid, 0.8f);
    EXPECT_GT(mid, 0.0f);
    mgr->onChangeBGM(0, 0.6f);  // cuts the first fade-out short; its music never starts
    Frames(1);
    EXPECT_LE(bgm->volume(), mid) << "the new fade-out starts where the old one stood";
    Frames(13);  // past the end the first fade-out would have had
    EXPECT_NE(bgm->clip().get(), other.get()) << "the cut-short fade-out must not start its music";
    Frames(30);
    EXPECT_EQ(bgm->clip(), mgr->BGMs[0]);
    EXPECT_NEAR(bgm->volume(), 0.6f, 1e-3f);

    mgr->onChangeBGM(7, 1.0f);  // no such track: logged, the music stays
    Frames(40);
    EXPECT_TRUE(log.Contains("no music 7", engine::LogLevel::Error));
    EXPECT_EQ(bgm->clip(), mgr->BGMs[0]);
}

TEST_F(SoundMgrTest, InstanceIsTheLastWokenAndReadsNullOnceDestroyed) {
    engine::GameObject* second = engine::GameObject::Create("Sound2");
    auto* other = second->AddComponent<SoundMgr>();
    EXPECT_EQ(SoundMgr::Instance.Get(), other);
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(SoundMgr::Instance.Get(), nullptr);
}

}  // namespace

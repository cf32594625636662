/*
 * Checks sound from file bytes to mixed output. The clip tests build WAV files in memory, decode
 * them and compare the samples, and feed in broken ones that must give null and a logged error.
 * The source tests play constant-valued clips at 1000 output frames a second, then advance the
 * device clock or pull frames straight from the mixer. Mixer, listener and installed device are
 * shared by the process, so the fixture restores them around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {

// Low byte first, as WAV stores its numbers: 0x1234 is appended as 34 12.
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF), s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A RIFF/WAVE file with the given format fields and raw sample bytes.
std::string Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& samples,
                uint16_t format = 1, bool extraChunk = false) {
    std::string body = "WAVE";
    if (extraChunk) {  // an odd-sized chunk before the format, padded to even
        body += "LIST";
        Put32(body, 3);
        body += "abc";
        body += '\0';
    }
    body += "fmt ";
    Put32(body, 16);
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * bits / 8);
    Put16(body, uint16_t(channels * bits / 8));
    Put16(body, bits);
    body += "data";
    Put32(body, uint32_t(samples.size()));
    body += samples;
    // The RIFF size counts from "WAVE" on and leaves out the 8 bytes before it: four mono 16-bit
    // samples make a body of 44 bytes and a file of 52.
    std::string out = "RIFF";
    Put32(out, uint32_t(body.size()));
    return out + body;
}

std::string Pcm16(const std::vector<int16_t>& v) {
    std::string s;
    for (int16_t x : v) Put16(s, uint16_t(x));
    return s;
}

// A constant level rather than a wave, so a mixed sample shows the gain applied to it wherever
// playback stands. Tone(0.5f) holds 500 samples.
std::shared_ptr<AudioClip> Tone(float seconds, int rate = 1000, float value = 0.5f) {
    return AudioClip::Create("tone", 1, rate, std::vector<float>(size_t(seconds * rate), value));
}

TEST(AudioClipTest, ReadsPcmWavInEachSupportedLayout) {
    // Samples are divided by 32768, so 16384 reads as 0.5 and 32767 stays just under 1.
    auto mono16 = AudioClip::FromWav(Wav(1, 8000, 16, Pcm16({0, 16384, -32768, 32767})), "m16");
    ASSERT_TRUE(mono16);
    EXPECT_EQ(mono16->channels(), 1);
    EXPECT_EQ(mono16->frequency(), 8000);
    EXPECT_EQ(mono16->samples(), 4);
    EXPECT_FLOAT_EQ(mono16->length(), 4.0f / 8000);
    EXPECT_EQ(mono16->data(), (std::vector<float>{0, 0.5f, -1, 32767.0f / 32768}));

    // Eight-bit samples are unsigned around 128: 0xC0 is (192 - 128) / 128 = 0.5. The explicit
    // length keeps the zero byte from ending the string, and the extra chunk makes the reader skip
    // an odd size with its padding.
    auto stereo8 =
        AudioClip::FromWav(Wav(2, 22050, 8, std::string("\x80\x00\xC0\xFF", 4), 1, true), "s8");
    ASSERT_TRUE(stereo8);
    EXPECT_EQ(stereo8->channels(), 2);
    EXPECT_EQ(stereo8->samples(), 2);
    EXPECT_EQ(stereo8->data(), (std::vector<float>{0, -1, 0.5f, 127.0f / 128}));
    float frame[2];
    EXPECT_EQ(stereo8->GetData(frame, 2, 1), 2u);
    EXPECT_FLOAT_EQ(frame[0], 0.5f);
}

TEST(AudioClipTest, BadFilesAreLoggedAndGiveNull) {
    std::string good = Wav(1, 8000, 16, Pcm16({1, 2, 3, 4}));
    // The good file is 52 bytes: 12 of RIFF header, 24 of format chunk, 8 of data header and 8 of
    // samples. The cuts at 12, 30 and 49 therefore fall where their labels say. The entries from
    // "24-bit" on hold whole frames, so missing data cannot be why they are refused.
    struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a WAV", "\x89PNG\r\n\x1a\n" + std::string(40, '\0')},
        {"header only", good.substr(0, 12)},
        {"cut inside the format chunk", good.substr(0, 30)},
        {"cut inside the data", good.substr(0, good.size() - 3)},
        {"24-bit", Wav(1, 8000, 24, std::string(6, '\0'))},
        {"three channels", Wav(3, 8000, 16, std::string(12, '\0'))},
        {"not PCM", Wav(1, 8000, 16, std::string(4, '\0'), 3)},
        {"rate 0", Wav(1, 0, 16, std::string(4, '\0'))},
    };
    for (const auto& c : cases) {
        // A new capture per case, so an error logged for an earlier file cannot satisfy this one.
        LogCapture capture;
        EXPECT_EQ(AudioClip::FromWav(c.bytes, "bad", "Sounds/bad.wav"), nullptr) << c.what;
        EXPECT_TRUE(capture.Contains("Sounds/bad.wav", LogLevel::Error)) << c.what;
    }
}

TEST(AudioClipTest, LoadsThroughResources) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("lq-audio-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sounds");
    std::ofstream(root / "Sounds/cut.wav", std::ios::binary) << Wav(1, 8000, 16, Pcm16({7, 7}));
    std::ofstream(root / "Sounds/broken.wav", std::ios::binary) << "RIFF";
    Resources::ResetForTests();
    Resources::SetRoots({root});
    RegisterAudioTypes();
    // Asked for as .mp3 while only cut.wav exists: the extension in the path does not decide which
    // file is found.
    auto clip = Resources::Load<AudioClip>("Sounds/cut.mp3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "cut");
    EXPECT_EQ(clip->samples(), 2);
    {
        LogCapture capture;
        EXPECT_EQ(Resources::Load<AudioClip>("Sounds/broken"), nullptr);
        EXPECT_TRUE(capture.Contains("broken", LogLevel::Error));
    }
    Resources::ResetForTests();
    fs::remove_all(root);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Lifecycle::DestroyAll();
        SceneManager::Reset();
        AudioDevice::Install(nullptr);
        AudioMixer::Instance().StopAll();
        // One channel at 1000 Hz makes a mixed frame one float and one millisecond.
        AudioMixer::Instance().SetOutputFormat(1000, 1);
        AudioListener::SetVolume(1);
        AudioListener::SetPause(false);
    }
    static AudioSource* Source() {
        return GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    static void Frame(float seconds) { AudioDevice::Current().Update(seconds); }
    // Mixing also moves the voices on, so a call uses up playing time. The buffer is sized for the
    // single output channel set in Reset.
    static std::vector<float> Mixed(int frames) {
        std::vector<float> out(static_cast<size_t>(frames));
        AudioMixer::Instance().Mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioSourceTest, MainClipEndsOnTheSilentDeviceAfterItsLength) {
    AudioSource* source = Source();
    source->SetClip(Tone(0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frame(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    Frame(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 0u);

    source->SetLoop(true);
    source->Play();
    Frame(0.6f);
    EXPECT_TRUE(source->isPlaying());
    // Played again from the start, 0.6 s wraps once round the 0.5 s clip to 0.1.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource* source = Source();
    auto click = Tone(1.0f);
    source->PlayOneShot(click);
    Frame(0.5f);
    source->PlayOneShot(click);
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 2u);
    // Both sound at once: 0.5 + 0.5.
    EXPECT_FLOAT_EQ(Mixed(1)[0], 1.0f);
    // The first voice has now run 1.1 s and is gone; the second stands near 0.6 s and needs the
    // next 0.5 s to finish.
    Frame(0.6f);
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
    Frame(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsPlayRestartsStopEndsEverything) {
    AudioSource* source = Source();
    source->SetClip(Tone(1.0f));
    source->Play();
    source->PlayOneShot(Tone(1.0f));
    Frame(0.3f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frame(5.0f);  // paused voices do not advance
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    source->Play();  // from the beginning, as the polishing loop does
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeMuteListenerAndResamplingShapeTheMix) {
    AudioSource* source = Source();
    source->SetClip(Tone(1.0f, 500, 0.8f));  // half the output rate: still lasts one second
    source->SetVolume(0.5f);
    source->Play();
    // Clip level times source volume: 0.8 * 0.5 = 0.4. The listener's 0.5 then halves it to 0.2.
    EXPECT_FLOAT_EQ(Mixed(1)[0], 0.4f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Mixed(1)[0], 0.2f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Mixed(1)[0], 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted sources keep time
    source->SetMute(false);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(Mixed(1)[0], 0.0f);
    AudioListener::SetPause(false);
    // Three unpaused single-frame mixes have already run, so rest[990] lies at least 993 frames
    // into the 1000 the clip lasts, and rest[999] at 1002 or beyond.
    std::vector<float> rest = Mixed(1000);
    EXPECT_FLOAT_EQ(rest[990], 0.2f);
    EXPECT_FLOAT_EQ(rest[999], 0.0f);  // ended after 1 s of output
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoices) {
    AudioSource* source = Source();
    source->SetClip(Tone(1.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 0u);
    source->Play();  // a disabled source stays silent
    source->PlayOneShot(Tone(1.0f));
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 0u);
    source->SetEnabled(true);
    // One voice of each kind is left sounding, so destruction has both to stop.
    source->PlayOneShot(Tone(1.0f));
    source->Play();
    Object::DestroyImmediate(source->gameObject());
    EXPECT_EQ(AudioMixer::Instance().activeVoiceCount(), 0u);
}

}  // namespace

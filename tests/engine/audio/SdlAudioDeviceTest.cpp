#include "engine/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioMixer.h"

using namespace engine;

// With a display named, SDL's session-bus connection (thread priority, screen saver) keeps a
// buffer libdbus never frees; nothing of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// SDL's dummy driver pulls buffers like a sound card would, without one. Only opening, mixing
// from SDL's thread and closing are checked: how fast it pulls is SDL's business.
TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndCloses) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto clip = AudioClip::Create("tone", 1, 8000, std::vector<float>(80, 0.25f));
    {
        auto device = SdlAudioDevice::Open(22050, 512);
        if (!device) GTEST_SKIP() << "SDL offers no audio driver here";
        EXPECT_EQ(device->name(), "sdl");
        EXPECT_EQ(AudioMixer::Instance().outputChannels(), 2);
        AudioMixer::Instance().Play(clip, 1, true);
        device->Update(0.1f);  // real devices advance on their own
    }
    AudioMixer::Instance().StopAll();
    AudioMixer::Instance().SetOutputFormat(48000, 2);
}

}  // namespace

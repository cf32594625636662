#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL: the SDL audio thread pulls each buffer from the mixer (which takes its own
// lock). Opened only by the window host, after SDL is initialised; the headless host never
// touches it.
class SdlAudioDevice final : public AudioDevice {
public:
    // Null (logged) when SDL cannot open an output; the caller keeps the silent device then.
    static std::unique_ptr<SdlAudioDevice> Open(int frequency = 48000, int bufferFrames = 1024);
    ~SdlAudioDevice() override;

    std::string name() const override { return "sdl"; }
    void Update(float) override {}

private:
    explicit SdlAudioDevice(uint32_t deviceId) : deviceId_(deviceId) {}
    uint32_t deviceId_;
};

}  // namespace engine

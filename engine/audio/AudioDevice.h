#pragma once

#include <memory>
#include <string>

namespace engine {

// Where the mixed sound goes. Exactly one device is current; it starts as the silent one, and
// the window host installs the SDL device when it opens one. The host calls Update once a frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string name() const = 0;
    // Once a frame with the frame's real (unscaled) duration.
    virtual void Update(float unscaledDeltaTime) = 0;

    static AudioDevice& Current();
    // Replaces the current device (null installs a silent one). The old one is closed first.
    static void Install(std::unique_ptr<AudioDevice> device);
};

// No output: every frame advances the voices by the frame's time, so clips end when they would
// have ended on a speaker. The headless host and tests use it.
class SilentAudioDevice final : public AudioDevice {
public:
    std::string name() const override { return "silent"; }
    void Update(float unscaledDeltaTime) override;
};

}  // namespace engine

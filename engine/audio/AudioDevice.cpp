/*
 * Keeps the current device in a function-local slot, filled with a silent device on first use.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& CurrentSlot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *CurrentSlot();
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // The slot is null until the next line, so a device's destructor must not call Current.
    CurrentSlot().reset();
    CurrentSlot() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void SilentAudioDevice::Update(float unscaledDeltaTime) {
    AudioMixer::Instance().Advance(unscaledDeltaTime);
}

}  // namespace engine

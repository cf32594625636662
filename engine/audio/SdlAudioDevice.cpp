/*
 * Opens an SDL output and feeds it from the mixer through a callback. The mixer gets the requested
 * format before opening and the granted one after it, and only then is playback started.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
void Callback(void*, Uint8* stream, int len) {
    int channels = AudioMixer::Instance().outputChannels();
    int frames = len / int(sizeof(float)) / channels;
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int frequency, int bufferFrames) {
    // A machine without sound output is no fault: the host plays on the silent device.
    Logger& log = Log::Get("SdlAudioDevice");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning("SDL audio could not start: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = Uint16(bufferFrames);
    want.callback = Callback;
    // The mixer's format must be set before the callback can run.
    AudioMixer::Instance().SetOutputFormat(frequency, 2);
    // Only the rate may differ from the request; SDL converts the rest, so the callback can count
    // on float stereo.
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        log.warning("no audio output: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_LockAudioDevice(id);
    // If 44100 Hz were granted for 48000, a mixer left at the old rate would play everything slow
    // and low.
    AudioMixer::Instance().SetOutputFormat(have.freq, 2);
    SDL_UnlockAudioDevice(id);
    log.info("audio output at {} Hz, {} frames per buffer", have.freq, have.samples);
    // SDL opens devices paused; 0 starts the callbacks.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id));
}

SdlAudioDevice::~SdlAudioDevice() {
    // The device closes first, which ends its callbacks before the subsystem goes.
    SDL_CloseAudioDevice(deviceId_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine

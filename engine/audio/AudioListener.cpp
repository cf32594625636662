/*
 * Forwards the global volume and pause to the mixer, which stores both, so they work without a
 * listener object.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() {
    return AudioMixer::Instance().masterVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioMixer::Instance().SetMasterVolume(volume);
}
bool AudioListener::pause() {
    return AudioMixer::Instance().masterPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioMixer::Instance().SetMasterPaused(paused);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0 is never a voice

// The voices playing right now and the one place their state lives. Sources start and steer
// voices from the main thread; the device either mixes them into its buffer (on the audio thread)
// or, when silent, only advances them by the frame's time. Every call takes the mixer's lock, so
// both threads may use it. Clips are resampled linearly to the output rate.
class AudioMixer {
public:
    static AudioMixer& Instance();

    // Output format the device mixes at (default 48000 Hz stereo).
    void SetOutputFormat(int frequency, int channels);
    int outputFrequency() const;
    int outputChannels() const;

    // Starts `clip` at `startSeconds`; 0 when there is no clip or it is empty.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                 double startSeconds = 0);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    void Seek(VoiceId id, double seconds);
    // Still playing or paused (a finished or stopped voice is gone).
    bool IsActive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    // Play position in seconds of the clip; 0 for a voice that is gone.
    double Position(VoiceId id) const;
    size_t activeVoiceCount() const;
    void StopAll();

    // Scales everything (the listener's volume) and holds every voice (the listener's pause).
    void SetMasterVolume(float volume);
    float masterVolume() const;
    void SetMasterPaused(bool paused);
    bool masterPaused() const;

    // Adds `frames` frames of every playing voice into `out` (interleaved at the output
    // channels; overwritten, then clamped to [-1, 1]) and advances them.
    void Mix(float* out, int frames);
    // Advances every playing voice by `seconds` without producing sound (the silent device).
    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void RemoveFinished();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int frequency_ = 48000;
    int channels_ = 2;
    float masterVolume_ = 1;
    bool masterPaused_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips on its object: one main clip (Play / Pause / UnPause / Stop, looping or not) and
// any number of overlapping one-shots. Sounds are not placed in space: the listener hears every
// source at its volume. Disabling or destroying the source stops what it plays.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // A different clip stops the main clip (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the main clip from the beginning (or restarts it).
    void Play();
    // Plays `clip` once beside anything already playing, at volume * volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Holds the main clip and the one-shots where they are; UnPause resumes them.
    void Pause();
    void UnPause();
    // Stops the main clip and every one-shot.
    void Stop();

    // The main clip or a one-shot is playing (not paused, not finished).
    bool isPlaying() const;
    // Position in the main clip, in seconds (0 when it is not playing or paused).
    float time() const;
    void SetTime(float seconds);

protected:
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void Prune() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    VoiceId main_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine

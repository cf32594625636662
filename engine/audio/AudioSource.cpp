/*
 * Turns calls on the component into mixer voices and remembers their ids, one for the main clip
 * and a list for the one-shots. A main id of 0 means there is no voice to steer; a non-zero id may
 * belong to a voice that has already ended, which the mixer no longer finds. Volumes pass through
 * EffectiveVolume, so mute and scale are applied in one place.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {
namespace {
AudioMixer& mixer() {
    return AudioMixer::Instance();
}
}  // namespace

// The mixer shares ownership of the clip, so without this a looping voice would play on after its
// source is gone.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (main_) mixer().Stop(main_);
    main_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_) mixer().SetVolume(main_, EffectiveVolume(1));
    // Each one-shot keeps its own scale: volume 0.5 with scale 0.4 plays at 0.2.
    for (const OneShot& s : oneShots_) mixer().SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the unchanged volume again; volume_ survives muting, so unmuting restores it.
    SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (main_) mixer().SetLoop(main_, loop);
}

void AudioSource::Play() {
    if (main_) mixer().Stop(main_);
    main_ = 0;
    // Comes after the stop, so Play on an inactive source ends the old voice and starts none.
    if (!isActiveAndEnabled()) return;
    main_ = mixer().Play(clip_, EffectiveVolume(1), loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // Drops ended one-shots first, so the list does not grow with every sound ever played.
    Prune();
    VoiceId v = mixer().Play(std::move(clip), EffectiveVolume(volumeScale), false);
    if (v) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Pause() {
    if (main_) mixer().SetPaused(main_, true);
    for (const OneShot& s : oneShots_) mixer().SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (main_) mixer().SetPaused(main_, false);
    for (const OneShot& s : oneShots_) mixer().SetPaused(s.voice, false);
}

void AudioSource::Stop() {
    if (main_) mixer().Stop(main_);
    main_ = 0;
    for (const OneShot& s : oneShots_) mixer().Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::Prune() const {
    std::erase_if(oneShots_, [](const OneShot& s) { return !mixer().IsActive(s.voice); });
}

bool AudioSource::isPlaying() const {
    Prune();
    auto playing = [](VoiceId v) { return mixer().IsActive(v) && !mixer().IsPaused(v); };
    if (main_ && playing(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return playing(s.voice); });
}

float AudioSource::time() const {
    return main_ ? float(mixer().Position(main_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (main_) mixer().Seek(main_, seconds);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine

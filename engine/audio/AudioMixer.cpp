/*
 * Keeps the playing voices in a vector and moves their positions, either while mixing or by time
 * alone. Callers hold ids that are looked up under the lock, so steering a voice that has ended
 * does nothing. A voice that ends during a pass drops its clip and is erased when the pass is
 * over; whenever the lock is free, every voice in the vector therefore has a clip, which Seek and
 * Position rely on.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

// A value out of range leaves the old setting in place, so frequency_ stays positive for the
// division in Mix and channels_ stays 1 or 2.
void AudioMixer::SetOutputFormat(int frequency, int channels) {
    std::lock_guard lock(mutex_);
    if (frequency > 0) frequency_ = frequency;
    if (channels == 1 || channels == 2) channels_ = channels;
}

int AudioMixer::outputFrequency() const {
    std::lock_guard lock(mutex_);
    return frequency_;
}

int AudioMixer::outputChannels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

// Call with mutex_ held. The pointer is good only until voices_ next changes.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                         double startSeconds) {
    // An empty clip must not get in: wrapping a looping voice by a length of 0 would make its
    // position NaN.
    if (!clip || clip->samples() == 0) return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    // Seconds become clip frames: 1.5 s at 44100 Hz is frame 66150. This reads clip, so it must
    // come before the move below. A start past the end is held at the length, where the next pass
    // ends the voice or, if it loops, wraps it.
    v.position = std::clamp(startSeconds * clip->frequency(), 0.0, double(clip->samples()));
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = volume;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

// Unlike Play, this stops at the last frame, so seeking past the end does not by itself put the
// voice beyond its clip. Play lets in no empty clip, so the upper bound is at least 0.
void AudioMixer::Seek(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->position =
            std::clamp(seconds * v->clip->frequency(), 0.0, double(v->clip->samples() - 1));
}

bool AudioMixer::IsActive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

bool AudioMixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && v->paused;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position / v->clip->frequency() : 0.0;
}

size_t AudioMixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    // There is no upper limit here; a value above 1 amplifies, and Mix clamps the sum.
    masterVolume_ = std::max(0.0f, volume);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::SetMasterPaused(bool paused) {
    std::lock_guard lock(mutex_);
    masterPaused_ = paused;
}

bool AudioMixer::masterPaused() const {
    std::lock_guard lock(mutex_);
    return masterPaused_;
}

// Call with mutex_ held and outside any loop over voices_, since erasing invalidates its
// iterators.
void AudioMixer::RemoveFinished() {
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    const int outCh = channels_;
    std::fill(out, out + size_t(frames) * size_t(outCh), 0.0f);
    // The buffer is already zeroed, so a pause yields silence and leaves the positions alone.
    if (masterPaused_) return;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        // These references may dangle once the clip is reset below, so the frame loop has to break
        // right after that.
        const AudioClip& clip = *v.clip;
        const std::vector<float>& data = clip.data();
        const int ch = clip.channels();
        const double total = clip.samples();
        // Clip frames per output frame: a 24000 Hz clip on a 48000 Hz output steps by 0.5.
        const double step = double(clip.frequency()) / double(frequency_);
        const float gain = v.volume * masterVolume_;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= total) {
                if (!v.loop) {
                    v.clip.reset();
                    break;
                }
                // Keeps the fraction, so the loop stays in time: 100.5 in a clip of 100 frames
                // becomes 0.5.
                v.position = std::fmod(v.position, total);
            }
            size_t i0 = size_t(v.position);
            // At the last frame a looping voice blends towards frame 0, which joins the seam; any
            // other voice holds the last frame instead of reading past the end.
            size_t i1 = i0 + 1 < size_t(total) ? i0 + 1 : (v.loop ? 0 : i0);
            float t = float(v.position - double(i0));
            float left = data[i0 * ch] + (data[i1 * ch] - data[i0 * ch]) * t;
            float right =
                ch == 2 ? data[i0 * ch + 1] + (data[i1 * ch + 1] - data[i0 * ch + 1]) * t : left;
            if (outCh == 2) {
                out[2 * f] += left * gain;
                out[2 * f + 1] += right * gain;
            } else {
                out[f] += (left + right) * 0.5f * gain;
            }
            v.position += step;
        }
    }
    // Clamps only the finished sum, so voices of opposite sign can cancel first: 0.8 + 0.7 - 0.6
    // gives 0.9.
    for (size_t i = 0; i < size_t(frames) * size_t(outCh); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    RemoveFinished();
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    if (masterPaused_) return;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const double total = v.clip->samples();
        // At 48000 Hz, 0.5 s moves 24000 frames. One step may span several loops, which fmod folds
        // back into the clip.
        v.position += seconds * v.clip->frequency();
        if (v.position >= total) {
            if (v.loop)
                v.position = std::fmod(v.position, total);
            else
                v.clip.reset();
        }
    }
    RemoveFinished();
}

}  // namespace engine

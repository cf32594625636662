#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A sound held in memory as interleaved float samples in [-1, 1]. Clips are immutable once made,
// so the mixer (on the audio thread) can read one while the game holds it. They come from WAV
// files (PCM, 8 or 16 bits, mono or stereo, any rate) or are built in code.
class AudioClip : public Object {
public:
    // `samples` holds `channels` interleaved values per frame; a partial last frame is dropped.
    // Null (logged) for 0 or more than 2 channels, or a rate that is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);

    // Parses a RIFF/WAVE file. Anything else, a format other than 8/16-bit PCM mono/stereo, or a
    // file cut short is logged (with `origin`) and gives null.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name,
                                              std::string_view origin = {});

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames (samples per channel).
    int samples() const { return int(data_.size() / size_t(channels_)); }
    float length() const { return float(samples()) / float(frequency_); }
    const std::vector<float>& data() const { return data_; }

    // Copies interleaved samples from frame `offsetSamples` into `out` (as many as fit);
    // returns the number of values copied.
    size_t GetData(float* out, size_t count, int offsetSamples) const;

    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

private:
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine

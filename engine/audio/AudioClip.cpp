/*
 * Builds clips from samples in memory or from the bytes of a WAV file. Both factories let through
 * only 1 or 2 channels and a non-zero rate, which the divisions in samples() and length() rely on.
 * The WAV path walks the chunks in file order, remembers the format chunk and converts the first
 * data chunk to floats.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

Logger& log() {
    return Log::Get("AudioClip");
}

// Assembles the value byte by byte, so it reads little-endian on any host and p needs no
// alignment: bytes 44 AC 00 00 give 44100.
uint32_t ReadU32(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint16_t ReadU16(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return uint16_t(b[0] | b[1] << 8);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

// Stores its arguments as given; the checks are made in Create and FromWav.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : Object(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    if (channels < 1 || channels > 2 || frequency <= 0) {
        log().error("clip '{}': {} channels at {} Hz is not supported", name, channels, frequency);
        return nullptr;
    }
    // Keeps whole frames only: 7 stereo values become 6, so a left value always has its right one.
    samples.resize(samples.size() - samples.size() % size_t(channels));
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name,
                                              std::string_view origin) {
    // This may be a view of name, so name must not be moved while fail can still be called; the
    // move waits for the final return.
    std::string_view where = origin.empty() ? std::string_view(name) : origin;
    auto fail = [&](std::string_view why) -> std::shared_ptr<AudioClip> {
        log().error("'{}' is not a usable WAV file: {}", where, why);
        return nullptr;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail("no RIFF/WAVE header");

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(pos, 4);
        uint32_t size = ReadU32(bytes.data() + pos + 4);
        size_t body = pos + 8;
        // Compares with the bytes left instead of adding body + size, which could wrap with a
        // 32-bit size_t. The loop condition keeps the subtraction from going below zero.
        if (size > bytes.size() - body) return fail("chunk '" + std::string(id) + "' is cut short");
        const char* p = bytes.data() + body;
        if (id == "fmt ") {
            if (size < 16) return fail("format chunk too small");
            format = ReadU16(p);
            channels = ReadU16(p + 2);
            rate = ReadU32(p + 4);
            blockAlign = ReadU16(p + 12);
            bits = ReadU16(p + 14);
            // The extensible layout holds the real format code in the first two bytes of its
            // sub-format field, at offset 24. A shorter chunk keeps 0xFFFE and is turned down at
            // the data chunk.
            if (format == kFormatExtensible && size >= 40) format = ReadU16(p + 24);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data before the format chunk");
            if (format != kFormatPcm) return fail("only PCM is supported");
            if (channels < 1 || channels > 2) return fail("only mono and stereo are supported");
            if (bits != 8 && bits != 16) return fail("only 8 and 16-bit samples are supported");
            if (rate == 0) return fail("sample rate 0");
            // For 16-bit stereo this must be 2 * 16 / 8 = 4 bytes per frame.
            if (blockAlign != channels * bits / 8) return fail("inconsistent block size");
            size_t count = size / (bits / 8);
            count -= count % channels;
            std::vector<float> data(count);
            if (bits == 8) {
                // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
                // gives about 0.992.
                for (size_t i = 0; i < count; ++i)
                    data[i] = (float(uint8_t(p[i])) - 128.0f) / 128.0f;
            } else {
                // The int16_t cast brings back the sign: 0x8000 becomes -32768 and so -1.
                for (size_t i = 0; i < count; ++i)
                    data[i] = float(int16_t(ReadU16(p + 2 * i))) / 32768.0f;
            }
            return std::make_shared<AudioClip>(std::move(name), channels, int(rate),
                                               std::move(data));
        }
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

size_t AudioClip::GetData(float* out, size_t count, int offsetSamples) const {
    if (!out || offsetSamples < 0) return 0;
    // The offset counts frames but count and the result count values: frame 10 of a stereo clip
    // starts at value 20.
    size_t start = size_t(offsetSamples) * size_t(channels_);
    if (start >= data_.size()) return 0;
    size_t n = std::min(count, data_.size() - start);
    std::memcpy(out, data_.data() + start, n * sizeof(float));
    return n;
}

}  // namespace engine

// The game's sounds: the camera shutter, the nail clipper, the file's polishing loop and one
// music loop. Short and plain, made from sines and seeded noise.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentgen/ContentGen.h"

namespace contentgen {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Two quick clacks of noise over a low thump: a camera shutter.
std::vector<float> Shutter() {
    auto s = Silence(0.25f);
    Noise noise(0x5eed01);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float first = std::exp(-t * 90.0f);
        const float second = t > 0.09f ? std::exp(-(t - 0.09f) * 70.0f) : 0.0f;
        const float thump = std::sin(kTwoPi * 140.0f * t) * std::exp(-t * 30.0f);
        s[i] = 0.55f * noise.Next() * (first + 0.8f * second) + 0.3f * thump;
    }
    return s;
}

// A short, bright snap: the nail clipper.
std::vector<float> Clip() {
    auto s = Silence(0.12f);
    Noise noise(0x5eed02);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::exp(-t * 60.0f);
        s[i] = env * (0.45f * noise.Next() + 0.4f * std::sin(kTwoPi * 2600.0f * t));
    }
    return s;
}

// One second of soft scraping that loops without a seam: low-passed noise under an 8 Hz
// stroke (whole cycles per second).
std::vector<float> Polishing() {
    auto s = Silence(1.0f);
    Noise noise(0x5eed03);
    float low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.25f * (noise.Next() - low);
        const float stroke = 0.6f + 0.4f * std::sin(kTwoPi * 8.0f * t);
        s[i] = 0.5f * low * stroke;
    }
    // Fade the first and last few milliseconds so the loop point never clicks.
    const size_t edge = kRate / 200;
    for (size_t i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(edge);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    return s;
}

float Midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// Eight seconds at 120 beats a minute: C, A minor, F, G, one bar each, as soft plucked
// arpeggios over held roots.
std::vector<float> Music() {
    auto s = Silence(8.0f);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const float beat = 0.5f;
    for (int bar = 0; bar < 4; ++bar) {
        for (int step = 0; step < 8; ++step) {  // eighth notes
            const int note = chords[bar][step % 3] + (step >= 6 ? 12 : 0);
            const float start = (bar * 4 + step * 0.5f) * beat;
            const float f = Midi(note);
            const size_t from = static_cast<size_t>(start * kRate);
            const size_t len = static_cast<size_t>(0.45f * kRate);
            for (size_t i = 0; i < len && from + i < s.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                s[from + i] += 0.18f * std::exp(-t * 6.0f) * std::sin(kTwoPi * f * t);
            }
        }
        const float rootF = Midi(chords[bar][0] - 12);
        const size_t from = static_cast<size_t>(bar * 4 * beat * kRate);
        const size_t len = static_cast<size_t>(4 * beat * kRate);
        for (size_t i = 0; i < len && from + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::min(1.0f, t * 20.0f) * std::min(1.0f, (2.0f - t) * 20.0f);
            s[from + i] += 0.12f * env * std::sin(kTwoPi * rootF * t);
        }
    }
    return s;
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int rate) {
    std::string data;
    data.reserve(samples.size() * 2);
    for (float v : samples) {
        const float c = std::fmax(-1.0f, std::fmin(1.0f, v));
        Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
    }
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);  // PCM
    Put16(body, 1);  // mono
    Put32(body, static_cast<std::uint32_t>(rate));
    Put32(body, static_cast<std::uint32_t>(rate * 2));
    Put16(body, 2);
    Put16(body, 16);
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

void GenerateSounds(Output& out) {
    out.Write("Sound/TakePic.wav", EncodeWav(Shutter(), kRate));
    out.Write("Sound/CutNail.wav", EncodeWav(Clip(), kRate));
    out.Write("Sound/Polishing.wav", EncodeWav(Polishing(), kRate));
    out.Write("Sound/BGM/Bgm0.wav", EncodeWav(Music(), kRate));
}

}  // namespace contentgen

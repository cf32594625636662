#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// Where generators put their files: resource paths ("Sound/CutNail.wav") under the generated
// content folder. A file whose bytes are unchanged is not rewritten, so its time stays put.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    // False (and a message on stderr) when the file cannot be written.
    bool Write(const std::string& resourcePath, const std::string& bytes);
    int failures() const { return failures_; }
    int written() const { return written_; }

private:
    std::filesystem::path root_;
    int failures_ = 0;
    int written_ = 0;
};

// A small fixed-seed generator: the same bytes on every machine and run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Uniform in [-1, 1].
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Mono 16-bit PCM RIFF/WAVE bytes of samples in [-1, 1] (clipped).
std::string EncodeWav(const std::vector<float>& samples, int rate);

// PNG bytes of RGBA pixels given bottom row first (texture order).
std::string EncodePng(int w, int h, const std::vector<std::uint8_t>& rgba);

// The generators, each writing its own assets.
void GenerateSounds(Output& out);
// Filer mask and bare-plate masks (Other/Image/...).
void GenerateNailMasks(Output& out);
// Sponge band masks and tips, gradient shading, base maps, light oil (Other/...).
void GenerateBrushContent(Output& out);
void GenerateHand(Output& out);
void GenerateCustomer(Output& out);
void GenerateHandProps(Output& out);
// Paper masks and graffiti stamps.
void GeneratePaperToolImages(Output& out);
// The menus' images (artworks button faces).
void GenerateScreenImages(Output& out);
// Sticker and decoration images (GameRes/Sticker/Texture, GameRes/Decoration/Texture).
void GenerateDecorImages(Output& out);
// The free-design screen's finger badges and edit-frame images.
void GenerateFreeModeScreenImages(Output& out);
// The finish screen's video badge and coin.
void GenerateGuidedContent(Output& out);

}  // namespace contentgen

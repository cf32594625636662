/*
 * Converts between bytes and Base64 text with OpenSSL's block calls, sizing the output up front
 * and trimming it to the length really produced.
 */
#include "foundation/Base64.h"

#include <openssl/evp.h>

#include <climits>

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    if (bytes.empty()) return out;
    // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    out.resize(4 * ((bytes.size() + 2) / 3));
    size_t done = 0;
    // EVP_EncodeBlock takes an int length: feed very large inputs in whole groups of three bytes.
    constexpr size_t kChunk = 3 * (1u << 28);
    // Whole groups keep padding out of all but the last chunk, so the pieces join into one valid
    // text.
    for (size_t at = 0; at < bytes.size(); at += kChunk) {
        size_t n = std::min(kChunk, bytes.size() - at);
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + done),
                                      bytes.data() + at, static_cast<int>(n));
        done += static_cast<size_t>(written);
    }
    out.resize(done);
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) return out;
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" yields n = 3, and pad = 2 leaves the single
    // real byte.
    size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

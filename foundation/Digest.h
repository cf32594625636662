#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// MD5 and SHA-1 digests through OpenSSL, as lower-case hexadecimal text (two digits a byte).
// Used for file integrity checks and name mapping only: neither is a defence against tampering.
class Digest {
public:
    static std::string Md5Hex(std::span<const uint8_t> data);
    static std::string Md5Hex(std::string_view text);
    static std::string Sha1Hex(std::span<const uint8_t> data);
    static std::string Sha1Hex(std::string_view text);

    // Digest of a whole file, read in blocks. Throws std::runtime_error with the cause's message
    // when the file cannot be opened or read; the file is closed in every case.
    static std::string Md5FileHex(const std::string& path);
    static std::string Sha1FileHex(const std::string& path);

    static std::string ToHex(std::span<const uint8_t> bytes, bool upper = false);
};

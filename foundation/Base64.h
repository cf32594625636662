#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (with "+", "/" and "=" padding) through OpenSSL.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Nothing for text that is not valid Base64 (wrong length or characters).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

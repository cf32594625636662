#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Signing of backend POST bodies: the query "accesskey=" + the lower-case hexadecimal MD5 of the
// body followed by the MD5 text of the salt shared with the server (QorBackendSettings).
class NetworkExtensions {
public:
    // The URI with its query replaced by "accesskey=" + the body's signature.
    static std::string Encrpt(const std::string& uri, std::string_view body);
    static std::string MD5EncrptWithSand(std::string_view body);
    // The same with an explicit salt (the signing rule itself).
    static std::string MD5EncrptWithSand(std::string_view body, std::string_view salt);
    static std::string QorCalculateMD5Hash(std::string_view text);
    static std::vector<std::uint8_t> GetUtfBytes(std::string_view text);
};

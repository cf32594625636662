/*
 * Signs request bodies by hashing them together with the digest of a shared salt.
 */
#include "services/backend/NetworkExtensions.h"

#include "services/backend/QorBackendSettings.h"
#include "foundation/Digest.h"

std::string NetworkExtensions::Encrpt(const std::string& uri, std::string_view body) {
    // Without a "?" find gives npos and the whole URI is kept. "/user/7?a=1" becomes
    // "/user/7?accesskey=...", so the old query is lost.
    std::string base = uri.substr(0, uri.find('?'));
    return base + "?accesskey=" + MD5EncrptWithSand(body);
}

std::string NetworkExtensions::MD5EncrptWithSand(std::string_view body) {
    const auto& salt = QorBackendSettings::Current().request_salt;
    // With no salt set, the digest of empty text is still appended.
    return MD5EncrptWithSand(body, salt ? std::string_view(*salt) : std::string_view());
}

std::string NetworkExtensions::MD5EncrptWithSand(std::string_view body, std::string_view salt) {
    std::string text(body);
    text += Digest::Md5Hex(salt);
    return Digest::Md5Hex(text);
}

std::string NetworkExtensions::QorCalculateMD5Hash(std::string_view text) {
    return Digest::Md5Hex(text);
}

std::vector<std::uint8_t> NetworkExtensions::GetUtfBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

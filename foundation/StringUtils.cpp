/*
 * Turns texts, files and package names into hex digests through Digest, with a process-wide switch
 * deciding whether names are hashed at all.
 */
#include "foundation/StringUtils.h"

#include <filesystem>
#include <stdexcept>

#include "foundation/Digest.h"
#include "foundation/Utf8.h"

namespace OrvaneQorFoundation {

std::string StringUtils::Md5Sum(std::string_view strToEncrypt) {
    return Digest::Md5Hex(strToEncrypt);
}

std::string StringUtils::Hash_SHA_1(const std::string& word, bool toUpper) {
    if (!UseSha1Bundles()) return word;
    try {
        // Lower-casing first gives names that differ only in case the same digest.
        std::string hex = Digest::Sha1Hex(Utf8::ToLower(word));
        return toUpper ? Utf8::ToUpper(hex) : hex;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

std::string StringUtils::ComputeSHA1(const std::string& fileName) {
    std::error_code ec;
    // The error_code form reports a failed check as false instead of throwing, so that case gives
    // the empty text too.
    if (!std::filesystem::is_regular_file(fileName, ec)) return {};
    return Digest::Sha1FileHex(fileName);
}

}  // namespace OrvaneQorFoundation

#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace OrvaneQorFoundation {

// Text and file digests for the asset-package layer: MD5 of texts, SHA-1 of files, and the
// mapping of package file names (identity unless SHA-1 package names are switched on).
class StringUtils {
public:
    // MD5 of the text's bytes as 32 lower-case hex digits (the empty text has a digest too).
    static std::string Md5Sum(std::string_view strToEncrypt);

    // `word` unchanged unless SHA-1 package names are on; then SHA-1 of the lower-cased word,
    // 40 hex digits, upper case when `toUpper`. Failures raise std::runtime_error.
    static std::string Hash_SHA_1(const std::string& word, bool toUpper = false);

    // The empty text for a missing file; otherwise SHA-1 of its content, lower case. Read errors
    // reach the caller (std::runtime_error).
    static std::string ComputeSHA1(const std::string& fileName);

    // Mirror of the launch flag that switches SHA-1 package names (set by the start-up layer,
    // which owns the flag; off by default, as in this build).
    static void SetUseSha1Bundles(bool on) { useSha1Bundles_.store(on); }
    static bool UseSha1Bundles() { return useSha1Bundles_.load(); }

private:
    static inline std::atomic<bool> useSha1Bundles_{false};
};

}  // namespace OrvaneQorFoundation

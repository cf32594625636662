#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QorEventSystem {

// The event payload cipher the event server expects: AES-128 in ECB mode with PKCS7 padding over
// the UTF-8 text, keyed by the ASCII bytes of the 16-character key setting, as standard Base64.
// This is wire compatibility, not protection: confidentiality and integrity come from HTTPS.
class SimpleEncryption {
public:
    // Nothing (logged) when no valid key is configured or the cipher fails.
    static std::optional<std::string> EncryptString(std::string_view text);
    // A key is 16 ASCII letters or digits.
    static bool IsValidKey(std::string_view key);
};

}  // namespace QorEventSystem

/*
 * Encrypts a text with the configured event key and returns it as Base64. EncryptString takes the
 * key from the current settings on each call, has IsValidKey check it, then runs OpenSSL's init,
 * update and final steps in that order over one buffer. Each failure returns nullopt, so a caller
 * must be ready to get no text.
 */
#include "services/events/SimpleEncryption.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "services/events/QorEventSettings.h"
#include "foundation/Base64.h"

namespace QorEventSystem {
namespace {

engine::Logger& log() {
    return engine::Log::Get("SimpleEncryption");
}

}  // namespace

bool SimpleEncryption::IsValidKey(std::string_view key) {
    // OpenSSL reads exactly 16 bytes for an AES-128 key through a bare pointer, so a shorter key
    // would be read past its end.
    if (key.size() != 16) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> SimpleEncryption::EncryptString(std::string_view text) {
    const auto& key = QorEventSettings::Current().event_key;
    if (!key || !IsValidKey(*key)) {
        // The key itself is never written out.
        log().error("the event key setting is missing or not 16 letters and digits");
        return std::nullopt;
    }
    // The deleter frees the context on every return below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key->data());
    // The last null is the IV, which ECB does not use.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr) != 1) {
        log().error("cannot set up the event cipher");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 5 bytes of text give 16, 16 give
    // 32, and empty text gives 16.
    std::vector<uint8_t> out(text.size() + 16);
    int len = 0;
    int total = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &len,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1) {
        log().error("event encryption failed");
        return std::nullopt;
    }
    total = len;
    // Writes the padded last block behind the bytes counted so far: 20 bytes of text give 16 from
    // the update and 16 here.
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) {
        log().error("event encryption failed");
        return std::nullopt;
    }
    total += len;
    out.resize(static_cast<size_t>(total));
    return Base64::Encode(out);
}

}  // namespace QorEventSystem

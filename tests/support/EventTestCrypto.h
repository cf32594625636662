/*
 * Turns an event payload back into text in two steps, Base64 and then AES, each giving nullopt on
 * bad input.
 */
#pragma once

#include <openssl/evp.h>

#include <optional>
#include <string>
#include <vector>

// Independent decoding of an event payload for the tests: OpenSSL's Base64 block decoder and
// AES-128-ECB decryption with PKCS7 padding, not the code under test.
namespace eventtest {

// Sixteen bytes, the length AES-128 reads from the key pointer; any other key passed to Decrypt
// needs as many.
inline const std::string kKey = "T3stKey0123abcde";

inline std::optional<std::vector<unsigned char>> DecodeBase64(const std::string& b64) {
    if (b64.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out(b64.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(b64.data()),
                            static_cast<int>(b64.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here. "QQ==" decodes to 3
    // bytes, has 2 pads and leaves the single byte "A".
    size_t pad = 0;
    if (!b64.empty() && b64.back() == '=') ++pad;
    if (b64.size() > 1 && b64[b64.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

inline std::optional<std::string> Decrypt(const std::vector<unsigned char>& cipher,
                                          const std::string& key = kKey) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One block more than the input, the room OpenSSL asks for when decrypting.
    std::string out(cipher.size() + 16, '\0');
    int len = 0, total = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()), nullptr) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                                cipher.data(), static_cast<int>(cipher.size())) == 1;
    total = len;
    // Checks and strips the padding, so a wrong key or damaged data usually fails here.
    ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total,
                                   &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.resize(static_cast<size_t>(total + len));
    return out;
}

}  // namespace eventtest

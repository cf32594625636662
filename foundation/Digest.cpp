/*
 * Computes MD5 and SHA-1 digests through OpenSSL's EVP interface. The public methods only choose
 * the algorithm: data in memory goes to Hash in one call, a file goes to HashFile in blocks, and
 * both finish in ToHex. No state is kept between calls, and a failing OpenSSL call surfaces as
 * std::runtime_error.
 */
#include "foundation/Digest.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

std::string Hash(const EVP_MD* md, const void* data, size_t size) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data, size, out, &len, md, nullptr) != 1)
        throw std::runtime_error("digest computation failed");
    // Only the first len bytes of the buffer are filled: 16 for MD5, giving 32 digits, and 20 for
    // SHA-1, giving 40.
    return Digest::ToHex(std::span<const uint8_t>(out, len));
}

std::string HashFile(const EVP_MD* md, const std::string& path) {
    // The smart pointers release the file and the context on each throw below.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) throw std::runtime_error(path + ": " + std::strerror(errno));
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1)
        throw std::runtime_error("digest computation failed");
    unsigned char buf[64 * 1024];
    for (;;) {
        size_t n = std::fread(buf, 1, sizeof buf, f.get());
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buf, n) != 1)
            throw std::runtime_error("digest computation failed");
        // A short block means end of file or a read error, and ferror tells which. A file of
        // exactly 65536 bytes takes a second read, which returns 0 and ends the loop.
        if (n < sizeof buf) {
            if (std::ferror(f.get())) throw std::runtime_error(path + ": " + std::strerror(errno));
            break;
        }
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1)
        throw std::runtime_error("digest computation failed");
    return Digest::ToHex(std::span<const uint8_t>(out, len));
}

}  // namespace

std::string Digest::ToHex(std::span<const uint8_t> bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first: 0x4F becomes "4f".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

std::string Digest::Md5Hex(std::span<const uint8_t> data) {
    return Hash(EVP_md5(), data.data(), data.size());
}
std::string Digest::Md5Hex(std::string_view text) {
    return Hash(EVP_md5(), text.data(), text.size());
}
std::string Digest::Sha1Hex(std::span<const uint8_t> data) {
    return Hash(EVP_sha1(), data.data(), data.size());
}
std::string Digest::Sha1Hex(std::string_view text) {
    return Hash(EVP_sha1(), text.data(), text.size());
}
std::string Digest::Md5FileHex(const std::string& path) {
    return HashFile(EVP_md5(), path);
}
std::string Digest::Sha1FileHex(const std::string& path) {
    return HashFile(EVP_sha1(), path);
}

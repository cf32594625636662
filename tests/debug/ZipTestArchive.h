/*
 * Gives archive tests their input and a way to check the result: MakeZip builds an archive through
 * libzip in a temporary file and returns its bytes, Bytes turns a string into a byte vector, and
 * ReadFile loads a file whole.
 */
#pragma once

#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace lqtest {

// A ZIP archive built in a test: entries in the order given ("name/" alone makes a folder), all
// encrypted with `password` when one is given.
inline std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::string& password = "") {
    // The process id keeps test processes running side by side off each other's file; calls within
    // one process reuse the name, which ZIP_TRUNCATE and the removal below allow.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lq-ziptest-" + std::to_string(::getpid()) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return {};
    for (const auto& [name, content] : entries) {
        if (!name.empty() && name.back() == '/' && content.empty()) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument 0 leaves the buffer with the caller: libzip reads it only in
        // zip_close, so `entries` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index >= 0 && !password.empty())
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    password.c_str());
    }
    // The archive is written here, so the file can be read only after this call.
    zip_close(archive);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

inline std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

}  // namespace lqtest

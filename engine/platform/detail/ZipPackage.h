#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct zip;

namespace engine::platform_detail {

// One asset package: a ZIP archive whose entry names are resource paths,
// optionally encrypted with a password. Read-only; entries are only looked up
// by name, never written out, so an odd entry name cannot reach other files.
class ZipPackage {
public:
    static std::shared_ptr<ZipPackage> Open(const std::filesystem::path& file, std::string password,
                                            std::string* error);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool Contains(const std::string& name);
    std::optional<std::string> Read(const std::string& name, std::string* error);

private:
    ZipPackage(std::filesystem::path file, std::string password, struct zip* archive)
        : file_(std::move(file)), password_(std::move(password)), archive_(archive) {}

    std::filesystem::path file_;
    std::string password_;
    std::mutex mutex_;  // libzip archives are not safe to share between threads
    struct zip* archive_;
};

}  // namespace engine::platform_detail

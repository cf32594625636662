#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One game per data folder: two games writing one folder would overwrite each other's saves.
// The game takes this lock (flock on "lacquerly.lock" inside the folder) at start and holds it
// until it exits; the system drops it when the process ends, however it ends. Taking it also
// claims the folder: owner-only modes throughout (the folder holds personal pictures) and the
// temporaries a crash left behind removed.
class DataFolderLock {
public:
    // The lock, or null when it cannot be had; `error` then says why, `busy` (when given) is set
    // when another running game holds it.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                   std::string* error, bool* busy = nullptr);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Owner-only modes below `folder` (folders 0700, files 0600; links are not followed) and
    // leftover write temporaries removed. Only while no write runs, as at start.
    static void Claim(const std::filesystem::path& folder);

private:
    DataFolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}
    std::filesystem::path folder_;
    int fd_ = -1;
};

}  // namespace engine

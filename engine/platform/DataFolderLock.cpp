/*
 * Takes an exclusive lock on a file in the data folder, then tidies everything below that folder.
 * The open descriptor is the lock: the returned object owns it and closes it when destroyed. The
 * lock file itself stays behind, so its presence does not mean that a game is running.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

Logger& log() {
    return Log::Get("DataFolderLock");
}

constexpr const char* kLockName = "lacquerly.lock";
// A folder tree far beyond what the game writes is not walked to the end at every start.
constexpr int kMaxClaimEntries = 100000;

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const fs::path& folder, std::string* error,
                                                        bool* busy) {
    if (busy) *busy = false;
    std::string why;
    if (!AtomicFile::CreateFolders(folder, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    const fs::path file = folder / kLockName;
    // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise hold
    // the lock after the game ends. O_NOFOLLOW makes the open fail if the name is a symbolic link.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB returns at once instead of waiting for the other holder to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) {
            if (busy) *busy = true;
            if (error)
                *error =
                    "another Lacquerly is already running on the data folder " + folder.string();
        } else if (error) {
            *error = "cannot lock " + file.string() + ": " + std::strerror(saved);
        }
        return nullptr;
    }
    // Only after the lock is held: claiming deletes write temporaries, and another running game
    // could still be using its own.
    Claim(folder);
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

void DataFolderLock::Claim(const fs::path& folder) {
    std::error_code ec;
    ::chmod(folder.c_str(), 0700);
    int seen = 0;
    // A folder is given mode 0700 in the loop body before the iterator steps into it, so one that
    // was closed to its owner can still be walked.
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (++seen > kMaxClaimEntries) {
            log().warning("{} holds more than {} entries; the rest keep their modes",
                          folder.string(), kMaxClaimEntries);
            break;
        }
        const fs::path& p = it->path();
        struct stat st {};
        // lstat describes a link itself, so links match neither branch below and are left alone.
        if (::lstat(p.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if ((st.st_mode & 0777) != 0700) ::chmod(p.c_str(), 0700);
        } else if (S_ISREG(st.st_mode)) {
            if (AtomicFile::IsTemporaryName(p.filename().string())) {
                // What a write cut short by a crash left behind; its target is whole.
                if (::unlink(p.c_str()) == 0)
                    log().info("removed {}, left by an interrupted write", p.string());
                continue;
            }
            if ((st.st_mode & 0777) != 0600) ::chmod(p.c_str(), 0600);
        }
    }
}

}  // namespace engine

/*
 * Replaces files by way of a finished temporary and a rename, loads files whole, and moves damaged
 * ones aside under a dated name. A write runs in a fixed order: folders, temporary, data, flush,
 * close, rename, folder flush. The helpers report failure through a bool and errno, which the
 * methods with an `error` parameter turn into text. No state is kept between calls.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// One write may take fewer bytes than asked, so the loop goes on from where the last one stopped:
// of 10 bytes, a first write of 4 leaves `left` at 6. A signal (EINTR) only causes a retry. On
// false, errno holds the reason.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable: until the folder is flushed, a power cut may bring back the
// old name. Folders that cannot be flushed at all (EINVAL: some file systems) are let be.
bool SyncFolder(const fs::path& folder) {
    // A bare file name such as "a.json" has an empty parent path, which here means the current
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    ::close(fd);
    // close may overwrite errno, and the callers build their message from it.
    errno = saved;
    return ok;
}

}  // namespace

bool AtomicFile::CreateFolders(const fs::path& folder, std::string* error) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::path made;
    // Walks from the top down: "/a/b" tries "/", "/a" and "/a/b". EEXIST counts as done, so
    // another process creating the same folder meanwhile does no harm.
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
        SetError(error, "cannot create folder " + made.string() + ": " + std::strerror(errno));
        return false;
    }
    // mkdir also gives EEXIST when a plain file has the name, so the loop alone does not prove
    // that a folder is there.
    if (!fs::is_directory(folder, ec)) {
        SetError(error, "cannot create folder " + folder.string() + ": a file is in the way");
        return false;
    }
    return true;
}

bool AtomicFile::Rename(const fs::path& from, const fs::path& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        SetError(error, "cannot move " + from.string() + " to " + to.string() + ": " +
                            std::strerror(errno));
        return false;
    }
    // The move has already happened here; false now means only that it may not survive a power
    // cut.
    if (!SyncFolder(to.parent_path())) {
        SetError(error,
                 "cannot flush folder " + to.parent_path().string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool AtomicFile::IsTemporaryName(const std::string& name) {
    // The suffix is 5 characters plus the 6 that replace the X's: "save.json.tmp-Ab12Cd" has `at`
    // 9 and size 20. With `at` 0 there would be no target name in front, so that is refused.
    const size_t at = name.rfind(".tmp-");
    return at != std::string::npos && at > 0 && name.size() == at + 5 + 6;
}

bool AtomicFile::Write(const fs::path& path, const std::vector<uint8_t>& data, std::string* error) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                 error);
}

bool AtomicFile::Write(const fs::path& path, std::string_view data, std::string* error) {
    const fs::path folder = path.parent_path();
    if (!CreateFolders(folder, error)) return false;
    // What an older build left under its one fixed temporary name is never reused.
    ::unlink((path.string() + ".tmp").c_str());
    // A name of its own (created exclusively, 0600) for every write: a second writer of the same
    // file cannot remove or replace this one's temporary.
    std::string temp = path.string() + ".tmp-XXXXXX";
    // mkostemp writes the chosen letters into `temp` itself, so from here on it holds the real
    // name.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error,
                 "cannot create a temporary beside " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0600);
    bool ok = WriteAll(fd, data);
    int saved = errno;
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        saved = errno;
    }
    // A late write error can surface at close. It is recorded only if nothing failed earlier, so
    // the first reason is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write " + temp + ": " + std::strerror(saved));
        return false;
    }
    // The temporary lies in the target's own folder, so the rename replaces the target in one
    // step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        saved = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace " + path.string() + ": " + std::strerror(saved));
        return false;
    }
    if (!SyncFolder(folder)) {
        SetError(error, "cannot flush folder " + folder.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const fs::path& path, std::string* error) {
    return Read(path, std::numeric_limits<size_t>::max(), error);
}

std::optional<std::string> AtomicFile::Read(const fs::path& path, size_t maxBytes,
                                            std::string* error) {
    // Clears old text first, since an empty message is how a missing file is told from a failed
    // read.
    SetError(error, "");
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (maxBytes != std::numeric_limits<size_t>::max()) {
        const auto size = fs::file_size(path, ec);
        // A file of exactly `maxBytes` is still accepted.
        if (!ec && size > maxBytes) {
            SetError(error, path.string() + " is " + std::to_string(size) +
                                " bytes, more than the " + std::to_string(maxBytes) + " allowed");
            return std::nullopt;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    // Checks `in`, not `out`: copying an empty file sets the fail bit on `out`, yet it is a good
    // read that returns "".
    if (in.bad()) {
        SetError(error, "cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(out).str();
}

fs::path AtomicFile::SetAside(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path.string() + ".corrupt-" + stamp;
    std::error_code ec;
    // Files set aside within the same second get "-1" to "-99" added. The check for an existing
    // name matters because a rename would replace the earlier file.
    for (int n = 0; n < 100; ++n) {
        fs::path target = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (!ec) return target;
        // A rename can fail across devices or on odd file systems: keep a copy instead.
        fs::copy_file(path, target, ec);
        // After a copy the original is still at `path`; the next write replaces it.
        return ec ? fs::path() : target;
    }
    return {};
}

}  // namespace engine

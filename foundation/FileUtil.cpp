/*
 * Creates, copies, measures, reads, writes and deletes files and folders, and waits for web
 * requests. Replacing and appending writes go through WriteAll, whole-file reads through ReadAll,
 * and text reads then pass through DecodeText. The existence checks report false instead of
 * throwing, while failed operations mostly throw filesystem_error, so callers need to handle both
 * a "missing" result and an exception. No state is kept between calls.
 */
#include "foundation/FileUtil.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebRequest.h"
#include "foundation/Utf8.h"
#include "foundation/UtilSet.h"

namespace fs = std::filesystem;

namespace {

// The error_code overload keeps a missing or unreachable path from throwing; it simply counts as
// no folder.
bool IsFolderPath(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// An err of 0 is replaced by EIO, because an error_code of 0 would read as success in the
// exception.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int err = 0) {
    throw fs::filesystem_error(what, fs::path(path),
                               std::error_code(err ? err : EIO, std::generic_category()));
}

// Mode picks the route: with trunc the file is replaced atomically, otherwise a stream is opened
// in the given mode. Neither route creates a missing folder.
void WriteAll(const std::string& path, const void* data, size_t size, std::ios::openmode mode) {
    if (mode & std::ios::trunc) {
        // A replaced file is replaced whole (the engine's atomic write), in an existing folder.
        const fs::path folder = fs::path(path).parent_path();
        // A bare file name has an empty parent and refers to the working directory, so the check
        // is skipped for it.
        if (!folder.empty() && !IsFolderPath(folder))
            Fail("cannot open file for writing", path, ENOENT);
        std::string error;
        if (!engine::AtomicFile::Write(path, std::string_view(static_cast<const char*>(data), size),
                                       &error))
            Fail("cannot write file: " + error, path, errno);
        return;
    }
    std::ofstream out;
    out.open(path, mode | std::ios::binary);
    if (!out.is_open()) Fail("cannot open file for writing", path, errno);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffered bytes, so a full disk may show up only now; the failure test
    // has to come after it.
    out.close();
    if (out.fail()) Fail("cannot write file", path, errno);
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream is not required to set errno, hence the fallback to ENOENT.
    if (!in.is_open()) Fail("cannot open file for reading", path, errno ? errno : ENOENT);
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // Trims the buffer to what was really read, in case the file shrank after it was measured.
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) Fail("cannot read file", path, errno);
    return bytes;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Rounds down for each file: 1023 bytes give 0 and 2047 give 1. Throws when the file is missing.
int Kilobytes(const fs::path& file) {
    return static_cast<int>(fs::file_size(file) / 1024);
}

// Matches '*' (any run, also empty) and '?' (one byte), case-sensitively. It first lets a star
// match nothing and, on a mismatch, returns to the latest star and lets it take one more byte.
// With "*.txt" and "a.b.txt", the first '.' matches, 'b' fails against 't', and the star grows
// until it covers "a.b".
bool WildcardName(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Leftover stars match the empty rest; any other leftover pattern character means no match.
    return p == pattern.size();
}

// The directory iterator gives no particular order, so sorting by name makes copies and listings
// repeatable. The list is complete before callers begin to change files.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder),
                                             fs::directory_iterator()};
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return entries;
}

// Lists a folder's own files before descending, so "b.txt" comes ahead of "a/c.txt". The pattern
// filters file names only; subfolders are entered whatever they are called.
void CollectFiles(const fs::path& folder, std::string_view pattern, std::vector<std::string>& out) {
    std::vector<fs::directory_entry> entries = SortedEntries(folder);
    for (const auto& e : entries)
        if (e.is_regular_file() && WildcardName(pattern, e.path().filename().string()))
            out.push_back(e.path().string());
    for (const auto& e : entries)
        if (e.is_directory()) CollectFiles(e.path(), pattern, out);
}

}  // namespace

// For "a/b/c.txt" makes "a" and "a/b" as needed, but not the file. A path without a folder part
// needs nothing.
void FileUtil::CreateFolderForFile(const std::string& pathName) {
    if (pathName.empty()) return;
    fs::path folder = fs::path(pathName).parent_path();
    if (folder.empty() || IsFolder(folder.string())) return;
    fs::create_directories(folder);
}

// An empty result means the folder was already there, not that creation failed; a failure throws.
std::optional<fs::path> FileUtil::CreateFolder(const std::string& pathName) {
    if (IsFolder(pathName)) {
        engine::Debug::Log("CreateFolder failed: folder is exists");
        return std::nullopt;
    }
    fs::create_directories(pathName);
    return fs::absolute(pathName);
}

// An existing folder is deleted with everything in it first, so the returned folder starts out
// empty.
std::optional<fs::path> FileUtil::CreateFolder(const std::string& floderPath, bool isForce) {
    if (IsFolder(floderPath)) fs::remove_all(floderPath);
    fs::create_directories(floderPath);
    return fs::absolute(floderPath);
}

void FileUtil::DeleteFolder(const std::string& floderPath) {
    if (IsFolder(floderPath)) fs::remove_all(floderPath);
}

// Copies the files of this level through CopyFile, then recurses into the subfolders. Files
// already in the destination that have no counterpart in the source stay there.
void FileUtil::CopyFolder(const std::string& srcPath, const std::string& destPath) {
    // A missing source is created empty, since listing it below would throw otherwise.
    if (!IsFolder(srcPath)) fs::create_directories(srcPath);
    if (!IsFolder(destPath)) fs::create_directories(destPath);
    CopyFile(srcPath, destPath);
    for (const auto& e : SortedEntries(srcPath))
        if (e.is_directory())
            CopyFolder(e.path().string(), (fs::path(destPath) / e.path().filename()).string());
}

// Both paths are folders. Only files directly inside srcPath are copied, replacing those of the
// same name, and destPath must already exist.
void FileUtil::CopyFile(const std::string& srcPath, const std::string& destPath) {
    for (const auto& e : SortedEntries(srcPath)) {
        if (!e.is_regular_file()) continue;
        fs::path target = fs::path(destPath) / e.path().filename();
        if (IsFile(target.string())) fs::remove(target);
        fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

// Here srcPath is a file while destPath is the folder that receives it under the same name.
void FileUtil::CopyOneFile(const std::string& srcPath, const std::string& destPath) {
    fs::path target = fs::path(destPath) / fs::path(srcPath).filename();
    if (IsFile(target.string())) fs::remove(target);
    fs::copy_file(srcPath, target, fs::copy_options::overwrite_existing);
}

// The total is in kilobytes and adds values already rounded down, so three files of 1000 bytes
// count as 0.
int FileUtil::GetAllFileSize(const std::string& folderName) {
    if (!IsFolder(folderName)) return 0;
    int total = 0;
    for (const auto& e : SortedEntries(folderName)) {
        if (e.is_regular_file())
            total += Kilobytes(e.path());
        else if (e.is_directory())
            total += GetAllFileSize(e.path().string());
    }
    return total;
}

// The two parts are joined without a separator, so path has to end in one, as in "data/" and
// "a.bin". A missing folder gives 0, but a missing file in an existing folder throws.
int FileUtil::GetFileSize(const std::string& path, const std::string& fileName) {
    if (!IsFolder(path)) return 0;
    return Kilobytes(path + fileName);
}

// No value means the root folder is missing; an empty list means nothing matched.
std::optional<std::vector<std::string>> FileUtil::GetFilePaths(const std::string& rootPath,
                                                               const std::string& searchPattern) {
    if (!IsFolder(rootPath)) return std::nullopt;
    std::vector<std::string> out;
    CollectFiles(rootPath, searchPattern, out);
    return out;
}

// Never overwrites: an existing file gives null, so check the result. Otherwise the caller owns
// the open stream, which closes when it is destroyed.
std::unique_ptr<std::ofstream> FileUtil::CreateFile(const std::string& pathName) {
    if (IsFile(pathName)) {
        engine::Debug::LogError("CreateFile failed: File is exists");
        return nullptr;
    }
    auto out = std::make_unique<std::ofstream>(pathName,
                                               std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out->is_open()) Fail("cannot create file", pathName, errno);
    return out;
}

void FileUtil::CoverFile(const std::string& pathName, std::string_view content) {
    WriteAll(pathName, content.data(), content.size(), std::ios::out | std::ios::trunc);
}

void FileUtil::CoverFile(const std::string& pathName, std::span<const uint8_t> datas) {
    WriteAll(pathName, datas.data(), datas.size(), std::ios::out | std::ios::trunc);
}

void FileUtil::WriteFileCover(const std::string& pathName, std::string_view content) {
    std::string text(content);
    text.push_back('\n');
    CoverFile(pathName, text);
}

// The last line is terminated too: "a" and "b" give "a\nb\n", and an empty list gives an empty
// file.
void FileUtil::WriteFileCover(const std::string& pathName,
                              const std::vector<std::string>& contents) {
    std::string text;
    for (const std::string& line : contents) {
        text += line;
        text.push_back('\n');
    }
    CoverFile(pathName, text);
}

// Appends the content as it stands, with no line break; a missing file is created, a missing
// folder is not.
void FileUtil::WriteFileFromEnd(const std::string& pathName, std::string_view content) {
    WriteAll(pathName, content.data(), content.size(), std::ios::out | std::ios::app);
}

void FileUtil::WriteFileLineFromEnd(const std::string& pathName, std::string_view content) {
    WriteFileCover(pathName, content);
}

std::vector<uint8_t> FileUtil::ReadFileBytes(const std::string& pathName) {
    return ReadAll(pathName);
}

// Logs and returns no value for a missing file, where ReadFileBytes throws.
std::optional<std::vector<uint8_t>> FileUtil::ReadFileWithByte(const std::string& pathName) {
    if (!IsFile(pathName)) {
        engine::Debug::LogError("ReadFile failed: File is not exists:" + pathName);
        return std::nullopt;
    }
    return ReadAll(pathName);
}

// With isNullToCreate a missing file is created empty and read as "", so the caller sees no
// difference from an empty file. Creation still throws when the folder is missing.
std::optional<std::string> FileUtil::ReadFile(const std::string& pathName, bool isNullToCreate) {
    if (IsFile(pathName)) return DecodeText(ReadAll(pathName));
    if (isNullToCreate) {
        std::unique_ptr<std::ofstream> writer = CreateFile(pathName);
        if (writer) writer->close();
        return std::string();
    }
    engine::Debug::LogError("ReadFile failed: File is not exists:" + pathName);
    return std::nullopt;
}

std::optional<std::string> FileUtil::ReadFile(const std::string& pathName,
                                              const std::string& filenme, bool isNullToCreate) {
    return ReadFile(pathName + filenme, isNullToCreate);
}

// False means there was no regular file at the path, a folder included; a removal that fails
// throws.
bool FileUtil::DeleteFile(const std::string& pathName) {
    if (!IsFile(pathName)) return false;
    fs::remove(pathName);
    return true;
}

void FileUtil::RenameFile(const std::string& source, const std::string& destination,
                          bool bDeleteIfExit) {
    if (IsFile(destination)) {
        // The source stays where it is and the caller gets no signal.
        if (!bDeleteIfExit) return;
        fs::remove(destination);
    }
    if (!IsFile(source)) Fail("cannot move a missing file", source, ENOENT);
    std::error_code ec;
    fs::rename(source, destination, ec);
    // A rename cannot cross file systems, so the file is copied and the source removed afterwards;
    // if the copy throws, the source is still there.
    if (ec == std::errc::cross_device_link) {
        fs::copy_file(source, destination, fs::copy_options::overwrite_existing);
        fs::remove(source);
    } else if (ec) {
        throw fs::filesystem_error("cannot move file", fs::path(source), fs::path(destination), ec);
    }
}

// Drops the folder and only the last extension: "a/b.tar.gz" gives "b.tar". Only '/' separates
// folders.
std::string FileUtil::GetFileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The byte order mark decides: UTF-8 loses its mark, UTF-16 of either byte order is converted to
// UTF-8, and bytes without a mark are returned unchanged.
std::string FileUtil::DecodeText(std::span<const uint8_t> bytes) {
    auto at = [&](size_t i) { return bytes[i]; };
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return std::string(reinterpret_cast<const char*>(bytes.data()) + 3, bytes.size() - 3);
    bool le = bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE;
    bool be = bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF;
    if (!le && !be) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    // Starts behind the two-byte mark; an odd last byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t u = le ? static_cast<char32_t>(at(i) | (at(i + 1) << 8))
                        : static_cast<char32_t>((at(i) << 8) | at(i + 1));
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t lo = le ? static_cast<char32_t>(at(i + 2) | (at(i + 3) << 8))
                             : static_cast<char32_t>((at(i + 2) << 8) | at(i + 3));
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                // The extra step of i skips the second unit.
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        Utf8::Append(out, u);
    }
    return out;
}

// Has no wait inside, so the whole copy happens in one step. The source is kept. Paths are taken
// by value so that the routine owns them.
engine::Routine FileUtil::ShearOutFile(std::string sourcePath, std::string destPath) {
    if (IsFile(destPath)) fs::remove(destPath);
    std::error_code ec;
    fs::copy_file(sourcePath, destPath, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(destPath, ignored);  // no partial target: the caller sees a missing file
        throw fs::filesystem_error("cannot copy file", fs::path(sourcePath), fs::path(destPath),
                                   ec);
    }
    co_return;
}

// The action is not called when the file is missing, so a caller must not rely on it to learn that
// reading has ended.
engine::Routine FileUtil::ReadOutFile(std::string path,
                                      std::function<void(const std::string&)> action) {
    if (IsFile(path)) {
        std::string text = DecodeText(ReadAll(path));
        if (action) action(text);
    }
    co_return;
}

// Blocks the calling thread until the request ends or the time is up. The request is returned in
// either case, so its outcome must be examined.
std::shared_ptr<engine::WebRequest> FileUtil::DownloadSync(const std::string& path,
                                                           double timeoutSeconds) {
    auto www = engine::WebRequest::Get(UtilSet::GetWWWPath(path));
    www->Send();
    YieldToStop(www, timeoutSeconds);
    return www;
}

// A time-out that is zero, negative or not a number allows no waiting, and an unfinished request
// is aborted at once. The cap of 86400 seconds keeps the conversion to clock ticks in range, and
// the steady clock ignores changes to the system time.
void FileUtil::YieldToStop(const std::shared_ptr<engine::WebRequest>& www, double timeoutSeconds) {
    if (!www) return;
    // The request has no time-out of its own, so the wait is bounded here: the whole launch would
    // otherwise hang on a server that never answers.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(
                                  timeoutSeconds > 0 ? std::min(timeoutSeconds, 86400.0) : 0.0));
    while (!www->isDone() && std::chrono::steady_clock::now() < deadline)
        engine::WebRequest::Poll(10);
    if (!www->isDone()) {
        engine::Log::Get("FileUtil")
            .warning("DownloadSync: no answer from {} within {} s", www->url(), timeoutSeconds);
        www->Abort();
    }
    engine::WebRequest::Poll(0);  // hand over the completion
}

// Unlike YieldToStop this sets no time limit. A null or finished request ends the routine at once.
engine::Routine FileUtil::DownloadEnumerator(std::shared_ptr<engine::WebRequest> www) {
    // The wait is a named local: GCC 12 destroys a capturing lambda twice when the awaitable
    // is a temporary inside the co_await expression.
    if (www && !www->isDone()) {
        auto done = engine::WaitUntil([www] { return www->isDone(); });
        co_await done;
    }
}
